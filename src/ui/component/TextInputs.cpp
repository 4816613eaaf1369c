/*
 * Adds deferred focus, a painted prompt, clearing by tap and a search button to the basic text
 * input, layer by layer. Focus, insertion and selection requests are queued for the commit pass
 * and act on the state found there. `fieldRect` is the part of the widget that counts as the
 * field: the prompt and the clear zone follow it, and the fields with a button override it to
 * leave room for the button.
 */
#include "ui/component/TextInputs.h"

#include "ui/theme/AssetsBitmapData.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/CommitPass.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethod>

namespace zebo {

namespace {

constexpr int FieldMargin = 5;
constexpr int ClearZoneWidth = 30;
constexpr int SearchButtonWidth = 80;
constexpr int NarrowButtonGap = 15;
constexpr int WideButtonGap = 20;

} // namespace

void TextInputWithFocus::setFocus()
{
    CommitPass::callLater({this, [this] {
                               // Visibility is checked in the pass, not at the call, so a request
                               // made while the screen is being built still counts.
                               if (!isVisible())
                                   return;
                               // The qualified name is needed: a plain `setFocus` would queue this
                               // method again.
                               QWidget::setFocus();
                               end(false);
                               // A read-only input takes the focus but brings up no on-screen
                               // keyboard.
                               if (!isReadOnly())
                                   QGuiApplication::inputMethod()->show();
                           }});
}

TextInputWithPrompt::TextInputWithPrompt(const QString &prompt)
{
    setSkin({Theme::DEFAULT_COLOR_WHITE, Theme::RowBorderColor, Theme::CornerRadius});
    setTextStyle({.align = Qt::AlignCenter});
    setTextMargins(FieldMargin, 0, FieldMargin, 0);
    setPrompt(prompt);
}

void TextInputWithPrompt::setPrompt(const QString &prompt)
{
    // The accessible name follows the prompt only while it equals the old one, so a name set
    // separately survives. This must be compared before `m_prompt` changes.
    if (accessibleName() == m_prompt)
        setAccessibleName(prompt);
    m_prompt = prompt;
    update();
}

void TextInputWithPrompt::insert(const QString &text)
{
    CommitPass::callLater({this, [this, text] { QLineEdit::insert(text); }});
}

void TextInputWithPrompt::selectAll()
{
    CommitPass::callLater({this, [this] { QLineEdit::selectAll(); }});
}

void TextInputWithPrompt::clearIfAtRightEnd(const QPoint &point)
{
    // In a field 200 wide, x from 171 to 200 clears. The upper bound leaves out the gap and the
    // button, which lie within the widget but beyond the field.
    if (point.x() > fieldRect().width() - ClearZoneWidth && point.x() <= fieldRect().width()) {
        setText({});
        emit changed();
    }
}

void TextInputWithPrompt::paint(QPainter &painter)
{
    if (showsPrompt()) {
        Style::drawText(painter, fieldRect().adjusted(FieldMargin, 0, -FieldMargin, 0), m_prompt,
                        {Theme::SmallFontSize, Theme::PromptColor, Qt::AlignCenter});
    }
}

void TextInputWithPrompt::focusOutEvent(QFocusEvent *event)
{
    // Qt would drop the selection with the focus.
    const int start = selectionStart();
    // Both values are read before the base class handles the event. Without a selection the start
    // is -1, so the length decides whether to restore.
    const int length = selectionLength();
    TextInputWithFocus::focusOutEvent(event);
    if (length > 0)
        setSelection(start, length);
}

TextInputWithSearchIcon::TextInputWithSearchIcon(const QString &prompt)
    : TextInputWithPrompt(prompt)
{
    const int iconWidth = Style::sizeOf(AssetsBitmapData::searchIcon).width();
    // Equal margins keep the text clear of the icon and still centred in the widget.
    setTextMargins(iconWidth, 0, iconWidth, 0);
}

void TextInputWithSearchIcon::paint(QPainter &painter)
{
    TextInputWithPrompt::paint(painter);
    Style::drawPicture(painter, rect(), clearEnabled() ? AssetsBitmapData::closeicon : AssetsBitmapData::searchIcon,
                       Qt::AlignRight);
}

void TextInputWithSearchIcon::tapAt(const QPoint &point)
{
    if (clearEnabled())
        clearIfAtRightEnd(point);
}

SearchButtonField::SearchButtonField(const QString &prompt, int gap, bool bold)
    : TextInputWithPrompt(prompt)
    , m_button(new Button(u"搜索"_s))
    , m_gap(gap)
{
    // The text margin is measured from the widget's edge, so it includes gap and button: with a
    // gap of 15 it is 5 + 15 + 80 = 100.
    setTextMargins(FieldMargin, 0, FieldMargin + gap + SearchButtonWidth, 0);
    m_button->setParent(this);
    // Otherwise the button would inherit the text cursor of the input it lies in.
    m_button->setCursor(Qt::ArrowCursor);
    m_button->setSkin({Theme::SearchButtonColor, Theme::SearchButtonColor, Theme::CornerRadius});
    m_button->setTextStyle({.bold = bold});
}

QRect SearchButtonField::fieldRect() const
{
    // A widget 300 wide with a gap of 15 has a field of 300 - 15 - 80 = 205.
    return rect().adjusted(0, 0, -m_gap - SearchButtonWidth, 0);
}

void SearchButtonField::resizeEvent(QResizeEvent *)
{
    m_button->setGeometry(width() - SearchButtonWidth, 0, SearchButtonWidth, height());
}

TextInputWithSearchButton::TextInputWithSearchButton(const QString &prompt)
    : SearchButtonField(prompt, NarrowButtonGap, true)
{
    listen(button(), &Control::clicked, this, &TextInputWithSearchButton::searchButtonClick);
}

void TextInputWithSearchButton::tapAt(const QPoint &point)
{
    if (clearEnabled)
        clearIfAtRightEnd(point);
}

TextInputSearchWithButton::TextInputSearchWithButton(const QString &prompt)
    : SearchButtonField(prompt, WideButtonGap, false)
{
    listen(button(), &Control::clicked, this, [this] {
        // Listeners run in the commit pass instead of inside the button's click handling.
        CommitPass::callLater({this, [this] { emit searchButtonClickEvent(); }});
    });
}

} // namespace zebo
