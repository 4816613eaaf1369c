#pragma once

#include "ui/component/CusPanel.h"
#include "view/more/AddressRow.h"

namespace zebo {

/// Edits the hotel server's base address, and measures the speed of one before it is stored.
class LinkSettingView : public CusPanel {
public:
    LinkSettingView();

    /// Shows the stored address in place of whatever was typed.
    void initData();

private:
    void save();
    void testSpeed();

    AddressRow *const m_address = new AddressRow;
    Lifetime m_test;
};

} // namespace zebo
