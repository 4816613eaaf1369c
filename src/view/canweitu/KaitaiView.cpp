/*
 * Runs one form for two tasks, chosen by `isEdit`. The opener sets the public fields and calls
 * `initData`; `confirm` then checks the right and the entries. An edit is saved to the head and
 * returns to the my-order screen, while a new table goes through `open` and `savePosMaster` to its
 * bill. Both ways end in `clearForm`, which puts the screen back to opening a table.
 */
#include "view/canweitu/KaitaiView.h"

#include "base/AlertTitles.h"
#include "record/entity/PosMaster.h"
#include "session/UserManager.h"
#include "ui/component/Alert.h"
#include "ui/component/FormRows.h"
#include "view/Refusal.h"
#include "view/Rights.h"
#include "view/ScreenResult.h"
#include "view/canweitu/KaitaiChoosers.h"
#include "view/canweitu/Navigation.h"
#include "workflow/ordering/BillHead.h"
#include "workflow/ordering/OpenTable.h"

namespace zebo {

namespace {

constexpr int ActionGap = 20;
const QString NoticeTitle = AlertTitle::Notice;
// A new table starts with one guest, no waiter and no statistics code.
const HeadForm BlankForm{.guests = u"1"_s};

} // namespace

KaitaiView::KaitaiView()
    : CusPanel({}, BackButton)
    , posMaster(make<PosMaster>())
    , m_table(new ItemLable(u"桌号:"_s))
    , m_guests(new ItemTextInput(u"人数:"_s))
    , m_waiters(ItemLable::link(u"服务员:"_s))
    , m_statisticsCode(ItemLable::link(u"统计码:"_s))
    , m_action(ItemLable::button({}))
{
    setContent(VBox{m_table, m_guests, m_waiters, m_statisticsCode, gap(ActionGap), m_action});
    listen(m_waiters, &Control::clicked, this,
           [this] { choose<KaitaiWaiterView>(m_waiters, &KaitaiWaiterView::chooseEmpids); });
    listen(m_statisticsCode, &Control::clicked, this,
           [this] { choose<KaitaiStaticView>(m_statisticsCode, &KaitaiStaticView::chooseStatic); });
    listen(m_action, &Control::clicked, this, &KaitaiView::confirm);
}

void KaitaiView::initData()
{
    m_visit.renew();
    setTitle(isEdit ? "修  改" : "开  台");
    m_action->setText(isEdit ? "保   存" : "开   台");
    if (isEdit) {
        // Values that the head lacks are shown as empty text.
        fillForm(posMaster->tableno(),
                 {posMaster->gsts().orEmpty(), posMaster->empid().orEmpty(), posMaster->type3().orEmpty()});
    } else {
        fillForm(tableNo, BlankForm);
    }
    // Asked once for each visit, and used when the waiter confirms.
    m_needsStatisticsCode = isStatisticsCodeRequired();
    m_guests->setFocus();
}

void KaitaiView::savePosMaster(const Ref<PosMaster> &head)
{
    // The form is cleared only when the opening goes on, so that the waiter can correct a refused
    // entry.
    const auto showBill = [this](const BillContext &bill) {
        clearForm();
        openMyOrder(bill);
    };
    // The statistics code travels beside the head, which `open` fills with guests and waiters
    // only. It is read from the form now, before `showBill` can clear it.
    openAndHandOver(head, {.table = {.tableNo = tableNo, .pcCode = pccode, .pcCodeDesc = pcCodeDesc},
                           .pcid = UserManager::getWorkStationId(),
                           .statisticsCode = m_statisticsCode->text(),
                           .visit = m_visit,
                           .goOn = {m_visit, showBill},
                           .tell = [](const Text &message) { AlertForWarn::show(message, AlertTitle::Hint); }});
}

template <class Chooser, class Signal>
void KaitaiView::choose(ItemLable *row, Signal chosen)
{
    // The row serves as both input and output: its text marks the codes chosen before, and the
    // result replaces that text. `selIds` must be set before `initData`, which marks the rows by
    // it.
    auto *chooser = navigator()->pushView<Chooser>();
    takeResult(chooser, chosen, row, [row](const QueryViewEvent &event) { row->setText(event.descript); });
    chooser->selIds = row->text();
    chooser->initData();
}

void KaitaiView::fillForm(const Text &table, const HeadForm &form)
{
    m_table->setText(table);
    m_guests->setText(form.guests);
    m_waiters->setText(form.waiters);
    m_statisticsCode->setText(form.statisticsCode);
}

void KaitaiView::clearForm()
{
    isEdit = false;
    // A fresh head takes the place of the opener's, so this screen doesn't hold on to an edited
    // bill.
    posMaster = make<PosMaster>();
    fillForm({}, BlankForm);
}

void KaitaiView::confirm()
{
    // The right is checked first, so a waiter without it gets no warning about the entries.
    if (!requireRight(RightCode::Create))
        return;
    // A copy of the entries, which stays as it is while the form is cleared or a question is open.
    const HeadForm form{m_guests->text(), m_waiters->text(), m_statisticsCode->text()};
    if (refuses(form.refusal(m_needsStatisticsCode), NoticeTitle))
        return;
    if (isEdit) {
        // Saving comes before `clearForm`, which replaces `posMaster`.
        saveEditedHead(posMaster, form);
        clearForm();
        backToMyOrder();
    } else if (form.guests == u"0") {
        // A table without guests is allowed, but only after the waiter agrees. The answer is tied
        // to this visit.
        askOkCancel(u"输入的人数为0，确定创建订单？"_s, NoticeTitle, {m_visit, [this, form] { open(form); }});
    } else {
        open(form);
    }
}

void KaitaiView::open(const HeadForm &form)
{
    const Ref<PosMaster> head = newBillHead(pccode, m_table->text());
    head->set_gsts(form.guests);
    head->set_empid(form.waiters);
    savePosMaster(head);
}

} // namespace zebo
