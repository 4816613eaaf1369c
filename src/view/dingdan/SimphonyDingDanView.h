#pragma once

#include "record/Wire.h"
#include "ui/component/CusPanel.h"
#include "ui/toolkit/TouchList.h"

namespace zebo {

class PosMasterDto;
class TextInputWithSearchButton;

/// The orders (dingdan) tab of varnel mode: the bills of one table with their payments, and the way to a refund.
class SimphonyDingDanView : public CusPanel {
public:
    SimphonyDingDanView();

private:
    void showBills(const List<PosMasterDto> &bills);
    void search();
    void forgetBills();
    /// For the bill in that row of the list, whose place the warnings of the refund leave in sight.
    void openRefund(const PosMasterDto &bill, const QRect &row);

    TextInputWithSearchButton *const m_search;
    TouchList<Ref<PosMasterDto>> *const m_bills;
    Lifetime m_lastSearch;
};

} // namespace zebo
