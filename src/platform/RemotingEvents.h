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
};

struct ResultEvent {
    amf::Value result;
};

struct FaultEvent {
    ErrorMessage message;
    QString messageId;                    ///< Of the fault message.
    std::optional<RemotingMessage> token; ///< The request; none when the call was refused on the device.
};

} // namespace zebo
