#pragma once

#include "ui/component/CusPanel.h"

namespace zebo {

/// Edits the print server's address. It is read once; any text is stored as typed.
class PrintSettingView : public CusPanel {
public:
    PrintSettingView();
};

} // namespace zebo
