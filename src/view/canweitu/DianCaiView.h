#pragma once

#include "ui/component/CusPanel.h"
#include "view/canweitu/MenuCells.h"
#include "workflow/ordering/BillContext.h"
#include "workflow/ordering/OutletMenu.h"
#include "workflow/ordering/PickBatch.h"

namespace zebo {

class TextInputWithSearchIcon;
class TotalNumLabel;

/// The menu (diancai: ordering), on which the waiter picks dishes for one bill.
class DianCaiView : public CusPanel, public BillContext {
public:
    DianCaiView();

    /// Begins a new batch for the bill at once, and loads the outlet's menu when the screen has slid in.
    void initData();

protected:
    void backButton_clickHandler() override;

private:
    Control *createBottomBar();
    void load();
    void startBatch();
    void recount();

    void dealWithNum(const PosPluAll &item, const Decimal &value);
    void editSeafood(const Ref<PosOrder> &line);
    void editOpenItem(const Ref<PosOrder> &newLine, const List<PosOrder> &linesToModify);
    void offerOwnMethods(const PosPluAll &item, const Ref<PosOrder> &line);
    void showPicked();
    void handOver();

    OutletMenu m_menu;
    PickBatch m_batch;
    Lifetime m_visit;
    bool m_isLoaded = false; // Until then the rows on show are those of the visit before.

    TextInputWithSearchIcon *m_search;
    CategoryList<PosSortAll> *m_categories;
    TouchList<Ref<PosPluAll>> *m_items;
    TotalNumLabel *m_count;
    Label *m_total;
};

} // namespace zebo
