#pragma once

#include "record/Wire.h"

namespace zebo {

class CodeCache;
class CodeTransaction;

/// The local side of the synchronisation: the code tables and their version records.
namespace CodeTables {

/// One table to be downloaded.
struct Download {
    const RecordType *type;
    Ref<CodeCache> version; ///< The server's; it says whose rows are replaced.
    /// The table is made afresh, which takes the other hotels' rows and version records too.
    bool dropsTable = false;
};

/// What an entry of the server's list calls for; none when its table is current or is not one that is kept here.
std::optional<Download> downloadFor(const Ref<CodeCache> &entry);

/// Replaces the hotel's rows by those of the block, and stores the version, all or nothing. Throws an `Error`.
///
/// The block is a zlib stream of one AMF3 list of records, or empty for no rows. An outlet's menus are stored whatever
/// their dates, and elements of a block of menus that are no menus are passed over.
void apply(const Download &download, const QByteArray &block);

/// Reads the whole file, so that damage shows before a run relies on the versions. Throws a `DamagedDatabaseError`.
void checkFile();
/// Sets the file aside and starts a new, empty one, when the engine has found it damaged. Throws an `Error` when the
/// file stays.
void replaceDamagedFile();
/// Whether a damaged file was set aside since the last call, whoever found it.
bool takeSetAsideFile();

/// Forgets every version record, so that every table is downloaded again.
void forgetVersions();
/// Once on a device whose menus an earlier program stored: it kept only those of the day of its download, so their
/// version goes, and the next download brings the others.
void forgetPartialMenus();

/// The local version of the transaction codes of a hotel of the session's group, or none.
Ref<CodeCache> transactionCodesVersion(const Text &hotelId);
/// Replaces that hotel's transaction codes and their version, all or nothing.
void replaceTransactionCodes(const Text &hotelId, const CodeCache &version, const List<CodeTransaction> &codes);

/// Whether the server's version calls for a download. Where a time is missing, it does.
bool isNewer(const CodeCache &server, const Ref<CodeCache> &local);

/// The name of a table in a version record.
QString entityNameOf(const RecordType &type);

} // namespace CodeTables

} // namespace zebo
