#pragma once

#include "view/canweitu/MenuCells.h"
#include "workflow/ordering/RequirementChoice.h"

namespace zebo {

/// Shows a `RequirementChoice`: its groups, when it has any, beside the requirements that a tap turns on and off.
class RequirementPicker : public Control {
public:
    RequirementPicker();

    const RequirementChoice &choice() const { return m_choice; }
    void setChoice(RequirementChoice choice);

private:
    RequirementChoice m_choice;
    CategoryList<PosCondst> *m_groups;
    TouchList<Ref<PosConddtl>> *m_requirements;
};

} // namespace zebo
