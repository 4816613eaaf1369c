/*
 * Answers a password from the device's settings, read anew on every call, with a built-in
 * fallback.
 */
#include "workflow/printing/FennicInfoConstant.h"

#include "store/EncryptedLocalStoreUtil.h"

namespace zebo {

QString FennicInfoConstant::PWD()
{
    const QString setting = EncryptedLocalStoreUtil::getItem(PWD_KEY).orEmpty();
    return setting.isEmpty() ? u"7096"_s : setting;
}

} // namespace zebo
