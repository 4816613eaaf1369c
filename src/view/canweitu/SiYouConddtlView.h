#pragma once

#include "view/canweitu/LineScreen.h"

namespace zebo {

class PosConddtl;
class RequirementPicker;

/// Offers a dish's own (siyou) cooking methods for the line that has just been picked.
class SiYouConddtlView : public LineScreen {
public:
    SiYouConddtlView();

    void initPage();

    List<PosConddtl> ownerCondtlsArr;

private:
    void confirm();

    RequirementPicker *m_picker;
};

} // namespace zebo
