#pragma once

#include "base/Callback.h"

class QWidget;

namespace zebo {

/// The rights check for an action that a supervisor may approve on the spot.
class AuthCheckUnifiedUtil {
public:
    AuthCheckUnifiedUtil() = delete;

    /// Calls `authCheckCallBack` with "1": at once for a user who holds the right, or after a supervisor has approved
    /// it on the approval screen. `backSetUp` is called when the user leaves that screen instead. A right that nobody
    /// may approve shows its refusal and calls neither. `caller` is not read.
    static void checkUserPosAuthByCode2(const QString &code, const QWidget *caller,
                                        const Callback<QString> &authCheckCallBack, const Callback<> &backSetUp = {});
};

} // namespace zebo
