#pragma once

#include "base/EventDispatcher.h"
#include "remote/service/Operation.h"
#include "remote/service/ServiceErrorEvent.h"

namespace zebo {

class RemotingChannel;

/// A plainer call wrapper, for a platform server: no headers, no 30-minute rule, no busy mask and no fault routing.
/// Each answer sets the server time of `DUtil`. No screen calls a platform server.
class ServiceForPlatform {
public:
    static inline Text endpoint;
    static inline bool session_invalid = false;
    static inline int num = 0; ///< The calls in flight.
    static inline int requestTimeout = 30;
    static inline EventDispatcher<ServiceErrorEvent> dispatcher;
    static inline const QString StreamingChannelId = u"my-streaming-amf"_s;

    /// Without `useDefaultChannel`, the shared channel is made anew on the endpoint now in force.
    explicit ServiceForPlatform(QString destination, Callback<ResultEvent> success = {}, FaultCallback fault = {},
                                bool useDefaultChannel = true);

    /// Sends the operation. The wrapper need not outlive the call.
    void callProperty(const QString &operation, amf::Values arguments) const;

    static RemotingChannel &singletonChannelSet();
    /// A channel on the streaming endpoint that lies beside `endpoint`. It carries calls; the server pushes nothing.
    static RemotingChannel &streamingChannelSet();

    bool isForceSend = false;

private:
    void count(const QString &eventType, const std::optional<RemotingMessage> &token, int change) const;

    QString m_destination;
    Callback<ResultEvent> m_success;
    FaultCallback m_fault;
};

} // namespace zebo
