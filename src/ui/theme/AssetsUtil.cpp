/*
 * Looks up asset files in two folders and renews the private ones from a web service. A check
 * fetches an XML description, compares its version with the local record and keeps the outcome in
 * members. An update builds on that outcome: it fetches the pack, unpacks it and installs it
 * together with the description, which becomes the new record. Replies come in through callbacks,
 * and results go out as events.
 */
#include "ui/theme/AssetsUtil.h"

#include "base/Console.h"
#include "platform/AppDescriptor.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/HttpClient.h"
#include "platform/WebAddress.h"
#include "platform/Xml.h"
#include "ui/theme/AssetPack.h"

#include <QFileInfo>

namespace zebo {

namespace {

// Lies beside "assets" rather than in it, so moving that folder aside leaves the record in place.
const QString RecordName = u"assetsupdate.xml"_s;

/// Absent without a readable record, so that a damaged one is healed by the next update.
Text installedVersion()
{
    try {
        return XmlElement::parse(Files::read(Folders::storage() + u'/' + RecordName)).childText(u"versionNumber");
    } catch (const Error &) {
        return {};
    }
}

} // namespace

AssetsUtil &AssetsUtil::getInstance()
{
    static AssetsUtil instance;
    return instance;
}

Text AssetsUtil::getFile(const Text &name) const
{
    // An empty name would otherwise match the "assets" folder itself.
    if (name.orEmpty().isEmpty())
        return {};
    for (const QString &folder : {Folders::storage(), Folders::installation()}) {
        const QString path = folder + u"/assets/"_s + name.orEmpty();
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

void AssetsUtil::check()
{
    const QString service = AppDescriptor::read().assetService;
    if (service.isEmpty())
        return;
    m_descriptionUrl = WebAddress::withClosingSlash(service) + u"zebo/assetsupdate.xml"_s;
    consoleLine(u"Checking..."_s);
    consoleLine(u"URL: "_s + m_descriptionUrl);
    // Reset before the request, so that `update()` does nothing until this check has succeeded.
    available = false;
    latestVersionNumber.clear();

    m_check.renew();
    HttpClient::get({.url = m_descriptionUrl},
                    {m_check, [this](const HttpReply &reply) { takeDescription(reply.body); }},
                    {m_check, [this] { reportCheckFault(); }});
}

void AssetsUtil::takeDescription(const QByteArray &document)
{
    XmlElement root;
    try {
        root = XmlElement::parse(document);
    } catch (const Error &) {
        reportCheckFault();
        return;
    }
    // Reached only after a successful parse, so a damaged description never replaces the stored
    // document or the pack's address.
    m_descriptionDocument = document;
    latestVersionNumber = root.childText(u"versionNumber");
    latestVersionLabel = root.childText(u"versionLabel");
    description = root.childText(u"description");
    assetsUpdateUrl = root.childText(u"url");

    const Text installed = installedVersion();
    curVersionNumber = installed.orEmpty();
    // Any difference counts, not just a higher number: with "12" installed and "11" published, an
    // update is due. Without a record it is due whatever was published.
    available = installed.isAbsent() || curVersionNumber != latestVersionNumber;

    consoleLine(u"Checking Result"_s);
    consoleLine(u"Remote Version: "_s + latestVersionNumber);
    consoleLine(u"Local Version: "_s + curVersionNumber);
    consoleLine(u"Need Update: "_s + (available ? u"true"_s : u"false"_s));
    dispatchEvent({.type = AssetsEvent::CHECK_RESULT, .available = available});
}

void AssetsUtil::reportCheckFault()
{
    consoleLine(u"Checking Fault"_s);
    dispatchEvent({AssetsEvent::CHECK_FAULT});
}

void AssetsUtil::update()
{
    if (!available)
        return;
    consoleLine(u"Updating..."_s);

    m_update.renew();
    // The description is taken now: a check during the download may bring that of another pack.
    HttpClient::get(
        {.url = packUrl(),
         .progress = {m_update, [this](qint64 loaded, qint64 total) { reportProgress(loaded, total); }}},
        {m_update, [this, record = m_descriptionDocument](const HttpReply &reply) { install(reply.body, record); }},
        {m_update, [this] { dispatchEvent({AssetsEvent::UPDATE_FAULT}); }});
}

QString AssetsUtil::packUrl() const
{
    if (assetsUpdateUrl.contains(u"http://") || assetsUpdateUrl.contains(u"https://"))
        return assetsUpdateUrl;
    // Replaces the last part of the description's address: "host/zebo/assetsupdate.xml" and
    // "pack.zip" give "host/zebo/pack.zip".
    return m_descriptionUrl.left(m_descriptionUrl.lastIndexOf(u'/') + 1) + assetsUpdateUrl;
}

void AssetsUtil::reportProgress(qint64 loaded, qint64 total)
{
    // Without a positive total there is no percentage to tell, and zero would be a division by
    // zero.
    if (total <= 0)
        return;
    // Multiplies first, as integer division drops the fraction: 1 of 3 gives 100 / 3 = 33, whereas
    // 1 / 3 would already be 0.
    const int percent = int(loaded * 100 / total);
    dispatchEvent({.type = AssetsEvent::UPDATE_PROGRESS, .progressValue = percent});
    consoleLine(u"Updating..."_s + QString::number(percent) + u'%');
}

void AssetsUtil::install(const QByteArray &pack, const QByteArray &record)
{
    try {
        std::vector<AssetPack::File> files = AssetPack::unpack(pack);
        // Comes last so that it is written after the pack's files: if one of those fails, the
        // earlier record still stands. It also overwrites a file of the same name from the pack.
        files.push_back({RecordName, record});
        AssetPack::install(files);
    } catch (const Error &error) {
        consoleLine(error.message());
        dispatchEvent({AssetsEvent::UPDATE_FAULT});
        return;
    }
    // Read back from the record, since a check during the download may have changed
    // `latestVersionNumber`.
    curVersionNumber = installedVersion().orEmpty();
    dispatchEvent({AssetsEvent::UPDATE_RESULT});
    consoleLine(u"Update Ok"_s);
}

} // namespace zebo
