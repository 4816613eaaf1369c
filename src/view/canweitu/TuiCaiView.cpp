/*
 * Returns a sent dish as soon as a reason is selected; there is no confirm button.
 * LoadConfig::isVarnel() is asked at that moment and picks one of two roads, which check and send
 * the return differently but both end in backToMyOrder(). The reasons are loaded apart from
 * initPage(), which only resets the screen for the line in selItem.
 */
#include "view/canweitu/TuiCaiView.h"

#include "base/AlertTitles.h"
#include "base/Clock.h"
#include "record/entity/CodeBase.h"
#include "record/entity/PosMaster.h"
#include "remote/facade/PosPluFacade.h"
#include "session/AppUtil.h"
#include "store/PosIpUtil.h"
#include "store/UserPosAuthUtil.h"
#include "ui/component/Alert.h"
#include "ui/component/FormRows.h"
#include "ui/renderer/ChoiceRows.h"
#include "view/Refusal.h"
#include "view/Rights.h"
#include "view/canweitu/Navigation.h"
#include "workflow/config/LoadConfig.h"
#include "workflow/ordering/LineOperations.h"

namespace zebo {

namespace {

constexpr milliseconds LoadDelay = 300ms;

} // namespace

TuiCaiView::TuiCaiView()
    : LineScreen(u"退菜操作"_s)
    , m_quantity(new ItemTextInput(u"数量"_s, Qt::AlignCenter))
    , m_reasons(new TouchList<Ref<CodeBase>>(ItemRendererWithSelectedIcon(), {SelectionMode::Single}))
{
    setContent(VBox{spacing(RowGap), m_quantity, m_reasons});
    m_reasons->onSelect(this, [this](const Ref<CodeBase> &reason) {
        if (LoadConfig::isVarnel())
            returnInVarnel(*reason);
        else
            returnInStandard(*reason);
    });

    // One callback serves both triggers: shortly after construction, and again at a new login.
    const Callback<> load{this, [this] { loadReasons(); }};
    Clock::after(LoadDelay, load);
    AppUtil::onNewLogin(load);
}

void TuiCaiView::initPage()
{
    // Drops a question left from the last opening, since a late yes would act on the line that
    // selItem holds now.
    m_opening.renew();
    m_quantity->setText(selItem.number());
    m_quantity->setFocus();
    // No row may start out chosen, because choosing is what starts a return.
    m_reasons->clearSelection();
}

void TuiCaiView::loadReasons()
{
    m_reasons->setItems(orEmpty(PosIpUtil::getCodeBaseByParentCode("pos_return_reason")));
}

void TuiCaiView::returnInStandard(const CodeBase &reason)
{
    if (!requireRight(RightCode::Delete))
        return;
    // The code is copied, as the answer comes later and the list may have been reloaded by then.
    // The line and the quantity are read only when the answer is yes.
    const auto send = [this, code = reason.code()] {
        PosPluFacade::updateCanclePlu(posMatser, tableNo, selItem.type(), selItem.id(), code, m_quantity->text(),
                                      [] { backToMyOrder(); });
    };
    askYesNo(u"是否确认退菜?"_s, {m_opening, send});
}

void TuiCaiView::returnInVarnel(const CodeBase &reason)
{
    // Takes the quantity as it stands now, so the refusal check and the sending use the same
    // figures.
    const VarnelReturn dish{bill(), selItem.detail(), m_quantity->text(), reason.descript()};
    if (refuses(dish.refusal(), AlertTitle::Notice))
        return;
    const auto billNotOpen = [this](const QString &message) {
        loadReasons();
        AlertForWarn::show(message);
    };
    dish.send({.returned = [] { backToMyOrder(); },
               .billNotOpen = {this, billNotOpen},
               .failed = [](const QString &message) { AlertForWarn::show(message, AlertTitle::Hint); }});
}

} // namespace zebo
