#pragma once

#include "ui/toolkit/Control.h"
#include "workflow/login/LoginRoad.h"

namespace zebo {

class Button;
class RadioButton;
class TextInputWithPrompt;

/// The first screen, and the one that a log-out returns to. It shows what `LoginRoad` reports; that includes, on
/// whichever screen the waiter then is, the notice of a changed business date.
class LoginView : public Control {
public:
    /// Takes the pictures that `LoginPictures::prepare` started, if any.
    LoginView();

private:
    void arrange();
    void recallLastLogin();
    void followRoad();
    void openSettings();
    void rememberLogin(const Credentials &credentials);
    void showBizDateNotice();

    TextInputWithPrompt *const m_hotelCode;
    TextInputWithPrompt *const m_userCode;
    TextInputWithPrompt *const m_password;
    Button *const m_login;
    RadioButton *const m_remember;
    LoginRoad m_road;
    Lifetime m_recall; // Of the remembered password, which the keychain may give late.
    bool m_isOnlyOneWnd = false;
};

} // namespace zebo
