/*
 * Keeps settings as rows of one table and goes to that table for every read and write, holding no
 * copy here. Lookups with a condition pass through rowsWhere, which orders by id, so rowOf takes
 * the oldest id should a key occur twice. The marker that decides about a reset is itself such a
 * setting.
 */
#include "store/EncryptedLocalStoreUtil.h"

#include "base/StringUtils.h"
#include "platform/SecretStore.h"
#include "record/vo/LocalStore.h"
#include "session/UserManager.h"
#include "store/db/FilePathUtil.h"
#include "store/mapper/SrcDataUtil.h"

namespace zebo {

namespace {

// The spelling is stored data: under a changed key, reset would find no marker and could clear the
// secret store once more.
const QString CHECK_STR = u"sdk_verion"_s;

QString settingsFile()
{
    return FilePathUtil::getDBUrl(u"LocalStore.db"_s);
}

OptionalList<LocalStore> rowsWhere(const QString &condition, const Text &value)
{
    // Only the value is bound. The condition becomes part of the statement, so it must be fixed
    // text from this code.
    return SrcDataUtil::findNativeSQL<LocalStore>(u"SELECT * FROM LocalStore WHERE %1 ORDER BY id"_s.arg(condition),
                                                  settingsFile(), {value});
}

Ref<LocalStore> rowOf(const Text &name)
{
    return orEmpty(rowsWhere(u"key=?"_s, name)).value(0);
}

} // namespace

Text EncryptedLocalStoreUtil::getItem(const Text &name)
{
    const auto row = name.isPresent() ? rowOf(name) : nullptr;
    return row ? row->value() : Text("");
}

void EncryptedLocalStoreUtil::setItem(const Text &name, const Text &value)
{
    if (name.isAbsent())
        return;
    auto row = rowOf(name);
    // The found row is reused so that a key keeps its one row; a new record is made only for an
    // unknown key.
    if (!row) {
        row = make<LocalStore>();
        row->set_key(name);
    }
    row->set_value(value);
    SrcDataUtil::save(*row, settingsFile());
}

OptionalList<LocalStore> EncryptedLocalStoreUtil::getItemList(const Text &item)
{
    // The item "last" finds lastGroupCode and last_is_train. A "%" or "_" within the item acts as
    // a wildcard too.
    return StringUtils::isEmpty(item) ? SrcDataUtil::findAll<LocalStore>(settingsFile())
                                      : rowsWhere(u"key like ?"_s, item.orEmpty() + u'%');
}

OptionalList<LocalStore> EncryptedLocalStoreUtil::getItemListByValue(const Text &item)
{
    return StringUtils::isEmpty(item) ? SrcDataUtil::findAll<LocalStore>(settingsFile())
                                      : rowsWhere(u"value=?"_s, item);
}

void EncryptedLocalStoreUtil::reset(const QString &checkStr)
{
    if (getItem(CHECK_STR) == checkStr)
        return;
    setItem(CHECK_STR, checkStr);
    const Text hotelOrGroupCode = getItem(HOTEL_OR_GROUP_CODE);
    const Text buildFlag = getItem(DB_BUILD_FLAG);
    SecretStore::clear();
    setItem(HOTEL_OR_GROUP_CODE, hotelOrGroupCode);
    setItem(DB_BUILD_FLAG, buildFlag);
}

QString EncryptedLocalStoreUtil::userKey(const QString &prefix)
{
    return prefix + UserManager::getUserCode().orEmpty();
}

} // namespace zebo
