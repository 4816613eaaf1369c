/*
 * Decides whether the session's user holds a right by looking for a grant, and reads the right's
 * definition only to word a refusal.
 */
#include "store/UserPosAuthUtil.h"

#include "record/entity/UserPosAuth.h"
#include "record/entity/UserPosAuthUserAuth.h"
#include "store/dao/HotelQuery.h"

namespace zebo {

namespace {

Ref<UserPosAuthUserAuth> grantOf(const QString &authCode)
{
    return HotelQuery<UserPosAuthUserAuth>()
        .where("userCode=? and authCode=?", UserManager::getUserCode(), authCode)
        .first();
}

} // namespace

Ref<UserPosAuthUserAuth> UserPosAuthUtil::findUserPosAuthByCode(const QString &code)
{
    // A grant of "*" covers every code and is tried first, so the row returned may not carry the
    // code that was asked for.
    const auto everyRight = grantOf(u"*"_s);
    return everyRight ? everyRight : grantOf(code);
}

QString UserPosAuthUtil::checkUserPosAuthByCode(const QString &code)
{
    return checkUserPosAuthByCode2(code).msg;
}

UserPosAuthUtil::Answer UserPosAuthUtil::checkUserPosAuthByCode2(const QString &code)
{
    if (findUserPosAuthByCode(code))
        return {Granted};
    const auto right = HotelQuery<UserPosAuth>().where("code=?", code).first();
    if (!right)
        return {u"权限未定义,请联系工程师检查!"_s};
    // Both texts go into one arg() call, so a "%2" inside the code is not replaced in turn.
    return {u"您的权限不足！\n权限代码：%1 权限描述：%2"_s.arg(right->code().orEmpty(), right->descript().orEmpty()),
            right};
}

} // namespace zebo
