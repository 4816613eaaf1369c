#pragma once

#include "record/Wire.h"
#include "ui/component/CusPanel.h"
#include "ui/component/FormRows.h"

namespace zebo {

class PosRes;

/// One reservation (dingdan), which the waiter registers here when its guests arrive.
class DingdanInfoView : public CusPanel {
public:
    DingdanInfoView();

    /// Shows the screen for a reservation. None is one that the server no longer has, and the waiter is told
    /// `notFound` in its place. `resInfoEvent` runs after each answer to its registration, be that a bill or a refusal.
    static void open(const Ref<PosRes> &reservation, const Text &notFound, const Callback<> &resInfoEvent = {});

    Ref<PosRes> posRes;

    /// Fills the rows from `posRes`.
    void initData();

private:
    void askToRegister();
    void registerReservation();

    ItemLable *const m_accnt = new ItemLable(u"单号"_s);
    ItemLable *const m_name = new ItemLable(u"预订名称"_s);
    ItemLable *const m_shift = new ItemLable(u"班别"_s);
    ItemLable *const m_date = new ItemLable(u"日期"_s);
    ItemLable *const m_table = new ItemLable(u"桌号"_s);
    ItemLable *const m_phone = new ItemLable(u"电话"_s);
    ItemLable *const m_remark = new ItemLable(u"备注信息"_s);
    ItemLable *const m_salesperson = new ItemLable(u"销售员"_s);
    Callback<> m_resInfoEvent;
};

} // namespace zebo
