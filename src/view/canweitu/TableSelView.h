#pragma once

#include "ui/component/CusPanel.h"
#include "ui/toolkit/TouchList.h"
#include "workflow/ordering/TableRow.h"

namespace zebo {

/// The chooser of the real table to which the lines of a temporary table move. They stay on the device until the
/// server has them.
class TableSelView : public CusPanel {
public:
    TableSelView();

    /// The temporary bill number.
    Text accnt;

    /// Lists the tables of every outlet.
    void initDate();

private:
    void choose(const TableRow &table);
    void confirm(const QString &question, const std::function<void()> &send);
    void openAndMoveTo(const TableRow &table);
    void moveTo(const TableRow &table);
    void showOrder(const BillContext &bill);

    TouchList<TableRow> *const m_tables;
    Lifetime m_visit;
};

} // namespace zebo
