/*
 * Lets the waiter pick dishes, by category or by search, into one batch, and ends the visit by
 * handing that batch over or dropping it. The cells, the badge and the total all read `m_batch`,
 * and `recount` brings them up to date after a change. Depending on the pick, `dealWithNum` also
 * opens an editor on the new or existing lines. Delayed work and answers are tied to `m_visit`,
 * which `startBatch` renews together with the batch.
 */
#include "view/canweitu/DianCaiView.h"

#include "base/Clock.h"
#include "record/entity/PosPluAll.h"
#include "ui/component/Alert.h"
#include "ui/component/TextInputs.h"
#include "ui/component/TotalNumLabel.h"
#include "ui/toolkit/Button.h"
#include "view/ScreenResult.h"
#include "view/canweitu/HaixianView.h"
#include "view/canweitu/LinshiView.h"
#include "view/canweitu/Navigation.h"
#include "view/canweitu/SiYouConddtlView.h"
#include "view/canweitu/WodeDianCaiView.h"
#include "view/canweitu/YidianView.h"

namespace zebo {

namespace {

constexpr milliseconds LoadDelay = 300ms;
constexpr int BarHeight = 80;
constexpr int BarMargin = 10;
constexpr QSize DoneButtonSize{130, 60};

} // namespace

// Both renderers keep the address of `m_batch`. It is declared before the lists, and a new visit
// assigns to it, so the pointers stay valid.
DianCaiView::DianCaiView()
    : CusPanel(u"点菜"_s, BackButton)
    , m_search(new TextInputWithSearchIcon(u"拼音首字母快速查询"_s))
    , m_categories(new CategoryList<PosSortAll>({&m_batch}))
    , m_items(new TouchList<Ref<PosPluAll>>(
          ItemRendererForDianCai{&m_batch, std::bind_front(&DianCaiView::dealWithNum, this)}))
    , m_count(new TotalNumLabel)
    , m_total(new Label({}, {.color = Theme::AttentionColor}))
{
    addRawChild(m_search);
    setContent(VBox{HBox{m_categories, m_items}, fixed(BarHeight, createBottomBar())});

    m_categories->onTap(this, [this](const Ref<PosSortAll> &category) {
        m_menu.open(*category);
        m_items->setItems(m_menu.nowPlu());
    });
    listen(m_search, &TextInput::changed, this, [this] { m_items->setItems(m_menu.search(m_search->text())); });
    // Clearing the field can set off the `changed` handler above, so the dishes of the open
    // category are set after it.
    listen(m_search, &TextInput::focusIn, this, [this] {
        m_search->clear();
        m_items->setItems(m_menu.nowPlu());
    });
    listen(m_count, &Control::clicked, this, &DianCaiView::showPicked);
}

Control *DianCaiView::createBottomBar()
{
    auto *done = new Button(u"选好了"_s);
    done->setFixedSize(DoneButtonSize);
    listen(done, &Control::clicked, this, &DianCaiView::handOver);

    // The gap at the left keeps the total clear of the badge, which is placed by hand below.
    Control *bar = HBox{gap(m_count->width()), grow(m_total), aligned(Qt::AlignVCenter, done), gap(BarMargin)}.toPanel(
        {Theme::FOOTER_BAR_BACKGROUND_COLOR, Theme::RowBorderColor});
    // The badge is higher than the bar, so no layout can hold it. Its picture keeps to the middle.
    m_count->setParent(bar);
    // The offset turns negative for a high badge: at a height of 100 it is (80 - 100) / 2 = -10,
    // which is 10 pixels over the bar at the top and 10 at the bottom.
    m_count->move(0, (BarHeight - m_count->height()) / 2);
    return bar;
}

void DianCaiView::initData()
{
    m_isLoaded = false;
    startBatch();
    // `startBatch` comes first because it renews `m_visit`, to which this delayed load is bound.
    Clock::after(LoadDelay, {m_visit, [this] { load(); }});
}

void DianCaiView::load()
{
    // Cleared before the rows are set, so that rows from the `changed` handler don't outlast the
    // load.
    m_search->clear();
    m_menu = OutletMenu(pcCode);
    m_categories->setCategories(m_menu.categories());
    m_items->setItems(m_menu.nowPlu());
    m_isLoaded = true;
}

void DianCaiView::startBatch()
{
    m_visit.renew();
    m_batch = PickBatch(accnt);
    recount();
}

void DianCaiView::recount()
{
    m_count->setText(m_batch.countText());
    m_total->setText(u"共计:"_s + m_batch.amountText());
    m_categories->update();
    m_items->update();
}

void DianCaiView::dealWithNum(const PosPluAll &item, const Decimal &value)
{
    if (!m_isLoaded)
        return;
    // The totals are refreshed before the switch, so they already show the pick while an editor is
    // open.
    const PickBatch::Pick pick = m_batch.dealWithNum(item, value);
    recount();
    switch (pick.kind) {
    case PickBatch::Pick::Counted:
        return;
    case PickBatch::Pick::Added:
        return offerOwnMethods(item, pick.line);
    case PickBatch::Pick::Seafood:
        return editSeafood(pick.line);
    // A new open item comes as one line with an empty list. Existing ones come as a null line with
    // all their lines, and `editOpenItem` tells the two cases apart by that null.
    case PickBatch::Pick::NewOpenItem:
        return editOpenItem(pick.line, {});
    case PickBatch::Pick::ModifyOpenItem:
        return editOpenItem({}, m_batch.linesOf(item));
    }
}

void DianCaiView::editSeafood(const Ref<PosOrder> &line)
{
    auto *editor = navigator()->pushView<HaixianView>();
    takeResult(editor, &HaixianView::refreshList, this, [this] {
        m_items->replaceItems(m_menu.nowPlu());
        recount();
    });
    editor->selItem = line;
    editor->initPage();
}

void DianCaiView::editOpenItem(const Ref<PosOrder> &newLine, const List<PosOrder> &linesToModify)
{
    auto *editor = navigator()->pushView<LinshiView>();
    takeResult(editor, &LinshiView::finished, this, &DianCaiView::recount);
    // These fields must be set at each opening and before `initPage`, which reads both modes and
    // puts them back to their defaults.
    editor->mianType = EditMode::Local;
    editor->isModify = !newLine;
    editor->selItem = newLine;
    editor->dataList = linesToModify;
    editor->initPage();
}

void DianCaiView::offerOwnMethods(const PosPluAll &item, const Ref<PosOrder> &line)
{
    // A dish without requirements of its own opens no editor; the pick is already counted.
    const List<PosConddtl> methods = requirementsNamed(item.condgp1());
    if (methods.isEmpty())
        return;
    auto *editor = navigator()->pushView<SiYouConddtlView>();
    editor->selItem = line;
    editor->ownerCondtlsArr = methods;
    editor->initPage();
}

void DianCaiView::showPicked()
{
    auto *picked = navigator()->pushView<YidianView>();
    picked->yidianList = m_batch.lines();
    picked->initPage();
}

void DianCaiView::handOver()
{
    // The batch is emptied in the callback alone, so the picks stay on the screen until the
    // hand-over calls back.
    m_batch.handOver(tableNo, {m_visit, [this] {
                                   startBatch();
                                   backToMyOrder();
                               }});
}

void DianCaiView::backButton_clickHandler()
{
    // Leaving drops the picks. With an empty batch this runs at once, otherwise after the waiter
    // has agreed.
    const Callback<> leave{m_visit, [this] {
                               startBatch();
                               popView<WodeDianCaiView>();
                           }};
    if (m_batch.lines().isEmpty())
        leave();
    else
        askYesNo(u"当前有未确认点菜,是否继续退出?"_s, leave);
}

} // namespace zebo
