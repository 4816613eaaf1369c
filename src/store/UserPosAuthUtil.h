#pragma once

#include "record/Wire.h"

namespace zebo {

class UserPosAuth;
class UserPosAuthUserAuth;

/// The rights that the screens ask for.
namespace RightCode {

/// Picking dishes and sending them.
inline const QString Order = u"pos!posOrder!order"_s;
/// Opening a table, and saving an edited bill head.
inline const QString Create = u"pos!posOrder!create"_s;
/// Returning a dish.
inline const QString Delete = u"pos!posOrder!delete"_s;
/// Returning a wine item.
inline const QString WineDelete = u"pos!posOrder!wineDelete"_s;
/// Going on to edit the head of an open bill.
inline const QString MasterEdit = u"pos!posCashier!masterEdit"_s;
/// Opening a reservation.
inline const QString Res = u"pos!posCashier!res"_s;
/// Turning a reservation into an open bill.
inline const QString ResOpen = u"pos!posCashier!resOpen"_s;
/// The reservations tab.
inline const QString ResList = u"pos!posRes!resList"_s;

} // namespace RightCode

/// Whether the logged-in user holds a right in the session's hotel, read from the local tables at every call.
class UserPosAuthUtil {
public:
    UserPosAuthUtil() = delete;

    /// The answer that lets an action start. Any other answer is the message to show instead.
    static inline const QString Granted = u"1"_s;

    struct Answer {
        QString msg;
        Ref<UserPosAuth> posAuth; ///< The definition of a right that was denied; none when granted or undefined.
    };

    /// The user's grant of every right ("*"), else of this one, else none.
    static Ref<UserPosAuthUserAuth> findUserPosAuthByCode(const QString &code);
    static QString checkUserPosAuthByCode(const QString &code);
    static Answer checkUserPosAuthByCode2(const QString &code);
};

} // namespace zebo
