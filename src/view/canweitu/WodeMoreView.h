#pragma once

#include "ui/component/CusPanel.h"

namespace zebo {

/// The more screen of my order (wode): it prints the bill.
class WodeMoreView : public CusPanel {
public:
    WodeMoreView();

    Text accnt;
    Text tableNo;
};

} // namespace zebo
