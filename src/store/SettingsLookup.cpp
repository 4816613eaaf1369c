/*
 * Lets three sources answer in turn under one key; a setting stored as empty text counts as unset.
 */
#include "store/SettingsLookup.h"

#include "store/EncryptedLocalStoreUtil.h"
#include "store/SysOptionUtil.h"

namespace zebo {

QString SettingsLookup::getUrlFromLocalDB(const QString &key)
{
    QString url = EncryptedLocalStoreUtil::getItem(key).orEmpty();
    if (url.isEmpty())
        url = SysOptionUtil::getSysOptionByCatalogItem(SYS_CATALOG, key);
    return url.isEmpty() ? Fallback : url;
}

} // namespace zebo
