#include "workflow/login/LoginTestServlet.h"

#include "platform/HttpClient.h"
#include "platform/WebAddress.h"
#include "store/SettingsLookup.h"
#include "workflow/config/LoadConfig.h"

namespace zebo {

namespace {

constexpr auto ProbeTimeout = 4s;

} // namespace

HttpRequest LoginTestServlet::testPage(const QString &contextUrl)
{
    return {.url = contextUrl + u"/TestServlet"_s, .headers = {{"Cache-Control", "no-cache"}}, .timeout = ProbeTimeout};
}

QString LoginTestServlet::serverAddress()
{
    return WebAddress::withClosingSlash(SettingsLookup::getUrlFromLocalDB(SettingsLookup::POS_URL));
}

void LoginTestServlet::posPos()
{
    m_tmpUrl = serverAddress();
    const auto answered = [this](const HttpReply &reply) { reply.status == 200 ? choose(u"pos"_s) : tryVarnel(); };
    HttpClient::postForm(testPage(m_tmpUrl + u"pos"_s), {}, {m_lifetime, answered},
                         {m_lifetime, [this] { tryVarnel(); }});
}

void LoginTestServlet::tryVarnel()
{
    m_tmpUrl = serverAddress();
    HttpClient::get(testPage(m_tmpUrl + u"varnel"_s), {m_lifetime, [this] { choose(u"varnel"_s); }},
                    {m_lifetime, [this] { unreachable(); }});
}

void LoginTestServlet::choose(const QString &context)
{
    LoadConfig::korbContext = context;
    callBackFunction();
}

} // namespace zebo
