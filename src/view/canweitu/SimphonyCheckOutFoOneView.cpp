/*
 * Finds guests by the typed text and posts the bill to the selected one. The opener calls
 * setBill() and then initData(), which empties the screen and begins the checkout. Each search
 * fills the list from its reply, and the confirm button hands the guest selected at that moment to
 * the checkout. m_lastSearch ties a reply to the search it belongs to.
 */
#include "view/canweitu/SimphonyCheckOutFoOneView.h"

#include "base/StringUtils.h"
#include "ui/component/TextInputs.h"
#include "ui/renderer/ChoiceRows.h"
#include "ui/renderer/TitledValue.h"
#include "ui/theme/AssetsBitmapData.h"
#include "ui/toolkit/Button.h"

namespace zebo {

namespace {

constexpr int GuestRowHeight = 180;
constexpr int LineHeight = 33;
constexpr int Margin = 15;
constexpr int Dash = 5;
constexpr int ConfirmWidth = 120;

void drawDashedLine(Cell &cell, int y)
{
    // Dashes and gaps are equally long: with Dash at 5 they start at x = 0, 10, 20 and so on.
    for (int x = 0; x < cell.width(); x += 2 * Dash)
        cell.fill({x, y, Dash, 1}, Theme::DEFAULT_COLOR_GRAY);
}

/// The row of a guest of the front office (FO).
void SimphonyFoInfoItemRenderer(Cell &cell, const FoGuest &guest)
{
    const QPixmap &mark = AssetsBitmapData::selectedIcon3;
    const QColor color = cell.isSelected() ? Theme::PrimaryColor : QColor();
    // Leaves room for the mark even in unselected rows, so the text does not shift on selection.
    const int width = cell.width() - 2 * Margin - Style::sizeOf(mark).width();
    const auto line = [&](int index) { return QRect(Margin, 4 + index * LineHeight, width, LineHeight); };
    // line(4) starts at 4 + 4 * 33 = 136, so the divider is at 138, and a row of 180 leaves 42 for
    // the last line.
    const int divider = line(4).top() + 2;
    const QRect lastLeft(Margin, divider, cell.width() / 2 - Margin, cell.height() - divider);

    drawRowSkin(cell);
    drawTitledValue(cell, line(0), u"宾客账户:"_s, guest.guestNum, color);
    drawTitledValue(cell, line(1), u"宾客姓名:"_s, guest.guestName, color);
    drawTitledValue(cell, line(2), u"VIP 状 态:"_s, guest.guestVIPStatus, color);
    drawTitledValue(cell, line(3), u"可用额度:"_s, guest.creditLimit, color);
    drawDashedLine(cell, divider);
    drawTitledValue(cell, lastLeft, u"PMS付款:"_s, guest.payMethod, color);
    // The label asks whether posting is allowed while the field says it is not, hence the swapped
    // words. This half starts 7 pixels right of the middle.
    drawTitledValue(cell, lastLeft.translated(lastLeft.width() + 7, 0), u"可否挂账:"_s, guest.noPost ? "否" : "是",
                    color);
    if (cell.isSelected())
        drawRowEndIcon(cell, mark);
    cell.setChecked(cell.isSelected());
}

} // namespace

SimphonyCheckOutFoOneView::SimphonyCheckOutFoOneView()
    : CheckoutScreen(u"转前台"_s, CheckoutSummary::BillNumber::All)
    , m_search(new TextInputWithSearchButton(u"请输入查询信息"_s))
    , m_guests(new TouchList<FoGuest>(SimphonyFoInfoItemRenderer, {SelectionMode::Single, GuestRowHeight}))
{
    auto *confirm = new Button(u"确定"_s);
    m_search->setFixedHeight(Theme::FieldHeight);
    confirm->setFixedHeight(Theme::FieldHeight);
    setContent(VBox{
        summary(),
        HBox{margins(Margin, Margin, Margin, Margin), spacing(Margin), grow(m_search), fixed(ConfirmWidth, confirm)},
        m_guests,
    });
    listen(m_search, &TextInputWithSearchButton::searchButtonClick, this, &SimphonyCheckOutFoOneView::search);
    listen(confirm, &Control::clicked, this, [this] { checkout().postToRoom(m_guests->selectedItem()); });
}

void SimphonyCheckOutFoOneView::initData()
{
    // Comes first, so that a late reply from the last visit cannot refill the list.
    m_lastSearch.renew();
    m_guests->setItems({});
    m_search->setText({});
    beginCheckout();
}

void SimphonyCheckOutFoOneView::search()
{
    if (!StringUtils::isNotEmpty(m_search->text()))
        return warn("请输入查询内容");
    // Drops the reply to an earlier search, which could otherwise arrive late and replace newer
    // results. Empty input returns before this and leaves a running search valid.
    m_lastSearch.renew();
    findGuests(m_search->text(), {m_lastSearch, [this](const QList<FoGuest> &found) { m_guests->setItems(found); }});
}

} // namespace zebo
