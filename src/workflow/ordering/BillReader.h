#pragma once

#include "base/Callback.h"
#include "record/Wire.h"

namespace zebo {

class PosMasterDto;

/// Reads one open bill from the server, as often as asked, and keeps its per-guest lines corrected.
///
/// A reader serves one bill for life. Whoever turns to another bill destroys it, and with it every pause and reply
/// that was still due.
class BillReader {
public:
    /// `loaded` gets each bill that the server answers; `missing` runs instead when it answers none, and `unread` when
    /// the latest read fails or is withheld, whose reason the fault router tells.
    BillReader(Text accnt, Text tableNo, Callback<Ref<PosMasterDto>> loaded, Callback<> missing, Callback<> unread);

    bool serves(const Text &accnt, const Text &tableNo) const { return accnt == m_accnt && tableNo == m_tableNo; }

    /// Has the server work the bill out afresh, reads it shortly after, and corrects it once at most.
    void reload();
    /// Reads at once. The reply to an earlier read is dropped.
    void read();

private:
    void take(const Ref<PosMasterDto> &bill);

    Text m_accnt;
    Text m_tableNo;
    Callback<Ref<PosMasterDto>> m_loaded;
    Callback<> m_missing;
    Callback<> m_unread;
    bool m_mayCorrect = false;
    Lifetime m_lifetime;
    Lifetime m_lastRead;
};

} // namespace zebo
