/*
 * Decides which code tables need a download and replaces their rows in the local database.
 * `downloadFor` compares a server entry with the local version record, and `apply` later writes
 * the fetched block and the new version in one transaction. Version records steer everything:
 * deleting one makes the next comparison ask for a download, so rows and versions have to change
 * together. The remaining functions drop versions, handle a damaged file, or do the same
 * replacement for the transaction codes alone.
 */
#include "workflow/sync/CodeTables.h"

#include "amf/Amf3.h"
#include "amf/Compression.h"
#include "record/entity/CodeBase.h"
#include "record/entity/CodeCache.h"
#include "record/entity/CodeTransaction.h"
#include "record/entity/MrtReport.h"
#include "record/entity/PosConddtl.h"
#include "record/entity/PosCondst.h"
#include "record/entity/PosIp.h"
#include "record/entity/PosPccodeNote.h"
#include "record/entity/PosPluAll.h"
#include "record/entity/PosSortAll.h"
#include "record/entity/SysOption.h"
#include "record/entity/UserPosAuth.h"
#include "record/entity/UserPosAuthUserAuth.h"
#include "store/EncryptedLocalStoreUtil.h"
#include "store/dao/HotelQuery.h"

namespace zebo::CodeTables {

namespace {

// Returns null for a name outside the list, which makes `downloadFor` skip the entry. The pointers
// also serve as identities: later code compares them with `staticType()` addresses to single out a
// table.
const RecordType *synchronisedClass(const Text &entityName)
{
    static const std::array classes{
        &SysOption::staticType(),           &CodeBase::staticType(),        &PosIp::staticType(),
        &PosSortAll::staticType(),          &PosPluAll::staticType(),       &PosCondst::staticType(),
        &PosConddtl::staticType(),          &PosPccodeNote::staticType(),   &UserPosAuth::staticType(),
        &UserPosAuthUserAuth::staticType(), &CodeTransaction::staticType(), &MrtReport::staticType(),
    };
    const auto found = std::ranges::find_if(classes, [&](auto *type) { return entityName == entityNameOf(*type); });
    return found == classes.end() ? nullptr : *found;
}

/// Mapping the class creates its table where there is none yet, so a statement on it never meets a missing table.
QString tableOf(const RecordType &type)
{
    return EntityManager::getInstance().loadClass(type).tableName();
}

void dropTable(const RecordType &type)
{
    BaseDaoImpl().dropTable(u" drop table IF EXISTS %1 "_s.arg(type.name()), &type);
}

// Rows of other hotels in the same table stay. The values bind by position, so their order has to
// follow the question marks.
void deleteRows(const RecordType &type, const Text &hotelGroupId, const Text &hotelId)
{
    BaseDaoImpl().bulkUpdate(u"DELETE FROM %1 WHERE hotelGroupId=? and hotelId=?"_s.arg(tableOf(type)),
                             {hotelGroupId, hotelId});
}

/// A version record without its rows would make another hotel's empty table pass for current.
void forgetVersionsOf(const RecordType &type)
{
    BaseDaoImpl().bulkUpdate(u"DELETE FROM %1 WHERE entityName=?"_s.arg(tableOf(CodeCache::staticType())),
                             {entityNameOf(type)});
}

bool isMenu(const amf::Value &element)
{
    return element.className() == entityNameOf(PosPccodeNote::staticType());
}

/// Every menu is kept whatever its dates: the menu queries choose those of the business day.
void storeRows(const RecordType &type, amf::Values rows)
{
    // Erasing works on the by-value copy of the list and has to come before the insert, which
    // takes whatever is left as rows of this type.
    if (&type == &PosPccodeNote::staticType())
        std::erase_if(rows, std::not_fn(isMenu));
    EntityManager::getInstance().loadClass(type).insertOrOverwriteAll(rows);
}

} // namespace

std::optional<Download> downloadFor(const Ref<CodeCache> &entry)
{
    const RecordType *type = synchronisedClass(entry->entityName());
    if (!type)
        return {};
    const auto local = BaseDaoImpl().get<CodeCache>(entry->id());
    if (!isNewer(*entry, local))
        return {};
    EntityManager::getInstance().loadClass(*type);
    // `PosPluAll` is made afresh at each download, the menus only when a version record for this
    // entry exists. Without one, the menus' old rows are merely deleted by hotel.
    const bool dropsTable = type == &PosPluAll::staticType() || (local && type == &PosPccodeNote::staticType());
    return Download{type, entry, dropsTable};
}

void apply(const Download &download, const QByteArray &block)
{
    // Decoding comes before the transaction, so a block that cannot be inflated or decoded throws
    // while the old rows and version are still untouched.
    const amf::Value list = block.isEmpty() ? amf::Value() : amf::decode(amf::inflate(block, amf::Framing::Zlib));
    const RecordType &type = *download.type;
    BaseDaoImpl dao;
    dao.transact([&] {
        if (download.dropsTable) {
            dropTable(type);
            // Has to run before the new version is saved below, since it deletes by entity name
            // and would take that record too.
            forgetVersionsOf(type);
        }
        // After a drop, this call maps the class again and so recreates the table; otherwise it
        // clears just the hotel's rows.
        deleteRows(type, download.version->hotelGroupId(), download.version->hotelId());
        storeRows(type, Wire<amf::Values>::read(list));
        // Saved even when the block held no rows, so an empty table counts as current until the
        // server's time moves on.
        dao.saveOrOverwrite(*download.version);
    });
}

void checkFile()
{
    EntityManager::getInstance().sqlConnection().checkWhole();
}

void replaceDamagedFile()
{
    EntityManager::getInstance().replaceDamagedFile();
}

bool takeSetAsideFile()
{
    return EntityManager::getInstance().takeSetAsideFile();
}

void forgetVersions()
{
    // With no local record left, `isNewer` answers true for each listed table.
    dropTable(CodeCache::staticType());
}

void forgetPartialMenus()
{
    using Settings = EncryptedLocalStoreUtil;
    if (Settings::getItem(Settings::MENUS_KEPT_WHOLE) == "true")
        return;
    forgetVersionsOf(PosPccodeNote::staticType());
    // Set only after the delete, so a delete that throws is tried again at the next call.
    Settings::setItem(Settings::MENUS_KEPT_WHOLE, "true");
}

Ref<CodeCache> transactionCodesVersion(const Text &hotelId)
{
    return HotelQuery<CodeCache>(UserManager::getHotelGroupId(), hotelId)
        .where("entityName=?", entityNameOf(CodeTransaction::staticType()))
        .first();
}

void replaceTransactionCodes(const Text &hotelId, const CodeCache &version, const List<CodeTransaction> &codes)
{
    BaseDaoImpl dao;
    dao.transact([&] {
        // Clearing first removes codes that the server no longer lists; an empty list leaves the
        // hotel with none.
        deleteRows(CodeTransaction::staticType(), UserManager::getHotelGroupId(), hotelId);
        for (const Ref<CodeTransaction> &code : codes)
            dao.saveOrOverwrite(*code);
        dao.saveOrOverwrite(version);
    });
}

bool isNewer(const CodeCache &server, const Ref<CodeCache> &local)
{
    // Equal times count as current: with a local time of 10:00, a server time of 10:00 gives false
    // and 10:01 gives true. The validity checks come first, so a missing time never reaches the
    // comparison.
    return !local || !local->modifyDatetime().isValid() || !server.modifyDatetime().isValid()
           || local->modifyDatetime() < server.modifyDatetime();
}

// The same text is matched against the server's entry names, the stored version records and the
// class names of menu elements. With a different prefix, `synchronisedClass` would find nothing
// and the tables would be skipped without an error.
QString entityNameOf(const RecordType &type)
{
    return u"com.morvane.entity."_s + type.name();
}

} // namespace zebo::CodeTables
