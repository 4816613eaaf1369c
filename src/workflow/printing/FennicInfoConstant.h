#pragma once

#include "base/Text.h"

/// The words of the interface servers' second protocol, in which a message stands inside an envelope. Only the print
/// orders of a PDF are composed from them.
namespace zebo::FennicInfoConstant {

inline const QString MSG_DATA_DELIMIT = u"|"_s;
inline const QString MSG_ENVELOPE_BEGIN = u"<Message>"_s;
inline const QString MSG_ENVELOPE_END = u"</Message>"_s;

inline const QString USER = u"1001"_s;
/// The key of the device's setting that holds the password of `USER`.
inline const QString PWD_KEY = u"fennic_pwd"_s;
/// That setting, or the servers' factory password while it is empty.
QString PWD();
inline const QString LOGIN_SUCCESS = u"<Message>1|1|</Message>"_s;

// Message codes.
inline const QString LOGIN = u"1"_s;
inline const QString ECHO = u"100"_s;
inline const QString POTEVIO = u"101"_s;
inline const QString COM = u"102"_s;
inline const QString WASUTV = u"104"_s;
inline const QString POLICE_ID = u"105"_s;
inline const QString PRINTER = u"107"_s;

// Results of a `POTEVIO` message.
inline const QString ERROR_POTEVIO = u"0"_s;
inline const QString SUCCESS_POTEVIO = u"1"_s;

// Kinds of content.
inline const QString TEXT = u"TEXT"_s;
inline const QString FILE = u"FILE"_s;

} // namespace zebo::FennicInfoConstant
