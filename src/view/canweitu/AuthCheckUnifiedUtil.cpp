/*
 * Runs an action at once when the user holds its right, and otherwise opens the approval screen
 * with the caller's two callbacks wired to its signals. Nothing waits here: after the screen is
 * pushed, the method returns, and the outcome arrives through those signals.
 */
#include "view/canweitu/AuthCheckUnifiedUtil.h"

#include "base/AlertTitles.h"
#include "store/UserPosAuthUtil.h"
#include "ui/component/Alert.h"
#include "view/MainView.h"
#include "view/ScreenResult.h"
#include "view/ViewUtil.h"
#include "view/canweitu/AuthorizationWnd.h"
#include "workflow/ordering/Approval.h"

namespace zebo {

void AuthCheckUnifiedUtil::checkUserPosAuthByCode2(const QString &code, const QWidget *,
                                                   const Callback<QString> &authCheckCallBack,
                                                   const Callback<> &backSetUp)
{
    const auto [msg, posAuth] = UserPosAuthUtil::checkUserPosAuthByCode2(code);
    if (msg == UserPosAuthUtil::Granted)
        return authCheckCallBack(msg);
    if (!Approval::isPossible(posAuth)) {
        AlertForWarn::show(msg, AlertTitle::Hint);
        return;
    }

    auto *screen = ViewUtil::mainView->pushView<AuthorizationWnd>();
    screen->authCode = code;
    takeResult(screen, &AuthorizationWnd::authorizationSuccess, screen,
               [authCheckCallBack] { authCheckCallBack(UserPosAuthUtil::Granted); });
    takeResult(screen, &AuthorizationWnd::back, screen, backSetUp);
    // Empties the fields and renews the screen's request, so a reply still due to an earlier
    // approval can't reach the callbacks connected above.
    screen->init();
}

} // namespace zebo
