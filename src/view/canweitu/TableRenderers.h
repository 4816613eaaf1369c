#pragma once

#include "ui/toolkit/Cell.h"
#include "workflow/ordering/TableRow.h"

#include <QPixmap>

namespace zebo {

/// A tile of the table map. Its accessible name is the table's number and name.
class ItemRendererForTable {
public:
    static constexpr int Height = 150;
    static constexpr int Columns = 4;

    ItemRendererForTable();

    void operator()(Cell &cell, const TableRow &table) const;

private:
    QPixmap m_redTableIcon;
};

/// A row of the table chooser: running number, table number and state.
struct ItemRendererForTableList {
    void operator()(Cell &cell, const TableRow &table) const;
};

} // namespace zebo
