#pragma once

#include "base/EventDispatcher.h"
#include "remote/service/Operation.h"
#include "remote/service/ShowErrorMegWndEvent.h"

#include <QObject>

namespace zebo {

/// The signals of the fault router, raised beside its events on `EventLocator`. A screen listens here, so that the one
/// listener that the bus allows each name stays free.
class FaultNotifier : public QObject {
    Q_OBJECT

signals:
    /// A fault is about to end in the error alert: raised right after "CLIENT_ERROR_MSG", with the same texts.
    void clientErrorMsg(const QString &title, const QString &faultString, const QString &faultDetail);

private:
    friend class ExceptUtil;
    FaultNotifier() = default;
};

/// The fault router: decides what the waiter learns of a failed remote call. The first rule that matches decides.
///
/// 1. The session is lost: the session gate closes and "CLIENT_SESSION_INVALID" asks for the reconnect.
/// 2. The business date has changed: "show_msg_biz_wnd" is raised on `dispatcher`.
/// 3. The caller gave a fault callback, or the server marked the fault as silent: nothing is shown.
/// 4. "CLIENT_ERROR_MSG" is raised, and `notifier()` signals it; then an `Error` is thrown, which leaves the remote
///    layer and ends in the error alert. A fault of the connection is told in the words of `TransportFault::textOf`:
///    after a call that changes the server, the waiter is sent to the bill; after one that only reads, to try again.
class ExceptUtil {
public:
    ExceptUtil() = delete;

    static inline const QString DUPLICATE_SESSION_DETECTED = u"Server.Processing.DuplicateSessionDetected"_s;
    static inline EventDispatcher<ShowErrorMegWndEvent> dispatcher;
    /// The router's signals, for the whole run.
    static FaultNotifier &notifier();

    /// Attaches the router to `Service::dispatcher`, once however often it is called.
    static void start();
    /// The routing itself. Without `showAlert`, only rules 1 and 2 apply.
    static void errorMessageHandler(const ServiceErrorEvent &event, const ErrorMessage &message, bool showAlert = false,
                                    const FaultEvent &faultEvent = {});

    /// A fault callback for a caller that must tidy up or go on after a fault, and leaves the telling to the router.
    /// `tidyUp` runs first, also for a withheld call, which then offers the reconnect as for a caller without a fault
    /// callback; the fault is shown even when its owner is gone.
    static FaultCallback alsoShown(Callback<> tidyUp);
    /// A fault callback for a caller that tells what the server said in its own words: `failed` gets the detail of
    /// the fault, else its text, whether the server refused the call or failed at it. The router tells the faults of
    /// the connection, whose detail is technical, and those of rules 1 and 2; a withheld call calls nothing.
    static FaultCallback serverFaultsTo(Callback<QString> failed);

    /// Whether the server's own rules refused the call, as against a failure of the server or the network.
    static bool isBusinessFault(const ErrorMessage &message);
    /// Whether the channel gave the fault itself: the call did not reach the server, or its answer did not come back.
    static bool isTransportFault(const ErrorMessage &message);
    /// Whether the server no longer knows the session: rule 1.
    static bool isSessionLoss(const ErrorMessage &message);
    /// Whether the router tells the waiter itself, whatever callback the caller gave: rules 1 and 2.
    static bool isAlwaysRouted(const ErrorMessage &message);

private:
    static void serviceErrorHandler(const ServiceErrorEvent &event);
};

} // namespace zebo
