/*
 * Lays out a refund pop-up and passes the amount entered to a `Refund`, which reports back through
 * three callbacks. The caller sets the public fields first, because `initData()` copies them into
 * the listener. `confirm()` starts the refund, and both cancelling and the `finished` callback end
 * in `remove()`.
 */
#include "view/dingdan/SimphonyCheckOutRevoke.h"

#include "base/AlertTitles.h"
#include "record/entity/PosAccount.h"
#include "ui/component/Alert.h"
#include "ui/component/TextInputs.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Label.h"
#include "ui/toolkit/Layout.h"
#include "ui/toolkit/Stage.h"

namespace zebo {

namespace {

constexpr int NoteFontSize = 20;
const QString WarningTitle = AlertTitle::NoticeWithoutColon;

} // namespace

SimphonyCheckOutRevoke::SimphonyCheckOutRevoke()
    : m_refundable(new Label({}, {.color = Theme::AttentionColor}))
    , m_amount(new TextInputWithPrompt(u"退款金额"_s))
{
    auto *heading = new Label(u"交易退款"_s, {.size = Theme::LargeFontSize, .align = Qt::AlignCenter, .bold = true});
    auto *all = new Button(u"[全部退款]"_s);
    all->setSkin({});
    all->setTextStyle({.color = Theme::PrimaryColor, .underline = true});
    auto *attention = new Label(u"注意:"_s, {.size = NoteFontSize, .color = Theme::AttentionColor, .bold = true});
    auto *note = new Label(u"请先Simphony补账务操作后，再退款"_s, {.size = NoteFontSize});
    auto *ok = new Button(u"确定"_s);
    auto *cancel = new Button(u"取消"_s);
    cancel->setSkin({.background = Theme::SecondaryColor, .radius = ok->skin().radius});
    cancel->setTextStyle({});
    m_amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);

    setSkin({.background = Theme::DEFAULT_COLOR_WHITE, .radius = Theme::PopUpCornerRadius});
    VBox{
        margins(20, 10, 20, 15),
        fixed(45, heading),
        fixed(55, HBox{spacing(10), new Label(u"可退金额:"_s), grow(m_refundable), all}.toPanel()),
        fixed(Theme::FieldHeight, m_amount),
        grow(HBox{spacing(5), attention, grow(note)}),
        fixed(65, HBox{spacing(20), grow(ok), grow(cancel)}.toPanel()),
    }
        .attachTo(this);

    // Copies the label's text at the tap, so it fills in the credit that `initData()` has shown.
    listen(all, &Control::clicked, this, [this] { m_amount->setText(m_refundable->text()); });
    listen(ok, &Control::clicked, this, &SimphonyCheckOutRevoke::confirm);
    listen(cancel, &Control::clicked, this, &SimphonyCheckOutRevoke::remove);
}

void SimphonyCheckOutRevoke::initData()
{
    m_refundable->setText(posAccount->credit());
    // The pop-up is gone by the time that the outcome of a refund is in doubt, and the list stays as it was until the
    // waiter has read why.
    const auto warn = [view = paymentView, area = paymentArea](const Text &warning, const Callback<> &afterwards) {
        // Works from captured copies and not from `this`, which may be deleted by now. The
        // `QPointer` turns null if the payment's view has gone too.
        AlertForWarn::showClearOf(view, area, warning, WarningTitle, AlertWithIcon::OK, afterwards);
    };
    // `finished` is bound to this pop-up, as it removes it. `changed` is the caller's own callback
    // and is passed on unbound, so that it can still run after the pop-up has gone.
    m_refund.emplace(posAccount,
                     Refund::Listener{.warn = warn, .finished = {this, [this] { remove(); }}, .changed = callBackFunc});
}

void SimphonyCheckOutRevoke::confirm()
{
    // There is no refund to send until `initData()` has made one.
    if (m_refund)
        m_refund->send(m_amount->text());
}

void SimphonyCheckOutRevoke::remove()
{
    Stage::current().removePopUp(this);
    // Deletion waits for the event loop, because this runs inside a button's signal or a callback
    // of `m_refund`, which the pop-up owns. Deleting at once would destroy them while they are
    // still running.
    deleteLater();
}

} // namespace zebo
