#include "workflow/sync/SyncDBUtil.h"

#include "base/Clock.h"
#include "base/Console.h"
#include "record/entity/CodeCache.h"
#include "record/entity/CodeTransaction.h"
#include "remote/facade/CodeCacheFacadeService.h"
#include "store/EncryptedLocalStoreUtil.h"
#include "store/db/SQLConnection.h"
#include "workflow/config/LoadConfig.h"
#include "workflow/sync/CodeTables.h"

namespace zebo {

namespace {

using Settings = EncryptedLocalStoreUtil;

constexpr milliseconds PauseBeforeStep = 200ms;

Text settingText(bool yes)
{
    return yes ? "true" : "false";
}

bool isRebuilding()
{
    return Settings::getItem(Settings::DB_BUILD_FLAG) == settingText(true);
}

/// Whether the tables came from the training server and the terminal is live, or the other way round.
bool hasSwitchedServers()
{
    return Settings::getItem(Settings::LAST_IS_TRAIN) == settingText(!LoadConfig::isTrain);
}

void rememberServer()
{
    Settings::setItem(Settings::LAST_IS_TRAIN, settingText(LoadConfig::isTrain));
}

} // namespace

void SyncDBUtil::requestRebuild()
{
    Settings::setItem(Settings::DB_BUILD_FLAG, settingText(true));
}

void SyncDBUtil::replaceDamagedFile()
{
    CodeTables::replaceDamagedFile();
}

void SyncDBUtil::run()
{
    CodeCacheFacadeService::findAllCodeCaches(
        {this, [this](const List<CodeCache> &entries) { attempt([&] { start(entries); }); }}, failOnFault());
}

void SyncDBUtil::start(const List<CodeCache> &entries)
{
    // Damage met only by a later read would keep the tables from ever being downloaded again.
    CodeTables::checkFile();
    // Once for the whole run, so that the versions that it records stay for the next one. They go before the server
    // is remembered: a run that ends in between drops them again, and none written by the other server survives.
    m_rebuilding = isRebuilding();
    if (m_rebuilding || hasSwitchedServers())
        CodeTables::forgetVersions();
    rememberServer();

    if (entries.isEmpty())
        return succeed();
    m_entries = entries;
    m_currentSyncCount = 1;
    stepLater();
    emit syncStart();
}

void SyncDBUtil::stepLater()
{
    Clock::after(PauseBeforeStep, {this, [this] { attempt([this] { step(); }); }});
}

void SyncDBUtil::step()
{
    if (m_currentSyncCount == 1)
        CodeTables::forgetPartialMenus(); // before the first table is looked at
    if (m_currentSyncCount > totalSyncCount()) {
        // Until here a rebuild that breaks off starts again at the next run.
        if (m_rebuilding)
            Settings::setItem(Settings::DB_BUILD_FLAG, settingText(false));
        succeed();
    } else if (const auto download = CodeTables::downloadFor(m_entries[m_currentSyncCount - 1])) {
        fetch(*download);
    } else {
        finishEntry();
    }
}

void SyncDBUtil::fetch(const CodeTables::Download &download)
{
    const auto apply = [this, download](const QByteArray &block) {
        attempt([&] {
            CodeTables::apply(download, block);
            m_hasDownloaded = true;
            finishEntry();
        });
    };
    CodeCacheFacadeService::findCompressedCache({}, download.version->entityName(), {this, apply}, failOnFault());
}

void SyncDBUtil::finishEntry()
{
    emit syncProcess();
    ++m_currentSyncCount;
    stepLater();
}

void SyncDBUtil::succeed()
{
    // A new file that nothing was downloaded into would be told as downloaded; a later run tells it then.
    m_replacedDamagedFile = m_hasDownloaded && CodeTables::takeSetAsideFile();
    emit syncSuccess();
}

void SyncDBUtil::startOver()
{
    CodeTables::replaceDamagedFile();
    // Should this run break off too, the next one still downloads every table.
    requestRebuild();
    m_entries.clear();
    m_currentSyncCount = 0;
    m_hasDownloaded = false;
    run();
}

FaultCallback SyncDBUtil::failOnFault()
{
    return {this, [this] { emit syncError(); }};
}

void SyncDBUtil::attempt(const std::function<void()> &work)
{
    try {
        work();
    } catch (const DamagedDatabaseError &error) {
        // A new file that is damaged at once tells of the device's storage, which no run can mend.
        if (std::exchange(m_hasStartedOver, true)) {
            emit syncError();
            throw;
        }
        consoleLine(error.message());
        try {
            startOver();
        } catch (...) {
            emit syncError();
            throw; // The waiter has to learn which file stays in the way.
        }
    } catch (const std::exception &error) {
        consoleLine(u"Synchronisation failed: "_s + QString::fromUtf8(error.what()));
        emit syncError();
    }
}

void SyncDBUtil::asyncCodeTransaction(const Text &hotelId)
{
    const auto refreshIfOlder = [this, hotelId,
                                 local = CodeTables::transactionCodesVersion(hotelId)](const Ref<CodeCache> &version) {
        if (!version || !CodeTables::isNewer(*version, local))
            return;
        const auto replace = [hotelId, version](const List<CodeTransaction> &codes) {
            CodeTables::replaceTransactionCodes(hotelId, *version, codes);
        };
        CodeCacheFacadeService::findCodeTransaction2(hotelId, {}, {this, replace});
    };
    CodeCacheFacadeService::findCodecacheByCode(hotelId, CodeTables::entityNameOf(CodeTransaction::staticType()),
                                                {this, refreshIfOlder});
}

} // namespace zebo
