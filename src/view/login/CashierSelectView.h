#pragma once

#include "record/Wire.h"
#include "ui/component/CusPanel.h"
#include "ui/toolkit/TouchList.h"

namespace zebo {

class CodeRow;

/// The shift ("cashier") chooser, the last step of a login: a tap on a shift leads to the home screen.
class CashierSelectView : public CusPanel {
public:
    CashierSelectView();

    /// Fetches the shifts and opens the chooser with them. The toast closes, whether they come or not; without any
    /// shift to choose, the login ends at the login screen.
    static void handOff();

    /// Shows the shifts, with none selected.
    void setDataProvider(const List<CodeRow> &shifts) { m_shifts->setItems(shifts); }

private:
    TouchList<Ref<CodeRow>> *const m_shifts;
};

} // namespace zebo
