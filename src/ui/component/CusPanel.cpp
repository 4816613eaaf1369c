/*
 * Keeps a title bar above a scrolling body and places the children by hand in `layOut`. The
 * setters for the buttons store a value and request a commit pass, in which `commitProperties`
 * writes labels and visibility and lays out again, as label lengths decide widths. Title and title
 * height take effect at once. `event` repeats the layout when the panel's size or a child's size
 * hint changes.
 */
#include "ui/component/CusPanel.h"

#include "ui/component/IconButton.h"
#include "ui/theme/AssetsBitmapData.h"
#include "ui/toolkit/Label.h"
#include "ui/toolkit/ScrollView.h"

#include <QEvent>
#include <QPainter>

namespace zebo {

namespace {

constexpr int StatusBarHeight = 40;
constexpr int LeastButtonWidth = 120;
constexpr int ButtonPadding = 10;

} // namespace

CusPanel::CusPanel(const QString &title, Buttons buttons)
    : m_backButtonVisible(buttons & BackButton)
    , m_doButtonVisible(buttons & DoButton)
{
    // Must come first: the next two calls use the label and buttons made here. The commit is
    // called directly, so a new panel has its buttons right without waiting for a pass.
    createHeader();
    setTitle(title);
    commitProperties();
}

QString CusPanel::title() const
{
    return m_titleLabel->text();
}

void CusPanel::setTitle(const Text &title)
{
    m_titleLabel->setText(title);
}

void CusPanel::setTitleHeight(int height)
{
    m_titleHeight = height;
    layOut();
    update();
}

void CusPanel::setBackButtonVisible(bool visible)
{
    m_backButtonVisible = visible;
    m_commit.request();
}

void CusPanel::setDoButtonVisible(bool visible)
{
    m_doButtonVisible = visible;
    m_commit.request();
}

void CusPanel::setBackButtonLabel(const QString &label)
{
    m_backButtonLabel = label;
    m_commit.request();
}

void CusPanel::setDobButtonLabel(const Text &label)
{
    m_dobButtonLabel = label.orEmpty();
    m_commit.request();
}

void CusPanel::setContent(const Box &content)
{
    Q_ASSERT(!m_body);
    m_body = new ScrollView(content.toPanel(), this);
    // A child added to a parent already on screen stays hidden until it is shown.
    m_body->show();
    layOut();
}

void CusPanel::addRawChild(QWidget *widget, HeaderPlace place)
{
    widget->setParent(this);
    widget->show();
    m_rawChildren.append({widget, place});
    layOut();
}

QWidget *CusPanel::popView(Direction direction)
{
    return navigator() ? navigator()->popView(direction) : nullptr;
}

bool CusPanel::event(QEvent *event)
{
    // A child that changes its size hint causes a layout request only while its parent is visible,
    // so `Show` catches up with changes made before.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
        layOut();
    return Control::event(event);
}

void CusPanel::paintSkin(QPainter &painter)
{
    painter.fillRect(0, 0, width(), m_titleHeight, Theme::PrimaryColor);
    painter.fillRect(0, m_titleHeight, width(), contentHeight(), Theme::BodyColor);
}

void CusPanel::createHeader()
{
    m_titleLabel = new Label({}, {Theme::LargeFontSize, Theme::DEFAULT_COLOR_WHITE, Qt::AlignCenter, true});
    m_titleLabel->setParent(this);
    m_backButton = addHeaderButton(AssetsBitmapData::leftArrowIcon);
    m_doButton = addHeaderButton({});
    // The handlers are virtual, so a screen's override is reached through these pointers.
    listen(m_backButton, &Control::clicked, this, &CusPanel::backButton_clickHandler);
    listen(m_doButton, &Control::clicked, this, &CusPanel::doButton_clickHandler);
}

IconButton *CusPanel::addHeaderButton(const QPixmap &icon)
{
    auto *button = new IconButton({}, icon);
    button->setParent(this);
    button->setTextStyle({.color = Theme::DEFAULT_COLOR_WHITE});
    button->setContentsMargins(ButtonPadding, 0, ButtonPadding, 0);
    return button;
}

void CusPanel::commitProperties()
{
    m_backButton->setLabel(m_backButtonLabel);
    m_backButton->setHidden(!m_backButtonVisible);
    m_doButton->setLabel(m_dobButtonLabel);
    m_doButton->setHidden(!m_doButtonVisible);
    layOut();
}

void CusPanel::layOut()
{
    const int barHeight = m_titleHeight - StatusBarHeight;
    // A long name at either end shrinks before it runs into the title.
    const int widest = (width() - m_titleLabel->sizeHint().width()) / 2 - ButtonPadding;
    // At width 800 with a title 200 wide, `widest` is 290: a label needing 350 gets 290, one
    // needing 50 gets 120. The least width wins even where `widest` is smaller.
    const auto widthFor = [widest](const QWidget *widget) {
        return std::max(LeastButtonWidth, std::min(widget->sizeHint().width(), widest));
    };
    // The title spans the whole bar, so it is centred on the screen and not between buttons of
    // unequal width.
    m_titleLabel->setGeometry(0, StatusBarHeight, width(), barHeight);
    m_backButton->setGeometry(0, StatusBarHeight, widthFor(m_backButton), barHeight);
    m_doButton->setGeometry(width() - widthFor(m_doButton), StatusBarHeight, widthFor(m_doButton), barHeight);

    // Comes after the buttons, whose new positions bound the middle place; hidden buttons count
    // too.
    const int fieldTop = StatusBarHeight + (barHeight - Theme::FieldHeight) / 2;
    for (const auto &[widget, place] : std::as_const(m_rawChildren)) {
        if (place == HeaderPlace::Left)
            widget->setGeometry(ButtonPadding, fieldTop, widthFor(widget), Theme::FieldHeight);
        else
            widget->setGeometry(m_backButton->width(), fieldTop, m_doButton->x() - m_backButton->width(),
                                Theme::FieldHeight);
    }
    // The constructor already lays out, before `setContent` has made a body.
    if (m_body)
        m_body->setGeometry(0, m_titleHeight, contentWidth(), contentHeight());
}

} // namespace zebo
