#pragma once

#include "view/canweitu/LineScreen.h"

namespace zebo {

class ItemTextInput;
class KeypadOverlay;
class RequirementPicker;

/// The editor of a picked seafood (haixian) line: its weight, a remark and cooking requirements.
class HaixianView : public LineScreen {
    Q_OBJECT

public:
    HaixianView();

    void initPage();

signals:
    /// The line has been changed.
    void refreshList();

private:
    void confirm();

    ItemTextInput *m_quantity;
    ItemTextInput *m_remark;
    RequirementPicker *m_picker;
    KeypadOverlay *m_keypad;
};

} // namespace zebo
