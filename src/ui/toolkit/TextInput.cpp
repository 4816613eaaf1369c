/*
 * Provides a one-line input that paints its own skin and tells taps from drags, and a plain input
 * of several lines; one helper gives both their colours and font. In the one-line input, a press
 * stores its position and the release consumes it to decide on a tap. Editable text is painted by
 * `QLineEdit` on top of the skin, read-only text by `Style::drawText`.
 */
#include "ui/toolkit/TextInput.h"

#include "ui/toolkit/Control.h"

#include <QMouseEvent>
#include <QPainter>

namespace zebo {

namespace {

constexpr int PreferredWidth = 200;
constexpr int AreaPadding = 12;

void applyStyle(QWidget &input, const TextStyle &style)
{
    QPalette palette = input.palette();
    // An opaque base would let `QLineEdit` paint over the skin, which is drawn before it.
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, style.colorOrDefault());
    palette.setColor(QPalette::Highlight, Theme::PrimaryColor);
    palette.setColor(QPalette::HighlightedText, Theme::DEFAULT_COLOR_WHITE);
    input.setPalette(palette);
    input.setFont(style.font());
    input.setContextMenuPolicy(Qt::NoContextMenu);
    input.setAcceptDrops(false);
}

} // namespace

TextInput::TextInput(QWidget *parent)
    : QLineEdit(parent)
    , m_skin{Theme::DEFAULT_COLOR_WHITE, Theme::DEFAULT_COLOR_GRAY}
{
    setFrame(false);
    setTextStyle({});
    // `textEdited`, unlike `textChanged`, stays silent on `setText`, so a value filled in by code
    // raises no `changed`.
    listen(this, &QLineEdit::textEdited, this, &TextInput::changed);
}

void TextInput::setSkin(const Skin &skin)
{
    m_skin = skin;
    update();
}

void TextInput::setTextStyle(const TextStyle &style)
{
    m_style = style;
    applyStyle(*this, style);
    setAlignment(style.align | Qt::AlignVCenter);
}

void TextInput::setEditable(bool editable)
{
    setReadOnly(!editable);
    setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents, !editable);
}

void TextInput::setDisplayAsPassword(bool masked)
{
    setEchoMode(masked ? Password : Normal);
}

QSize TextInput::sizeHint() const
{
    return {PreferredWidth, Theme::FieldHeight};
}

void TextInput::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    Style::drawSkin(painter, fieldRect(), m_skin);
    paint(painter);
    // Nobody can scroll a text that is only shown, so it is fitted like a label's.
    if (isReadOnly())
        return Style::drawText(painter, rect() - textMargins(), displayText(), m_style);
    // Qt allows one active painter per widget, and the base class opens its own.
    painter.end();
    QLineEdit::paintEvent(event);
}

void TextInput::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (!isFocusLoan(event->reason()))
        emit focusIn();
}

void TextInput::mousePressEvent(QMouseEvent *event)
{
    m_press = event->globalPosition();
    QLineEdit::mousePressEvent(event);
}

// Qt delivers the second press of a double tap here instead of as a normal press. Without storing
// it, the second release would find no press and raise no `clicked`.
void TextInput::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_press = event->globalPosition();
    QLineEdit::mouseDoubleClickEvent(event);
}

void TextInput::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    // Clearing the press lets it count for one tap at most. A finger that moved 3 across and 4
    // down has gone 5, which is a tap only if `TapSlop` is at least 5.
    const std::optional<QPointF> press = std::exchange(m_press, std::nullopt);
    if (press && event->button() == Qt::LeftButton && QLineF(*press, event->globalPosition()).length() <= TapSlop) {
        tapAt(event->pos());
        emit clicked();
    }
}

TextArea::TextArea(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setFrameShape(NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    document()->setDocumentMargin(AreaPadding);
    setTextStyle({});
}

void TextArea::setTextStyle(const TextStyle &style)
{
    applyStyle(*this, style);
    // Starting from the current option keeps its other settings, such as the wrap mode.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(style.align);
    document()->setDefaultTextOption(option);
}

} // namespace zebo
