#pragma once

#include "ui/component/FormRows.h"

namespace zebo {

/// The numeric keypad. It edits the text of one row, and raises `okEvent` and `cancleEvent` on that row.
class CalculateView : public Control {
public:
    CalculateView();

    QSize sizeHint() const override { return {320, 320}; }

    /// Without one, the keys do nothing.
    QPointer<ItemTextInput> input;
    /// While true, the next digit or "-" replaces the text, and turns it false.
    bool firstOpen = false;

private:
    Control *createKey(const QString &label);
    void press(const QString &label);
    void backspace();
};

} // namespace zebo
