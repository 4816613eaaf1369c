#pragma once

#include <QObject>
#include <QPointer>

namespace zebo {

class CalculateView;
class ItemTextInput;

/// Lets the waiter enter a screen's quantity row on the keypad: `new KeypadOverlay(m_quantity)` is all it takes.
///
/// While the row is not editable, a tap on it dims the screen and shows the keypad under a copy of the row. "OK"
/// writes the number back in its shortest form, "0.0" for an empty text, and does nothing for a text that is no
/// number; "CE" keeps the old quantity. The overlay closes when the row's screen is left, and dies with the row.
class KeypadOverlay : public QObject {
public:
    explicit KeypadOverlay(ItemTextInput *quantity);
    ~KeypadOverlay() override;

    void open();
    void close();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void confirm();

    ItemTextInput *m_quantity;
    ItemTextInput *m_entry;
    CalculateView *m_keypad;
    QPointer<QWidget> m_panel;
};

} // namespace zebo
