/*
 * Shows a bill's key data in two lines of fixed height, with the values kept apart from their
 * captions. `showBill` and `clear` write the same four fields, so no value of an earlier bill
 * stays behind. The captions for number and total are set once in the constructor and touched by
 * neither.
 */
#include "view/canweitu/BillHeaderStrip.h"

#include "ui/component/IconButton.h"
#include "ui/theme/AssetsBitmapData.h"
#include "ui/toolkit/Label.h"
#include "ui/toolkit/Layout.h"
#include "workflow/ordering/BillLines.h"

namespace zebo {

namespace {

constexpr int LineHeight = 46;
constexpr int Margin = 16;
constexpr int Padding = 6;
constexpr int Gap = 10;

} // namespace

BillHeaderStrip::BillHeaderStrip()
    : m_outlet(new IconButton({}, AssetsBitmapData::weiZhiIcon))
    , m_table(new Label({}, {.color = Theme::DEFAULT_COLOR_BLACK, .bold = true}))
    , m_accnt(new Label)
    , m_total(new Label({}, {.color = Theme::AttentionColor, .bold = true}))
{
    setSkin({.background = Theme::BUTTON_BAR_BACKGROUND_COLOR, .border = Theme::RowBorderColor});
    // Two lines of 46 and the padding of 6 above and below make 2 * (46 + 6) = 104.
    setFixedHeight(2 * (LineHeight + Padding));
    VBox{
        margins(Margin, Padding, Margin, Padding),
        grow(HBox{spacing(Gap), m_outlet, m_table, stretch()}),
        grow(HBox{spacing(Gap), new IconButton(u"单号"_s, AssetsBitmapData::userIcon), m_accnt, stretch(),
                  new IconButton(u"合计"_s, AssetsBitmapData::moneyIcon), m_total}),
    }
        .attachTo(this);
}

// The total is worked out from the lines at the time of the call, so a later change to them shows
// only after another call.
void BillHeaderStrip::showBill(const BillContext &bill, const OrderLines &lines)
{
    m_outlet->setLabel(bill.pcCodeDesc);
    m_table->setText(bill.tableNo);
    m_accnt->setText(bill.accnt);
    m_total->setText(totalText(lines));
}

void BillHeaderStrip::clear()
{
    m_outlet->setLabel({});
    for (Label *label : {m_table, m_accnt, m_total})
        label->setText({});
}

} // namespace zebo
