#pragma once

#include "remote/service/Operation.h"

#include <QObject>

namespace zebo {

class CodeCache;

namespace CodeTables {
struct Download;
} // namespace CodeTables

/// One run that brings the local code tables up to date, made anew after each login.
///
/// The server lists a version record per table. A table whose local record is missing or older is downloaded whole and
/// replaced all or nothing, so whatever ends a run, no table is left half filled. Destroying the object stops the run.
///
/// A rebuild, or tables that came from the other of the training and live servers, drops every version record once,
/// at the start of the run; the versions that the run then records last. Whatever ends a run, the version records left
/// are all of the server in use.
///
/// The file of the code tables holds nothing but copies. A run that finds it damaged sets it aside, starts a new one
/// and begins again, once, as a rebuild. Damage found during the shift waits for the next login, which sets the file
/// aside before it reads anything of it (`replaceDamagedFile`).
class SyncDBUtil : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Sets the rebuild flag, so that the next run downloads every table whatever its version. The flag stays set,
    /// and each later run starts over, until a run finishes.
    static void requestRebuild();
    /// Sets aside a file of code tables that was found damaged, and starts a new, empty one, which the next run fills.
    /// Throws an `Error` when the file stays.
    static void replaceDamagedFile();

    /// Returns at once. The run ends with exactly one of `syncSuccess` and `syncError`.
    void run();

    /// The number of entries in the server's list.
    int totalSyncCount() const { return int(m_entries.size()); }
    /// The entry in hand, counted from 1.
    int currentSyncCount() const { return m_currentSyncCount; }
    /// After `syncSuccess`: a damaged file was set aside, by this run or since the last one that said so, and this run
    /// downloaded tables into the new one, so that they are now all downloaded anew. Said by one run only.
    bool replacedDamagedFile() const { return m_replacedDamagedFile; }

    /// Refreshes the transaction codes of one hotel of the session's group when the server's are newer. Emits nothing.
    void asyncCodeTransaction(const Text &hotelId);

signals:
    /// The server listed at least one entry.
    void syncStart();
    /// The entry in hand is done, downloaded or not.
    void syncProcess();
    void syncSuccess();
    /// A request, a block or a statement failed. A file that stays damaged, or stays in the way, also ends in the error
    /// alert, which tells the waiter what to do; the console names the file.
    void syncError();

private:
    void start(const List<CodeCache> &entries);
    void stepLater();
    void step();
    void fetch(const CodeTables::Download &download);
    void finishEntry();
    void succeed();
    /// Sets the damaged file aside and runs again from the start.
    void startOver();
    FaultCallback failOnFault();
    /// Does a piece of the run; what it throws ends the run.
    void attempt(const std::function<void()> &work);

    List<CodeCache> m_entries;
    int m_currentSyncCount = 0;
    /// The run began with the rebuild flag set.
    bool m_rebuilding = false;
    bool m_hasStartedOver = false;
    /// A table was stored since the run began or began again.
    bool m_hasDownloaded = false;
    bool m_replacedDamagedFile = false;
};

} // namespace zebo
