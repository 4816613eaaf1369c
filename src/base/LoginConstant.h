#pragma once

#include "base/Text.h"

/// The words of the login and the session that the server shares with the handheld.
namespace zebo::LoginConstant {

inline const QString QXADMIN = u"QXADMIN"_s;
inline const QString ADMIN = u"ADMIN"_s;

inline const QString LOGIN_TYPE_HOTEL = u"LOGIN_TYPE_HOTEL"_s;
inline const QString LOGIN_TYPE_GROUP = u"LOGIN_TYPE_GROUP"_s;
/// The client type of this program.
inline const QString CLIENT_TYPE_LODRIX = u"LODRIX"_s;

/// The fault detail of a lost session.
inline const QString SESSION_INVALID = u"SESSION_INVALID"_s;
inline const QString SESSION_ALREADY_INVALIDATED = u"Session already invalidated"_s;
inline const QString CLIENT_ERROR_MESSAGESEND = u"Client.Error.MessageSend"_s;
inline const QString CHANNEL_CALL_FAILED = u"Channel.Call.Failed"_s;

} // namespace zebo::LoginConstant
