#pragma once

#include "ui/toolkit/Stage.h"
#include "workflow/login/InvocationLink.h"

namespace zebo {

/// The application object: the window, with the root view stack and the login screen on it.
///
/// For as long as it lives it also shows the update notice, the alert of every error that no code catches, and the
/// busy mask. There is one at a time; it needs the `QApplication`, and is shown by whoever makes it.
class ZeboForMobile : public Stage {
public:
    static inline ZeboForMobile *app = nullptr;

    ZeboForMobile();
    ~ZeboForMobile() override;

    /// Takes the arguments of a start of the program. While a user is logged in, an `InvocationLink` among them opens
    /// the order of its table; anything else, and any error on the way, comes to nothing.
    ///
    /// The link waits while a pop-up is open, so that no question, scan or call about one bill ends over another.
    void invoke(const QStringList &arguments);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void startUpdateNotice();
    void hookBusyMask();
    void followLink();

    std::optional<InvocationLink> m_waitingLink;
    bool m_hasShown = false;
};

} // namespace zebo
