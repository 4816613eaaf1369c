/*
 * Looks up a right of the user and shows any answer other than `Granted` as the warning's text.
 */
#include "view/Rights.h"

#include "ui/component/Alert.h"

namespace zebo {

bool requireRight(const QString &code, const QString &title)
{
    const QString answer = UserPosAuthUtil::checkUserPosAuthByCode(code);
    if (answer == UserPosAuthUtil::Granted)
        return true;
    AlertForWarn::show(answer, title);
    return false;
}

} // namespace zebo
