#pragma once

#include "ui/toolkit/TouchList.h"
#include "view/canweitu/LineScreen.h"

namespace zebo {

class CodeBase;
class ItemTextInput;

/// Returns a sent dish (tuicai). Choosing the reason starts the return.
class TuiCaiView : public LineScreen {
public:
    TuiCaiView();

    void initPage();

private:
    void loadReasons();
    void returnInStandard(const CodeBase &reason);
    void returnInVarnel(const CodeBase &reason);

    ItemTextInput *m_quantity;
    TouchList<Ref<CodeBase>> *m_reasons;
    Lifetime m_opening;
};

} // namespace zebo
