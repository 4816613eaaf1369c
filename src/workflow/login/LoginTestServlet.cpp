/*
 * Hands ContextProbe one way of asking, a form post that counts on status 200, and brings the
 * outcome back into this object. An answer passes through choose, and both callbacks are bound to
 * m_lifetime.
 */
#include "workflow/login/LoginTestServlet.h"

#include "platform/WebAddress.h"
#include "store/SettingsLookup.h"
#include "workflow/config/ContextProbe.h"
#include "workflow/config/LoadConfig.h"

namespace zebo {

QString LoginTestServlet::serverAddress()
{
    return WebAddress::withClosingSlash(SettingsLookup::getUrlFromLocalDB(SettingsLookup::POS_URL));
}

void LoginTestServlet::posPos()
{
    // Any other status from 200 to 299 is no answer of "pos".
    const ContextProbe::Asking pos{
        .method = ContextProbe::Method::PostForm,
        .counts = [](const ContextProbe::Answer &answer) { return answer.reply.status == 200; }};
    ContextProbe::ask(serverAddress, pos,
                      {m_lifetime, [this](const ContextProbe::Answer &answer) { choose(answer.context); }},
                      {m_lifetime, [this] { unreachable(); }});
}

void LoginTestServlet::choose(const QString &context)
{
    // Stored before callBackFunction runs, so that whoever listens already finds the new context.
    LoadConfig::korbContext = context;
    callBackFunction();
}

} // namespace zebo
