#include "workflow/update/MySin.h"

#include "base/Console.h"
#include "platform/AppDescriptor.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/HttpClient.h"
#include "platform/Json.h"
#include "platform/WebAddress.h"
#include "remote/service/JsonText.h"

#include <QFile>

namespace zebo {

namespace {

/// The profile version of an installation that has none: no profile is ever offered to it.
const QString NoProfile = u"9999"_s;

UpdateNotice failure(const QString &reason, const Text &address = {})
{
    return {u"更新失败"_s, reason, address};
}

QString installedProfile()
{
    const QString path = Folders::installation() + u"/version.json"_s;
    if (!QFile::exists(path))
        return NoProfile;
    return Json::text(Json::parse(Files::read(path))[u"profileVersion"]).valueOr(NoProfile);
}

} // namespace

QString UpdateNotice::toJson() const
{
    amf::Members members{{u"title"_s, title}, {u"descript"_s, descript}};
    if (url.isPresent())
        members.emplace_back(u"url"_s, url);
    return jsonText(amf::Value::object(members));
}

MySin &MySin::getInstance()
{
    static MySin instance;
    return instance;
}

void MySin::erase(Callback<UpdateNotice> success, Callback<UpdateNotice> error)
{
    QString address;
    try {
        address = readInstallation();
    } catch (const Error &unreadable) {
        return error(failure(unreadable.message()));
    }
    if (address.isEmpty())
        return;

    const auto answered = [this, address, success, error](const HttpReply &reply) {
        try {
            readAnswer(reply.body);
        } catch (const Error &unusable) {
            return error(failure(unusable.message(), address));
        }
        writeComparison(address);
        if (const auto update = dueUpdate())
            success(*update);
    };
    HttpClient::get({.url = address}, answered,
                    [address, error](const HttpFailure &why) { error(failure(why.text, address)); });
}

QString MySin::readInstallation()
{
    m_local.profile = installedProfile();
    const AppDescriptor descriptor = AppDescriptor::read();
    m_local.app = descriptor.versionNumber;
    m_id = descriptor.id;

    if (descriptor.updateService.isEmpty())
        return {};
    return WebAddress::withClosingSlash(descriptor.updateService)
           + u"update/%1/%2/version.json"_s.arg(m_id, m_local.app);
}

PublishedUpdate PublishedUpdate::read(const QByteArray &answer)
{
    const QJsonValue published = Json::parse(answer);
    const auto member = [&](QStringView name) { return Json::text(published[name]).orEmpty(); };
    PublishedUpdate update{member(u"appVersion"), member(u"profileVersion"), member(u"navigateURL"),
                           member(u"descript")};
    if (update.appVersion.isEmpty() || update.profileVersion.isEmpty() || update.navigateURL.isEmpty())
        throw Error(QString::fromUtf8(answer));
    return update;
}

void MySin::readAnswer(const QByteArray &answer)
{
    const PublishedUpdate published = PublishedUpdate::read(answer);
    m_remote = {published.appVersion, published.profileVersion};
    m_navigateURL = published.navigateURL;
    m_descript = published.descript;
}

std::optional<UpdateNotice> MySin::dueUpdate() const
{
    const auto notice = [this](const QString &title, const QString &installed, const QString &published) {
        return UpdateNotice{title, u"当前版本:%1\r\n更新版本:%2\r\n%3"_s.arg(installed, published, m_descript),
                            m_navigateURL};
    };
    if (m_local.app != m_remote.app)
        return notice(u"版本更新"_s, m_local.app, m_remote.app);
    if (m_local.profile != NoProfile && m_local.profile != m_remote.profile)
        return notice(u"证书更新"_s, m_local.profile, m_remote.profile);
    return std::nullopt;
}

void MySin::writeComparison(const QString &address) const
{
    const QString separator(40, u'-');
    consoleLine(separator);
    consoleLine(u"检测地址:"_s + address);
    consoleLine(u"程序版本:%1 / %2"_s.arg(m_local.app, m_remote.app));
    consoleLine(u"描述版本:%1 / %2"_s.arg(m_local.profile, m_remote.profile));
    consoleLine(u"需要更新:"_s + (dueUpdate() ? u"true"_s : u"false"_s));
    consoleLine(separator);
}

} // namespace zebo
