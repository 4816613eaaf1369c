#pragma once

#include "ui/component/CusPanel.h"
#include "ui/toolkit/ButtonBar.h"
#include "workflow/ordering/TableRow.h"

namespace zebo {

class CodeRow;

/// The table map (canweitu): the tables of an outlet as tiles, under tabs for their states.
class CanWeiTuView : public CusPanel {
public:
    CanWeiTuView();

    /// The outlet and the table type that the map shows. The chooser sets them and calls `initData`.
    Text currentPcode;
    Text currentPc;
    Text currentTypeCocde;

    /// Reloads the map. The reply to an earlier request is dropped.
    void initData();

protected:
    void doButton_clickHandler() override;

private:
    void takeLogin();
    void takeOutlets(const List<CodeRow> &outlets);
    void getTheData();
    void tabChanged();
    void swipe(int offset);
    void open(const TableRow &table);

    IconButton *const m_user;
    ButtonBar *const m_tabs;
    TouchList<TableRow> *const m_tiles;
    QString m_currentSta;
    QStringList m_place; // The hotel and context to which the chosen outlet and type belong.
    Lifetime m_outletsRequest;
    Lifetime m_mapRequest;
};

} // namespace zebo
