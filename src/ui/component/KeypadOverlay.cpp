/*
 * Edits a copy of a quantity row on a keypad in a pop-up. `open` copies the row's text into the
 * entry, the keypad works on that entry, and its two signals lead to `confirm` or `close`. The
 * original row changes only in `confirm`.
 */
#include "ui/component/KeypadOverlay.h"

#include "base/Decimal.h"
#include "ui/component/CalculateView.h"
#include "ui/toolkit/Layout.h"
#include "ui/toolkit/Stage.h"

#include <QEvent>

namespace zebo {

namespace {

constexpr double Dim = 0.5;

} // namespace

// `m_panel` is built from `m_entry` and `m_keypad`, so it must stay declared after them.
KeypadOverlay::KeypadOverlay(ItemTextInput *quantity)
    : QObject(quantity)
    , m_quantity(quantity)
    , m_entry(new ItemTextInput(u"数量"_s, Qt::AlignCenter))
    , m_keypad(new CalculateView)
    , m_panel(VBox{m_entry, m_keypad}.toPanel())
{
    m_entry->setEditAble(false);
    m_keypad->input = m_entry;
    listen(m_entry, &ItemTextInput::okEvent, this, &KeypadOverlay::confirm);
    listen(m_entry, &ItemTextInput::cancleEvent, this, &KeypadOverlay::close);
    listen(quantity, &Control::clicked, this, [this] {
        if (!m_quantity->editAble())
            open();
    });
    quantity->installEventFilter(this);
}

KeypadOverlay::~KeypadOverlay()
{
    // The `QPointer` is null if the panel has already been destroyed elsewhere, and deleting null
    // does nothing.
    delete m_panel;
}

void KeypadOverlay::open()
{
    m_entry->setText(m_quantity->text());
    m_keypad->firstOpen = true;
    Stage::current().addPopUp(m_panel, {.dim = Dim, .placement = PopUpOptions::Bottom});
}

void KeypadOverlay::close()
{
    if (m_panel && m_panel->isVisible())
        Stage::current().removePopUp(m_panel);
}

bool KeypadOverlay::eventFilter(QObject *, QEvent *event)
{
    // A spontaneous hide comes from the window system, not from leaving the screen, and keeps the
    // keypad open.
    if (event->type() == QEvent::Hide && !event->spontaneous())
        close();
    return false;
}

void KeypadOverlay::confirm()
{
    const QString text = m_entry->text();
    const Decimal number = Decimal::fromText(text);
    // Returning before `close` leaves the keypad up, so the entry can be corrected.
    if (!number.isNumber())
        return;
    m_quantity->setText(text.isEmpty() ? u"0.0"_s : number.toText());
    close();
}

} // namespace zebo
