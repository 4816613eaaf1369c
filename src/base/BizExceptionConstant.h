#pragma once

#include "base/Text.h"

/// The fault codes with which the server refuses a login.
namespace zebo::BizExceptionConstant {

inline const QString INVALID_PARAM = u"1"_s;
inline const QString USER_HALT = u"492"_s;
inline const QString USER_LOCK_TIME = u"493"_s; ///< The account has run out.
inline const QString USER_LOCK_L2 = u"494"_s;   ///< Locked.
inline const QString USER_LOCK_L1 = u"495"_s;   ///< Under maintenance.
inline const QString NO_HOTEL_CODE = u"498"_s;
inline const QString NO_GROUP_CODE = u"499"_s;
inline const QString WRONG_PASSWORD = u"500"_s;
inline const QString NO_USER = u"501"_s;
inline const QString INVALID_TOKEN = u"502"_s;
inline const QString NO_AUTH = u"503"_s;
inline const QString INVALID_MACHINE = u"510"_s; ///< The work station is not registered.

} // namespace zebo::BizExceptionConstant
