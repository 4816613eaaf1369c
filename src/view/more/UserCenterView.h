#pragma once

#include "ui/component/CusPanel.h"
#include "ui/component/FormRows.h"

namespace zebo {

struct ShiftReport;

/// Who is logged in where, and that user's totals for the shift.
class UserCenterView : public CusPanel {
public:
    UserCenterView();

    /// Fills the screen for the present login. The totals are blank until the server has answered.
    void getTheDate();

private:
    void getResult(const std::optional<ShiftReport> &report);
    void showReport(const ShiftReport &report);

    ItemLable *const m_station = new ItemLable(u"站点"_s);
    ItemLable *const m_user = new ItemLable(u"工号"_s);
    ItemLable *const m_shift = new ItemLable(u"班别"_s);
    ItemLable *const m_opened = new ItemLable(u"开单"_s);
    ItemLable *const m_settled = new ItemLable(u"已结"_s);
    ItemLable *const m_unsettled = new ItemLable(u"未结"_s);
    ItemLable *const m_consumed = new ItemLable(u"消费"_s);
    ItemLable *const m_paid = new ItemLable(u"付款"_s);
    Lifetime m_request;
};

} // namespace zebo
