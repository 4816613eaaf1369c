#pragma once

#include "platform/RemotingEvents.h"

namespace zebo {

/// A remote call failed. Raised on `Service::dispatcher`, first for the fault router and then for whoever logs.
struct ServiceErrorEvent {
    static inline const QString SERVICE_ERROR = u"service_error"_s;
    static inline const QString SERVICE_ERROR_LOG = u"service_error_log"_s;

    QString type;
    ErrorMessage errorMessage;
    bool showAlert = false; ///< No caller is going to tell the waiter.
    FaultEvent faultEvent;
};

} // namespace zebo
