/*
 * Measures how fast server addresses deliver a test page, keeps the results in the `server_url`
 * table and points `RemoteConn` at the chosen address. A batch runs through `measureAll` and
 * `measure`, one request at a time, with the items held in a shared `Measuring` until its `done`
 * writes them. The table is reached through `addressFile`, and reads and writes of a whole list
 * are limited to the rows of `m_code`. `saveUrls` and the removal of the selected row end in
 * `selectFastest`, which reads the speeds back from the table, so they must be stored first.
 */
#include "workflow/config/ServerUrlUtil.h"

#include "base/StringUtils.h"
#include "platform/HttpClient.h"
#include "platform/WebAddress.h"
#include "record/Wire.h"
#include "remote/service/RemoteConn.h"
#include "store/db/SQLConnection.h"
#include "workflow/config/ContextProbe.h"
#include "workflow/config/LoadConfig.h"

#include <array>

namespace zebo {

namespace {

/// In KB. A page that comes too quickly to say much is followed by the next larger one.
constexpr std::array PageSizes{1, 10, 100, 500, 1000};
// A page that takes at least this long settles the speed, and no larger one is fetched for that
// address.
constexpr milliseconds TellingTime = 1000ms;

HttpRequest testPageAt(const QString &url, const QString &context)
{
    return ContextProbe::testPage(WebAddress::withClosingSlash(url) + context);
}

/// `arrived` gets the speed in KB/s, rounded up, and the time taken.
void fetchTimed(const HttpRequest &request, const Callback<int, milliseconds> &arrived,
                const Callback<HttpFailure> &failed)
{
    const auto answered = [arrived](const ContextProbe::Answer &answer) { arrived(answer.speed(), answer.time); };
    ContextProbe::fetch(ContextProbe::Method::Get, request, answered, failed);
}

// Makes a single fetch, without the `?size=` that `measure` adds, and touches neither the table
// nor `RemoteConn`. No `Lifetime` is attached here, so whatever bounds the callback must come with
// it.
void testSpeed(const QString &url, const QString &context, const Callback<int> &callback)
{
    fetchTimed(
        testPageAt(url, context), [callback](int speed, milliseconds) { callback(speed); },
        [callback] { callback(0); });
}

// Turns a missing connection into an error. Callers fetch the reference afresh for each statement,
// because a configuration load in between, for instance during a measurement, closes the old
// connection.
SQLConnection &addressFile()
{
    SQLConnection *connection = LoadConfig::serverUrlConn();
    if (!connection)
        throw DatabaseError(u"无法打开服务器地址列表"_s);
    return *connection;
}

std::optional<ServerUrlUtil::UrlItem> firstOf(const ServerUrlUtil::UrlItems &items)
{
    return items.isEmpty() ? std::nullopt : std::optional(items.first());
}

} // namespace

// The state of one batch. The pending request's callbacks share it, so it lives from one request
// to the next, and speeds are written into `items` in place.
struct ServerUrlUtil::Measuring {
    UrlItems items;
    Callback<UrlItems> done;
};

void ServerUrlUtil::testConnetion(const QString &url, const Callback<int> &callback)
{
    testSpeed(url, u"pos"_s, callback);
}

void ServerUrlUtil::testConnetion2(const QString &url, const Callback<int> &callback)
{
    testSpeed(url, u"varnel"_s, callback);
}

std::optional<ServerUrlUtil::UrlItem> ServerUrlUtil::getSelectedUrl() const
{
    return firstOf(select(u"AND isSelected = 'T'"_s));
}

// The limit is at least 1, so an address whose measurement failed, with speed 0, is never picked.
// With a limit of 5, speeds 4 and 12 give the row with 12, and speeds 0 and 4 give none.
std::optional<ServerUrlUtil::UrlItem> ServerUrlUtil::getFastUrl() const
{
    return firstOf(select(u"AND speed >= ? ORDER BY speed DESC"_s, {LoadConfig::defaultMinSpeed}));
}

std::optional<ServerUrlUtil::UrlItems> ServerUrlUtil::getAllUrlItems() const
{
    const UrlItems items = select(u"ORDER BY speed DESC"_s);
    return items.isEmpty() ? std::nullopt : std::optional(items);
}

void ServerUrlUtil::setSelectedUrl(const UrlItem &urlItem, bool syncDb)
{
    if (syncDb) {
        // One statement both selects the row and clears the others of this code, so two are never
        // selected at once. It comes before the assignments below: if it throws, `RemoteConn`
        // keeps its old addresses.
        addressFile().execute(
            u"UPDATE server_url SET isSelected = CASE id WHEN ? THEN 'T' ELSE 'F' END WHERE code = ?"_s,
            {urlItem.id, m_code});
    }
    const QString &url = urlItem.url;
    const QString training = LoadConfig::isTrain ? u"1"_s : QString();
    // Nothing is put between the address and the context, so the address must end in a slash, as
    // `measureAll` leaves it. In training the context "pos" becomes "pos1".
    const QString context = url + LoadConfig::korbContext + training;
    const QString remoting = url.startsWith(u"https") ? u"/messagebroker/amfsecure"_s : u"/messagebroker/amf"_s;
    RemoteConn::url = url;
    RemoteConn::endpoint = context + remoting;
    RemoteConn::endpointCenter = url + LoadConfig::korbLoginContext + training + remoting;
    RemoteConn::messageEndpoint = context + u"/messagebroker/amfpolling"_s;
    RemoteConn::fileServiceURL = context + u'/' + LoadConfig::korbFileService;
}

void ServerUrlUtil::clearSelectedUrl()
{
    addressFile().execute(u"UPDATE server_url SET isSelected = 'F' WHERE code = ? AND isSelected = 'T'"_s, {m_code});
    RemoteConn::url = RemoteConn::endpoint = QString();
    RemoteConn::endpointCenter = RemoteConn::messageEndpoint = RemoteConn::fileServiceURL = Text();
}

// The callback comes after the rows are stored and one is selected. An empty list is not an error:
// it calls back at once, after selecting again among the rows already there.
void ServerUrlUtil::saveUrls(const UrlItems &urlItems, const Callback<> &callback)
{
    measureAll(urlItems, [this, callback](const UrlItems &measured) {
        for (const UrlItem &item : measured)
            store(item);
        selectFastest();
        callback();
    });
}

// Leaves the selection alone, even when another row is now faster.
void ServerUrlUtil::testUrls(const UrlItems &urlItems, const Callback<> &callback)
{
    measureAll(urlItems, [callback](const UrlItems &measured) {
        for (const UrlItem &item : measured)
            addressFile().execute(u"UPDATE server_url SET speed = ? WHERE id = ?"_s, {item.speed, item.id});
        callback();
    });
}

void ServerUrlUtil::deleteUrl(const UrlItem &urlItem)
{
    // Read before the deletion, since afterwards the row could no longer be found as the selected
    // one.
    const std::optional<UrlItem> selected = getSelectedUrl();
    addressFile().execute(u"DELETE FROM server_url WHERE id = ?"_s, {urlItem.id});
    if (selected && selected->id == urlItem.id)
        selectFastest();
}

void ServerUrlUtil::deleteSysUrl()
{
    addressFile().execute(u"DELETE FROM server_url WHERE code = ? AND isSys = 'T'"_s, {m_code});
}

// `rest` is appended to a statement that already has a WHERE, so it starts with AND or ORDER BY.
ServerUrlUtil::UrlItems ServerUrlUtil::select(const QString &rest, amf::Values values) const
{
    // The code belongs to the first placeholder, so it goes in front of the values for `rest`.
    values.insert(values.begin(), m_code);
    const PlainRows rows = addressFile().query(u"SELECT * FROM server_url WHERE code = ? "_s + rest, values);
    UrlItems items;
    for (const amf::Value &row : rows.value_or(amf::Values())) {
        items.append({.id = fromValue<int>(row[u"id"]),
                      .url = row[u"url"].toText().orEmpty(),
                      .urlName = row[u"urlName"].toText(),
                      .isSys = row[u"isSys"] == "T",
                      .isSelected = row[u"isSelected"] == "T",
                      .speed = fromValue<int>(row[u"speed"])});
    }
    return items;
}

// `isSelected` is left out of both statements, as only the selecting methods write it. The id of a
// new row is not put back into the item, so whoever needs it must read the table again.
void ServerUrlUtil::store(const UrlItem &item)
{
    if (item.id == 0) {
        addressFile().execute(u"INSERT INTO server_url (code, urlName, url, isSys, speed) VALUES (?, ?, ?, ?, ?)"_s,
                              {m_code, item.urlName, item.url, item.isSys ? "T" : "F", item.speed});
    } else {
        addressFile().execute(u"UPDATE server_url SET urlName = ?, url = ?, speed = ? WHERE id = ?"_s,
                              {item.urlName, item.url, item.speed, item.id});
    }
}

void ServerUrlUtil::selectFastest()
{
    if (const std::optional<UrlItem> fastest = getFastUrl())
        setSelectedUrl(*fastest, true);
    else
        clearSelectedUrl();
}

// Works on its own copy, so the caller's items keep their addresses and speeds. Setting the speed
// to 0 first means that an address failing on its smallest page does not retain an earlier result.
void ServerUrlUtil::measureAll(UrlItems items, const Callback<UrlItems> &done)
{
    for (UrlItem &item : items) {
        item.url = WebAddress::withClosingSlash(StringUtils::trim(item.url));
        item.speed = 0;
    }
    measure(std::make_shared<Measuring>(Measuring{std::move(items), done}), 0);
}

// Climbs through `PageSizes` for one address, then starts the next address at the smallest page.
// For example, 1 KB in 20 ms and 10 KB in 90 ms are both too quick; 100 KB in 1200 ms ends the
// climb with 84 KB/s. Each larger page overwrites the speed of the one before.
void ServerUrlUtil::measure(const std::shared_ptr<Measuring> &run, qsizetype index, size_t step)
{
    if (index == run->items.size())
        return run->done(run->items);

    HttpRequest request = testPageAt(run->items.at(index).url, u"pos"_s);
    request.url += u"?size=%1"_s.arg(PageSizes.at(step));

    const auto arrived = [this, run, index, step](int speed, milliseconds time) {
        run->items[index].speed = speed;
        if (time < TellingTime && step + 1 < PageSizes.size())
            measure(run, index, step + 1);
        else
            measure(run, index + 1);
    };
    // The deadline is fixed as the request is made. A failure before it, such as a refused
    // connection, discards the speed found so far; one after it counts as a timeout.
    const auto failed = [this, run, index, deadline = Clock::elapsed() + request.timeout.value()] {
        // A server that is merely too slow for the larger page keeps the speed of the smaller one.
        if (Clock::elapsed() < deadline)
            run->items[index].speed = 0;
        measure(run, index + 1);
    };
    // Both callbacks are tied to the object: once it is gone neither runs, and the batch's `done`
    // is not called either.
    fetchTimed(request, {m_lifetime, arrived}, {m_lifetime, failed});
}

} // namespace zebo
