/*
 * Fills two single-choice lists, outlets and table types, and hands the chosen pair to the table
 * map. `initData` waits for a short pause and then loads what is missing, with the requests bound
 * to `m_requests`. A change in either list leads to `choose`, which reads both.
 */
#include "view/canweitu/CanTingSelectView.h"

#include "base/Clock.h"
#include "remote/facade/PosTableFacade.h"
#include "session/AppUtil.h"
#include "ui/renderer/ChoiceRows.h"
#include "view/canweitu/CanWeiTuView.h"
#include "workflow/config/LoadConfig.h"

namespace zebo {

namespace {

constexpr milliseconds LoadPause = 300ms;

// Puts a row with `AllCodes` in front. Being first, it is also the row that `fill` selects when
// the wanted code is not found.
List<CodeRow> afterAll(List<CodeRow> rows)
{
    rows.prepend(make<CodeRow>());
    rows.first()->set_code(AllCodes);
    rows.first()->set_descript("所有");
    return rows;
}

/// The row of the code is selected, or else the first.
void fill(TouchList<Ref<CodeRow>> &list, const List<CodeRow> &rows, const Text &code)
{
    const auto row = std::ranges::find(rows, code, &CodeRow::code);
    list.setItems(rows);
    // The index is the distance from the start: in rows A, B, C the code C gives 2 and an unknown
    // code 0.
    list.setSelectedIndex(row == rows.end() ? 0 : int(row - rows.begin()));
}

} // namespace

CanTingSelectView::CanTingSelectView()
    : CusPanel(u"选择餐厅&桌号类型"_s, BackButton)
    , m_outlets(new CodeList(ItemRendererWithSelectedIcon(), {SelectionMode::Single}))
    , m_types(new CodeList(ItemRendererWithSelectedIcon(), {SelectionMode::Single}))
{
    setContent(HBox{grow(m_outlets), grow(m_types)});
    for (CodeList *list : {m_outlets, m_types}) {
        listen(list, &ListView::changed, this, &CanTingSelectView::choose);
        AppUtil::onNewLogin({list, [list] { list->setItems({}); }});
    }
    AppUtil::onNewLogin({this, [this] { m_requests.renew(); }});
}

void CanTingSelectView::initData(const Text &pcode, const Text &typeCode)
{
    const auto load = [this, pcode, typeCode] {
        // A list that has rows keeps them and its selection, so the code passed in counts only for
        // an empty one.
        if (m_outlets->count() == 0)
            loadOutlets(pcode);
        if (m_types->count() == 0)
            loadTypes(typeCode);
    };
    // Drops the load of an earlier call, so two calls within the pause load once, with the codes
    // of the later one.
    m_requests.renew();
    Clock::after(LoadPause, {m_requests, load});
}

void CanTingSelectView::loadOutlets(const Text &pcode)
{
    const auto show = [this, pcode](const List<CodeRow> &outlets) {
        fill(*m_outlets, LoadConfig::isVarnel() ? outlets : afterAll(outlets), pcode);
    };
    PosTableFacade::getPosPccode({m_requests, show});
}

void CanTingSelectView::loadTypes(const Text &typeCode)
{
    const auto show = [this, typeCode](const List<CodeRow> &types) { fill(*m_types, afterAll(types), typeCode); };
    // The varnel context asks the server for no types: its list holds just the row for all of
    // them.
    if (LoadConfig::isVarnel())
        show({});
    else
        PosTableFacade::getTableType({m_requests, show});
}

void CanTingSelectView::choose()
{
    const auto outlet = m_outlets->selectedItem();
    const auto type = m_types->selectedItem();
    // While one list is still loading it has no selection, and a tap in the other leads nowhere
    // yet.
    if (!outlet || !type)
        return;
    auto *map = navigator()->pushView<CanWeiTuView>(Direction::Left, true);
    map->currentPcode = (*outlet)->code();
    map->currentPc = (*outlet)->descript();
    map->currentTypeCocde = (*type)->code();
    // Comes last, because the map loads with the codes set above.
    map->initData();
}

} // namespace zebo
