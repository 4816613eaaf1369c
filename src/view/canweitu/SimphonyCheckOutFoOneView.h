#pragma once

#include "ui/toolkit/TouchList.h"
#include "view/canweitu/CheckoutScreen.h"
#include "workflow/checkout/FoGuest.h"

namespace zebo {

class TextInputWithSearchButton;

/// The checkout by posting the bill to a guest's account in the front office (FO).
class SimphonyCheckOutFoOneView : public CheckoutScreen {
public:
    SimphonyCheckOutFoOneView();

    void initData();

private:
    void search();

    TextInputWithSearchButton *const m_search;
    TouchList<FoGuest> *const m_guests;
    Lifetime m_lastSearch;
};

} // namespace zebo
