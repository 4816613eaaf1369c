/*
 * Takes an account and a password and sends them with `authCode` as a request for approval.
 * Success goes out as a signal, while a failure is shown as an alert and leaves the screen open
 * for another try. Both replies hang on `m_request`, so renewing it drops them.
 */
#include "view/canweitu/AuthorizationWnd.h"

#include "base/AlertTitles.h"
#include "ui/component/Alert.h"
#include "ui/component/FormRows.h"
#include "workflow/ordering/Approval.h"

namespace zebo {

AuthorizationWnd::AuthorizationWnd()
    : CusPanel(u"权限认证"_s)
    , m_account(new ItemTextInput(u"账号: "_s, Qt::AlignLeft))
    , m_password(new ItemTextInput(u"密码: "_s, Qt::AlignLeft))
{
    m_password->setIsPassword(true);
    setContent(VBox{m_account, m_password});
}

void AuthorizationWnd::init()
{
    m_request.renew();
    m_account->setText({});
    m_password->setText({});
}

void AuthorizationWnd::doButton_clickHandler()
{
    // An empty field makes the tap do nothing. This also stops a second tap after an approval,
    // which empties the password.
    if (m_account->text().isEmpty() || m_password->text().isEmpty())
        return;
    const Approval approval{authCode, m_account->text(), m_password->text()};
    approval.request({m_request, [this] { takeApproval(); }},
                     {m_request, [](const Text &message) { AlertForWarn::show(message, AlertTitle::Hint); }});
}

void AuthorizationWnd::backButton_clickHandler()
{
    // Renews the request before leaving, so a late approval can't start the action after the user
    // has gone back.
    init();
    popView();
    emit back();
}

void AuthorizationWnd::takeApproval()
{
    // The way back from the next screen leads here, where one more tap would approve again.
    m_password->setText({});
    emit authorizationSuccess();
}

} // namespace zebo
