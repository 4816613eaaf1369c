#pragma once

#include "view/canweitu/LineScreen.h"

namespace zebo {

class ItemTextInput;

/// Sets the unit price of a line. Its name and its row say amount (jin'e).
class JinerView : public LineScreen {
public:
    JinerView();

    void initPage();

private:
    void confirm();

    ItemTextInput *m_price;
};

} // namespace zebo
