#pragma once

#include "ui/component/CusPanel.h"
#include "ui/toolkit/TouchList.h"
#include "workflow/ordering/BillContext.h"
#include "workflow/ordering/OrderLine.h"

namespace zebo {

/// The lines picked so far (yidian: already ordered). A tap on one sets its cooking requirements and note.
class YidianView : public CusPanel, public BillContext {
public:
    YidianView();

    void initPage();

    List<PosOrder> yidianList; ///< The batch's own lines, which are changed in place.

private:
    void editCooking(const OrderLine &line);

    TouchList<OrderLine> *m_lines;
};

} // namespace zebo
