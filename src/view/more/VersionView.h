#pragma once

#include "ui/component/CusPanel.h"

namespace zebo {

/// The installed version, and the identifier by which the hotel knows this device.
class VersionView : public CusPanel {
public:
    VersionView();
};

} // namespace zebo
