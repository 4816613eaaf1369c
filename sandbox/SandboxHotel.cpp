/*
 * Builds the hotel out of its parts and hands calls on to the part that they concern. The web
 * server and the print server share one switchboard and one database, so a switch armed or a row
 * changed here takes effect on later requests to either. What is armed is a value whose type
 * decides what the switchboard does with the request. Bills are read from the database, not from
 * the servers' replies, so they show the work that was really done.
 */
#include "sandbox/SandboxHotel.h"

#include "base/Decimal.h"
#include "sandbox/Bills.h"
#include "sandbox/PrintServer.h"
#include "sandbox/WebServer.h"

#include <QUrl>

namespace zebo::sandbox {

using amf::Value;

namespace {

void fillMenu(Database &db, int dishes)
{
    // Copies existing dishes round robin until the menu has the wanted number. The models are
    // numbered from 0, and new dish n copies the model at n modulo their count: with 120 dishes,
    // 50 of them models, and 300 wanted, the first copy is n = 121, taken from place 21 and coded
    // "G000121". The counter yields its first row even when the menu is already large enough, so
    // the last condition is needed to insert nothing then.
    db.execute(R"(
        WITH RECURSIVE
            model AS MATERIALIZED (
                SELECT row_number() OVER (ORDER BY id) - 1 AS place, * FROM pos_plu_all WHERE sort_code <= '50'
                    AND flag NOT LIKE '%1%' AND price > 0 AND uid_code = '' AND condgp1 = '' AND is_halt = 'F'),
            counter (n) AS (SELECT count(*) + 1 FROM pos_plu_all UNION ALL SELECT n + 1 FROM counter WHERE n < ?1)
        INSERT INTO pos_plu_all (sort_code, code, descript, helpcode, price, unit)
        SELECT sort_code, printf('G%06d', n), descript || n, helpcode || n, price, unit
        FROM counter CROSS JOIN model ON place = n % (SELECT count(*) FROM model) WHERE n <= ?1)",
               {dishes});
}

Line lineOf(const Value &line)
{
    // The dish code comes from "pluCode" where that has a text, otherwise from "code".
    return {.id = text(line[u"id"]),
            .code = line[u"pluCode"].toText().valueOr(text(line[u"code"])),
            .name = text(line[u"descript"]),
            .number = text(line[u"number"]),
            .price = text(line[u"price"]),
            .amount = text(line[u"amount"]),
            .discount = text(line[u"dsc"]),
            .cook = text(line[u"cook"]),
            .station = text(line[u"pcid"]),
            .orderRemark = text(line[u"info"])};
}

Payment paymentOf(const Value &payment)
{
    return {.payCode = text(payment[u"paycode"]),
            .amount = text(payment[u"amount"]),
            .credit = text(payment[u"credit"]),
            .cardNo = text(payment[u"cardno"]),
            .guest = text(payment[u"info2"])};
}

// The item type is deduced from the converter, which must be a plain function: a lambda would not
// match the pointer parameter.
template <class Item>
QList<Item> listOf(const amf::Values &values, Item (*convert)(const Value &))
{
    QList<Item> items;
    for (const Value &value : values)
        items.append(convert(value));
    return items;
}

} // namespace

QStringList summary(const QList<Line> &lines)
{
    QStringList texts;
    // The quantity loses its trailing zeros on the way through Decimal, "2.00" becoming "2" and
    // "1.50" becoming "1.5", while the amount keeps its two decimals.
    for (const Line &line : lines)
        texts.append(u"%1 %2 %3"_s.arg(line.name, Decimal::fromText(line.number).toText(), line.amount));
    return texts;
}

// The order of the members matters. Each is built from those above it, and destruction runs the
// other way, so the servers go before the database, sessions and switchboard that they refer to.
// The switchboard and the web server share the sessions: a lost session armed in the one logs out
// the users of the other.
struct SandboxHotel::Parts {
    Options options;
    Database db;
    Sessions sessions;
    Switchboard switchboard{sessions};
    WebServer web{db, sessions, switchboard, options};
    PrintServer printer{db, switchboard, options};

    QString authority(quint16 port) const
    {
        // QUrl puts the brackets around an IPv6 address, as in "[::1]:8080", which joining the
        // texts would not.
        QUrl url;
        url.setHost(options.listenAddress.toString());
        url.setPort(port);
        return url.authority();
    }
};

SandboxHotel::SandboxHotel(const Options &options)
    : m_parts(new Parts{options})
{
    // Both servers are listening by now, so the print address below holds the real port even where
    // the options asked for a free one.
    Database &db = m_parts->db;
    fillMenu(db, options.dishes);
    // Listening everywhere, it cannot know under which address the handheld reaches it.
    if (!QList<QHostAddress>{QHostAddress::AnyIPv4, QHostAddress::AnyIPv6}.contains(options.listenAddress))
        db.execute("UPDATE sys_option SET set_value = ? WHERE item = 'fserver_print'", {printAddress()});
    if (options.knowsDevice)
        db.execute("UPDATE hotel SET new_station_descript = '点菜宝'");
}

// Defined here because the unique pointer needs the complete Parts to delete it, and the header
// only declares that type.
SandboxHotel::~SandboxHotel() = default;

QString SandboxHotel::address() const
{
    return u"http://%1/"_s.arg(m_parts->authority(m_parts->web.port()));
}

QString SandboxHotel::endpoint() const
{
    // The address already ends in a slash. The context is asked for anew, so the result follows a
    // change of context.
    return address() + m_parts->web.context() + u"/messagebroker/amf"_s;
}

QString SandboxHotel::printAddress() const
{
    return m_parts->authority(m_parts->printer.port());
}

QList<Call> SandboxHotel::calls(const QString &operation) const
{
    return m_parts->switchboard.calls(operation);
}

void SandboxHotel::clearCalls()
{
    m_parts->switchboard.clearCalls();
}

QStringList SandboxHotel::receipts() const
{
    return m_parts->printer.receipts();
}

void SandboxHotel::failNext(const QString &operation, Failure failure, int nth)
{
    m_parts->switchboard.arm(operation, nth, failure);
}

void SandboxHotel::refuseNext(const QString &operation, const QString &text, const QString &code, int nth)
{
    // A fault made here goes out with its own text and code, whereas an armed
    // Failure::BusinessFault has the fixed text.
    m_parts->switchboard.arm(operation, nth, Fault::business(text, code));
}

void SandboxHotel::answerNext(const QString &operation, const amf::Value &result, int nth)
{
    m_parts->switchboard.arm(operation, nth, Switchboard::Answer{result});
}

void SandboxHotel::delayNext(const QString &operation, milliseconds delay, int nth)
{
    m_parts->switchboard.arm(operation, nth, Switchboard::Hold{delay});
}

void SandboxHotel::holdNext(const QString &operation, int nth)
{
    // Without a delay no timer is started, so the answer waits until it is released.
    m_parts->switchboard.arm(operation, nth, Switchboard::Hold{});
}

void SandboxHotel::disarm()
{
    m_parts->switchboard.disarm();
}

void SandboxHotel::release()
{
    m_parts->switchboard.release();
}

int SandboxHotel::heldCount() const
{
    return m_parts->switchboard.heldCount();
}

void SandboxHotel::expireSessions()
{
    m_parts->sessions.expire();
}

void SandboxHotel::startNewSessionNext()
{
    m_parts->web.startNewSessionNext();
}

QDate SandboxHotel::businessDate() const
{
    return m_parts->db.businessDate();
}

void SandboxHotel::setBusinessDate(QDate date)
{
    // Changes the hotel's row alone; the sessions keep the date that they last heard.
    m_parts->db.execute("UPDATE hotel SET biz_date = ?", {date.toString(Qt::ISODate)});
}

void SandboxHotel::setContext(const QString &context)
{
    m_parts->web.setContext(context);
}

void SandboxHotel::setOutOfPaper(bool outOfPaper)
{
    m_parts->printer.setOutOfPaper(outOfPaper);
}

void SandboxHotel::announceVersion(const QString &version, const QString &link)
{
    m_parts->web.announceVersion(version, link);
}

void SandboxHotel::publish(const QString &recordClass)
{
    // Moves the time on from its stored value, not from the clock, so publishing twice in a row
    // gives two distinct versions. When no row changes, the name is taken as unknown and the call
    // throws.
    if (!m_parts->db.execute("UPDATE code_cache SET modify_datetime = datetime(modify_datetime, '+1 second')"
                             " WHERE entity_name = ?",
                             {entityName(recordClass)}))
        throw Error(u"There is no code table %1"_s.arg(recordClass));
}

Bill SandboxHotel::bill(const QString &accnt) const
{
    // The head has the figures; the three lists are the sent lines, the pending lines and the
    // payments.
    const Value whole = wholeBill(m_parts->db, accnt);
    const Value &head = whole[u"posMaster"];
    return {.accnt = text(head[u"accnt"]),
            .tableNo = text(head[u"tableno"]),
            .state = text(head[u"sta"]),
            .guests = text(head[u"gsts"]),
            .waiters = text(head[u"empid"]),
            .statisticsCode = text(head[u"type3"]),
            .amount = text(head[u"amount"]),
            .serviceCharge = text(head[u"srvamount"]),
            .discount = text(head[u"dscamount"]),
            .paid = text(head[u"credit"]),
            .due = text(head[u"bal"]),
            .sent = listOf(whole[u"list1"].items(), lineOf),
            .pending = listOf(whole[u"list2"].items(), lineOf),
            .payments = listOf(whole[u"list3"].items(), paymentOf)};
}

Bill SandboxHotel::billAt(const QString &tableNo) const
{
    // The highest id wins whatever the bill's state, so a settled bill is returned until the table
    // gets a newer one.
    return bill(text(m_parts->db.value("SELECT accnt FROM pos_master WHERE tableno = ? ORDER BY id DESC", {tableNo})));
}

QList<QStringList> SandboxHotel::query(const QString &sql) const
{
    QList<QStringList> rows;
    for (const Value &row : m_parts->db.rows(sql.toStdString()))
        rows.append(listOf(row.items(), text));
    return rows;
}

void SandboxHotel::execute(const QString &sql)
{
    m_parts->db.execute(sql.toStdString());
}

} // namespace zebo::sandbox
