#pragma once

#include "ui/component/CusPanel.h"

namespace zebo {

class ItemTextInput;

/// Where a supervisor lends a right for one action, with their own account and password. The server checks and logs it.
class AuthorizationWnd : public CusPanel {
    Q_OBJECT

public:
    AuthorizationWnd();

    /// The right to be approved.
    Text authCode = "";

    /// Starts a request with both fields empty.
    void init();

signals:
    /// The server approved. The screen stays, for the next one to open above it.
    void authorizationSuccess();
    /// The user has left without an approval.
    void back();

protected:
    void doButton_clickHandler() override;
    void backButton_clickHandler() override;

private:
    void takeApproval();

    ItemTextInput *const m_account;
    ItemTextInput *const m_password;
    Lifetime m_request;
};

} // namespace zebo
