#pragma once

#include "amf/Value.h"

#include <optional>

namespace zebo {

/// What a call asks of the server. Its events name it, so it serves as the call's token.
struct RemotingMessage {
    QString destination;
    QString operation;
    amf::Values body; ///< The arguments.
    amf::Members headers;
    QString messageId;
};

/// Why a call failed, as the server or the channel says it.
struct ErrorMessage {
    Text faultCode;
    Text faultString;
    Text faultDetail;
    amf::Value extendedData; ///< `from` "QX" marks a business fault, `bizType` "1" one that shows nothing.
    amf::Value rootCause;    ///< The server's exception.
};

struct ResultEvent {
    amf::Value result;
    QString messageId;                    ///< Of the reply message.
    std::optional<RemotingMessage> token; ///< The request; none when the result is not that of a remote call.
    double timestamp = 0;                 ///< The server's time, in milliseconds since 1970 UTC.
    qsizetype size = 0;                   ///< Of the reply message in AMF3.
};

struct FaultEvent {
    ErrorMessage message;
    QString messageId;                    ///< Of the fault message.
    std::optional<RemotingMessage> token; ///< The request; none when the call was refused on the device.
    double timestamp = 0;                 ///< The server's time; 0 for a fault that the device made.
    qsizetype size = 0;                   ///< Of the fault message in AMF3.
    /// The call only reads, so nothing changed on the server whatever became of it. The channel leaves it false; the
    /// caller's layer, which knows the operation, sets it.
    bool onlyReads = false;
};

} // namespace zebo
