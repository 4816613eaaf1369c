#pragma once

#include "ui/component/CusPanel.h"
#include "ui/toolkit/TouchList.h"
#include "workflow/ordering/BillContext.h"
#include "workflow/ordering/OrderLine.h"

namespace zebo {

class BillHeaderStrip;
class PosMasterDto;

/// The lines and the total of one bill (zhangdan) of the list. It changes nothing.
class ZhangDanInfoView : public CusPanel, public BillContext {
public:
    ZhangDanInfoView();

    /// Blanks the screen, and reads the bill that was just set once the slide is over.
    void initPage();
    /// Reads it at once. The reply to an earlier request is dropped.
    void getMaster();

private:
    void showBill(const Ref<PosMasterDto> &posMasterDto);

    BillHeaderStrip *const m_header;
    TouchList<OrderLine> *const m_lines;
    Lifetime m_request;
};

} // namespace zebo
