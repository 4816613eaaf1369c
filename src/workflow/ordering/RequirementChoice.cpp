/*
 * Tracks which cooking requirements are chosen for one line and marks them in the list on show.
 * Opening a group replaces the shown list, a tap changes the chosen list, and both then refresh
 * the marks on the shown records. The chosen list outlives a change of group, and the final texts
 * are built from it alone.
 */
#include "workflow/ordering/RequirementChoice.h"

#include "base/StringUtils.h"
#include "record/entity/PosConddtl.h"
#include "record/entity/PosCondst.h"
#include "record/entity/PosPluAll.h"
#include "store/PosIpUtil.h"
#include "workflow/ordering/OrderLine.h"

namespace zebo {

namespace {

/// Every query makes its own records, so only the id tells that two are one requirement.
auto sameAs(const Ref<PosConddtl> &requirement)
{
    // The id is copied, so the test still holds when the requirement passed in belongs to the list
    // being altered.
    return [id = requirement->id()](const Ref<PosConddtl> &other) { return other->id() == id; };
}

List<PosConddtl> ownMethodsOf(const OrderLine &line)
{
    const List<PosPluAll> items = orEmpty(PosIpUtil::getPpluConddtls(line.pluCode()));
    return items.isEmpty() ? List<PosConddtl>() : requirementsNamed(items.first()->condgp1());
}

} // namespace

void Cooking::applyTo(PosOrder &line) const
{
    // All three texts are overwritten, so an empty choice clears what the line had.
    line.set_condCode(codes);
    line.set_cook(cook);
    line.set_remark(remark);
}

List<PosConddtl> requirementsNamed(const Text &codes)
{
    // Splitting an empty text gives one empty string, which would match entries without a code.
    if (!StringUtils::isNotEmpty(codes))
        return {};
    const QStringList wanted = codes.orEmpty().split(u',');
    List<PosConddtl> requirements = orEmpty(PosIpUtil::getCondst3());
    requirements.removeIf([&](const Ref<PosConddtl> &entry) { return !wanted.contains(entry->code().orEmpty()); });
    return requirements;
}

RequirementChoice::RequirementChoice(const OrderLine &line)
    : m_groups(orEmpty(PosIpUtil::getCondst1()))
    , m_ownMethods(ownMethodsOf(line))
    , m_chosen(requirementsNamed(line.condCode()))
{
    if (!m_ownMethods.isEmpty()) {
        m_ownGroup = make<PosCondst>();
        m_ownGroup->set_code("");
        m_ownGroup->set_descript(u"私有烧法"_s);
        m_groups.prepend(m_ownGroup);
    }
    if (!m_groups.isEmpty())
        open(m_groups.first());
}

RequirementChoice::RequirementChoice(const List<PosConddtl> &offered)
    : m_shown(offered)
{
    markChosen();
}

void RequirementChoice::open(const Ref<PosCondst> &group)
{
    // The line's own group is recognised by its reference, not by its empty code.
    m_shown = group == m_ownGroup ? m_ownMethods : PosIpUtil::getCondst2(group->code()).value_or(m_shown);
    markChosen();
}

void RequirementChoice::toggle(const Ref<PosConddtl> &requirement)
{
    // Nothing removed means that it was not chosen yet. Tapping a requirement off and on again
    // moves it to the end of the order.
    if (m_chosen.removeIf(sameAs(requirement)) == 0)
        m_chosen.append(requirement);
    markChosen();
}

void RequirementChoice::markChosen() const
{
    for (const Ref<PosConddtl> &requirement : m_shown)
        requirement->set_codeType(std::any_of(m_chosen.begin(), m_chosen.end(), sameAs(requirement)) ? "S" : "0");
}

Cooking RequirementChoice::cooking(const QString &note, Note rule) const
{
    QStringList codes;
    QStringList names;
    for (const Ref<PosConddtl> &requirement : m_chosen) {
        codes.append(requirement->code().orEmpty());
        names.append(requirement->descript().orEmpty());
    }
    // Names A and B with the note "less salt" give "A,B,less salt". A note of spaces alone is
    // appended under `UnlessEmpty` but not under `UnlessBlank`; the remark carries it in both
    // cases.
    const bool hasNote = rule == Note::UnlessBlank ? StringUtils::isNotEmpty(note) : !note.isEmpty();
    return {codes.join(u','), names.join(u',') + (hasNote ? u',' + note : QString()), note};
}

} // namespace zebo
