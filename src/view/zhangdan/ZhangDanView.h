#pragma once

#include "view/DayListView.h"
#include "workflow/ordering/DayLists.h"

namespace zebo {

class ButtonBar;

/// The bills (zhangdan) of the business day, under tabs for their states.
class ZhangDanView : public DayListView<BillRow> {
public:
    ZhangDanView();

private:
    void getTheData() override;

    ButtonBar *const m_tabs;
};

} // namespace zebo
