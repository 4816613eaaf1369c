#pragma once

#include "base/Text.h"

namespace zebo {

/// Where the hotel's server is. The login screen fills the addresses in at every attempt.
class RemoteConn {
public:
    RemoteConn() = delete;

    static inline QString url = u"http://127.0.0.1:8080"_s;
    /// Of every remote call; a change takes effect after `Service::clearChannelSet`.
    static inline QString endpoint = u"http://127.0.0.1:8080/pos/messagebroker/amf"_s;
    static inline Text endpointCenter;  ///< The endpoint of the login context.
    static inline Text messageEndpoint; ///< The polling endpoint.
    static inline Text fileServiceURL;
    static inline QString messageServiceId = u"my-polling-amf"_s;

    /// In seconds, for the calls made from now on; at most 2,147,483, the most that the timers can count in
    /// milliseconds. The configuration file gives no other.
    static inline int requestTimeout = 600;
    static inline int maxRequestTimeout = 600;

    /// System options are answered from the local table.
    static inline bool NEED_LOCAL_QUERY = true;
    static inline const QString LANGUAGE_HEADER = u"flex.messaging.request.language"_s;
};

} // namespace zebo
