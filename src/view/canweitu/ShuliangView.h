#pragma once

#include "view/canweitu/LineScreen.h"

namespace zebo {

class ItemTextInput;
class KeypadOverlay;

/// Changes the quantity (shuliang) of a line: typed, or on the keypad for seafood.
class ShuliangView : public LineScreen {
public:
    ShuliangView();

    void initPage();

    int canDanListVerticalScrollPosition = 0; ///< Handed back to the my-order screen.

private:
    void confirm();

    ItemTextInput *m_quantity;
    KeypadOverlay *m_keypad;
};

} // namespace zebo
