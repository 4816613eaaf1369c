/*
 * Lays out and paints form rows: a title and icons that the base draws itself, and a value in the
 * space they leave. Setters store their value and then call `layOut`, which in the base only
 * repaints; the two input rows override it to hand title, style and rectangle to their child
 * widget. A text given to `setText` waits for the commit pass, which passes it to the concrete
 * row's `showText`.
 */
#include "ui/component/FormRows.h"

#include "ui/component/TextInputs.h"
#include "ui/theme/AssetsBitmapData.h"

namespace zebo {

namespace {

constexpr int TextAreaRowHeight = 140;
constexpr int Margin = 10;
constexpr int Gap = 5;

} // namespace

ItemBase::ItemBase(const QString &title)
    : m_title(title)
{
    setFixedHeight(Theme::RowHeight);
    setSkin({Theme::DEFAULT_COLOR_WHITE, Theme::RowBorderColor});
}

void ItemBase::setTitle(const Text &title)
{
    m_title = title.orEmpty();
    layOut();
}

void ItemBase::setTitleColor(const QColor &color)
{
    m_titleStyle.color = color;
    update();
}

void ItemBase::setTitleIcon(const QPixmap &icon)
{
    m_titleIcon = icon;
    layOut();
}

void ItemBase::setNavigatorIcon(const QPixmap &icon)
{
    m_navigatorIcon = icon;
    layOut();
}

QSize ItemBase::sizeHint() const
{
    // `setFixedHeight` also sets the minimum height, so the text area row reports its 140 here
    // without an override.
    return {Theme::RowHeight, minimumHeight()};
}

QRect ItemBase::valueRect() const
{
    // For a title 60 wide without icons, the value starts at 10 + 60 + 5 = 75 and ends 5 before
    // the right edge. A navigator icon 20 wide moves that end to 30 before the edge.
    const int left = titleRect().x() + titleRect().width() + Gap;
    const int right = m_navigatorIcon.isNull() ? Gap : Style::sizeOf(m_navigatorIcon).width() + Margin;
    return rect().adjusted(left, 1, -right, -1);
}

void ItemBase::paintSkin(QPainter &painter)
{
    Control::paintSkin(painter);
    Style::drawPicture(painter, rect().adjusted(Margin, 0, 0, 0), m_titleIcon, Qt::AlignLeft);
    Style::drawPicture(painter, rect().adjusted(0, 0, -Gap, 0), m_navigatorIcon, Qt::AlignRight);
}

void ItemBase::paint(QPainter &painter)
{
    Style::drawText(painter, titleRect(), m_title, m_titleStyle);
}

void ItemBase::resizeEvent(QResizeEvent *)
{
    layOut();
}

QRect ItemBase::titleRect() const
{
    // The icon has a margin on both sides: one 24 wide puts the title at 24 + 20 = 44.
    const int left = m_titleIcon.isNull() ? Margin : Style::sizeOf(m_titleIcon).width() + 2 * Margin;
    return {left, 0, m_titleStyle.widthOf(m_title), height()};
}

ValueRow::ValueRow(const QString &title, Qt::Alignment align)
    : ItemBase(title)
    , m_style{.align = align}
{
}

void ValueRow::setText(const Text &text)
{
    // A second call before the pass overwrites the first, so the last text wins.
    m_pendingText = text.orEmpty();
    m_commit.request();
}

void ValueRow::setTextAlign(Qt::Alignment align)
{
    m_style.align = align;
    layOut();
}

void ValueRow::setTextColor(const QColor &color)
{
    m_style.color = color;
    // A repaint would not be enough: the input rows pass the style to their child only in
    // `layOut`.
    layOut();
}

ItemLable::ItemLable(const QString &title, Qt::Alignment align)
    : ValueRow(title, align)
{
}

ItemLable *ItemLable::button(const QString &text)
{
    auto *row = new ItemLable({}, Qt::AlignCenter);
    // Calls `showText` directly, so the new button has its text at once instead of after the next
    // commit pass.
    row->showText(text);
    return row;
}

ItemLable *ItemLable::link(const QString &title, const QPixmap &icon)
{
    auto *row = new ItemLable(title);
    row->setTitleIcon(icon);
    row->setNavigatorIcon(AssetsBitmapData::rightArrowIcon);
    return row;
}

AccessibleInfo ItemLable::accessibleInfo() const
{
    return title().isEmpty() ? AccessibleInfo{QAccessible::Button, m_text}
                             : AccessibleInfo{QAccessible::Button, title(), m_text};
}

void ItemLable::showText(const QString &text)
{
    m_text = text;
    update();
}

void ItemLable::paint(QPainter &painter)
{
    ValueRow::paint(painter);
    // Without a navigator icon the text ends 15 before the row's edge, 5 from `valueRect` and 10
    // from here. The input rows keep the same distance.
    Style::drawText(painter, valueRect().adjusted(0, 0, -Margin, 0), m_text, valueStyle());
}

ItemTextInput::ItemTextInput(const QString &title, Qt::Alignment align)
    : ValueRow(title, align)
    , m_input(new TextInputWithFocus(this))
{
    m_input->setSkin({});
    m_input->setTextMargins(0, 0, Margin, 0);
    // The input covers the value part of the row and takes the taps there, so they are passed on
    // as the row's own.
    listen(m_input, &TextInput::clicked, this, &Control::clicked);
    listen(this, &Control::clicked, this, [this] {
        // An input that already has the focus is left alone, because `setFocus` would move the
        // caret to the end on every tap.
        if (editAble() && !m_input->hasFocus())
            setFocus();
    });
    // The base constructors do not call `layOut`, so the child gets its name and style here.
    ItemTextInput::layOut();
}

QString ItemTextInput::text() const
{
    return m_input->text();
}

bool ItemTextInput::editAble() const
{
    return !m_input->isReadOnly();
}

void ItemTextInput::setEditAble(bool editAble)
{
    m_input->setEditable(editAble);
}

void ItemTextInput::setIsPassword(bool isPassword)
{
    if (!m_wasShown)
        m_input->setDisplayAsPassword(isPassword);
}

void ItemTextInput::setFocus()
{
    // This is the deferred `setFocus` of `TextInputWithFocus`; `QWidget::setFocus` is not virtual,
    // so the pointer's type decides which one runs.
    m_input->setFocus();
}

void ItemTextInput::showText(const QString &text)
{
    m_input->setText(text);
}

void ItemTextInput::layOut()
{
    m_input->setAccessibleName(title());
    m_input->setTextStyle(valueStyle());
    m_input->setGeometry(valueRect());
    update();
}

void ItemTextInput::showEvent(QShowEvent *)
{
    // Never reset, so hiding the row does not make `setIsPassword` effective again.
    m_wasShown = true;
}

ItemTextArea::ItemTextArea(const QString &title, Qt::Alignment align)
    : ValueRow(title, align)
    , m_area(new TextArea(this))
{
    setFixedHeight(TextAreaRowHeight);
    setFocusPolicy(Qt::ClickFocus);
    // With the proxy, a tap on the title also puts the focus into the text area.
    setFocusProxy(m_area);
    ItemTextArea::layOut();
}

QString ItemTextArea::text() const
{
    return m_area->toPlainText();
}

void ItemTextArea::showText(const QString &text)
{
    m_area->setPlainText(text);
    // `setPlainText` leaves the cursor at the start; typing should go on after the text.
    m_area->moveCursor(QTextCursor::End);
}

void ItemTextArea::layOut()
{
    m_area->setAccessibleName(title());
    m_area->setTextStyle(valueStyle());
    m_area->setGeometry(valueRect().adjusted(0, 0, -Margin, 0));
    update();
}

} // namespace zebo
