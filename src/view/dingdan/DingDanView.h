#pragma once

#include "view/DayListView.h"
#include "workflow/ordering/DayLists.h"

namespace zebo {

/// The reservations (dingdan) of the business day that still wait for their guests.
class DingDanView : public DayListView<ReservationRow> {
public:
    DingDanView();

private:
    void getTheData() override;
    void open(const ReservationRow &row);

    Lifetime m_lookUp;
};

} // namespace zebo
