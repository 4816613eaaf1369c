#pragma once

#include "view/canweitu/CheckoutScreen.h"

namespace zebo {

class TextInputWithPrompt;

/// The checkout by a scanned payment code. The code that is sent is the one in its field, which the waiter may correct.
class SimphonyCheckOutScanPayOneView : public CheckoutScreen {
public:
    SimphonyCheckOutScanPayOneView();

    Text scanData;    ///< The decoded payment code, a secret.
    Text scanChannel; ///< One of the two scan codes of `PayCode`.

    void initData();

private:
    TextInputWithPrompt *const m_code;
};

} // namespace zebo
