#pragma once

#include "ui/component/CusPanel.h"
#include "view/more/AddressRow.h"

namespace zebo {

/// Tells whether either context of a server answers at an address. It stores nothing.
class NetTestView : public CusPanel {
public:
    NetTestView();

    /// Shows the stored address, and no result.
    void initData();

private:
    void test();

    AddressRow *const m_address = new AddressRow;
    ItemTextInput *const m_status = new ItemTextInput(u"状态"_s, Qt::AlignCenter);
    Lifetime m_test;
};

} // namespace zebo
