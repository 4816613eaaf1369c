#pragma once

#include "ui/component/CusPanel.h"

namespace zebo {

class ItemTextInput;

/// The form that describes a work station used for the first time. It leads on to the shift chooser.
class WorkStationView : public CusPanel {
public:
    WorkStationView();

    /// Shows the code of the session's work station.
    void initData();

private:
    void send();

    ItemTextInput *const m_code;
    ItemTextInput *const m_descript;
    ItemTextInput *const m_principal;
    ItemTextInput *const m_phone;
};

} // namespace zebo
