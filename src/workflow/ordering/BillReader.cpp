/*
 * Refreshes a bill in timed steps: reload schedules a recomputation and a read, and take hands the
 * bill on and may send corrections, whose replies start further reads. m_lifetime guards what
 * lasts as long as the reader, while m_lastRead is renewed by each read.
 */
#include "workflow/ordering/BillReader.h"

#include "base/Clock.h"
#include "record/dto/PosMasterDto.h"
#include "remote/facade/PosMasterFacade.h"
#include "remote/facade/PosSystemFacade.h"
#include "remote/service/ExceptUtil.h"
#include "session/UserManager.h"
#include "workflow/ordering/PerGuestCorrection.h"

namespace zebo {

namespace {

// Both pauses count from the call of reload, so the read starts about 200 ms after the
// recomputation and does not wait for its reply.
constexpr milliseconds RecomputePause = 100ms;
constexpr milliseconds ReadPause = 300ms;

} // namespace

BillReader::BillReader(Text accnt, Text tableNo, Callback<Ref<PosMasterDto>> loaded, Callback<> missing,
                       Callback<> unread)
    : m_accnt(std::move(accnt))
    , m_tableNo(std::move(tableNo))
    , m_loaded(std::move(loaded))
    , m_missing(std::move(missing))
    , m_unread(std::move(unread))
{
}

void BillReader::reload()
{
    const auto recompute = [this] { PosMasterFacade::updateGetPosMasterDtoForCo(m_accnt, "", UserManager::bizDate()); };
    const auto readAndCorrect = [this] {
        // Set here and not in read, because the reads that follow a correction would otherwise
        // correct again.
        m_mayCorrect = true;
        read();
    };
    Clock::after(RecomputePause, {m_lifetime, recompute});
    Clock::after(ReadPause, {m_lifetime, readAndCorrect});
}

void BillReader::read()
{
    m_lastRead.renew();
    PosMasterFacade::getPosMasterDtoByAccnt(m_accnt, m_tableNo, "I",
                                            {m_lastRead, [this](const Ref<PosMasterDto> &bill) { take(bill); }},
                                            ExceptUtil::alsoShown({m_lastRead, [this] { m_unread(); }}));
}

void BillReader::take(const Ref<PosMasterDto> &bill)
{
    if (!bill)
        return m_missing();
    m_loaded(bill);
    // One round: a server that accepts the statement and changes nothing must not keep the handheld busy for ever.
    if (!std::exchange(m_mayCorrect, false))
        return;
    // Three statements can start three reads; each new one drops the reply still due to the one
    // before.
    for (const QString &statement : perGuestCorrections(*bill))
        PosSystemFacade::updateDataBySql(statement, {m_lifetime, [this] { read(); }});
}

} // namespace zebo
