/*
 * Keeps the state in m_choice and uses the two lists only to show it. A tap on a group opens it
 * there and refills the requirements; a tap on a requirement toggles it there and redraws the same
 * rows.
 */
#include "view/canweitu/RequirementPicker.h"

#include "record/entity/PosConddtl.h"
#include "ui/renderer/ChoiceRows.h"
#include "ui/toolkit/Layout.h"

namespace zebo {

RequirementPicker::RequirementPicker()
    : m_groups(new CategoryList<PosCondst>)
    , m_requirements(new TouchList<Ref<PosConddtl>>(ItemRendererForKouwei()))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    HBox{m_groups, m_requirements}.attachTo(this);

    m_groups->onTap(this, [this](const Ref<PosCondst> &group) {
        m_choice.open(group);
        m_requirements->setItems(m_choice.shown());
    });
    m_requirements->onTap(this, [this](const Ref<PosConddtl> &requirement) {
        m_choice.toggle(requirement);
        m_requirements->update();
    });
}

void RequirementPicker::setChoice(RequirementChoice choice)
{
    m_choice = std::move(choice);
    m_groups->setCategories(m_choice.groups());
    // Without groups the column is hidden, and the requirements are still filled from shown().
    m_groups->setHidden(m_choice.groups().isEmpty());
    m_requirements->setItems(m_choice.shown());
}

} // namespace zebo
