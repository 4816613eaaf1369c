#pragma once

#include "record/Wire.h"

namespace zebo {

class OrderLine;
class PosConddtl;
class PosCondst;
class PosOrder;

/// How a line is to be cooked, in the three texts that it carries.
struct Cooking {
    QString codes;  ///< Of the requirements, joined by ",".
    QString cook;   ///< Their names joined likewise, then "," and the note if there is one. The kitchen reads this.
    QString remark; ///< The note alone.

    void applyTo(PosOrder &line) const;
};

/// The active cooking requirements whose codes a text lists, joined by ",", in the order of the local table.
List<PosConddtl> requirementsNamed(const Text &codes);

/// The cooking requirements that a waiter is choosing for one line: what is on offer, and what has been tapped.
///
/// It is made anew for each line, so nothing of another dish is ever on offer.
class RequirementChoice {
public:
    /// Which notes are worth passing on to the kitchen.
    enum class Note { UnlessEmpty, UnlessBlank };

    RequirementChoice() = default;
    /// All groups, after "私有烧法" if the line's item has cooking methods of its own. The first group is open, and
    /// what the line already asks for is chosen.
    explicit RequirementChoice(const OrderLine &line);
    /// Only these requirements, without groups and with none chosen.
    explicit RequirementChoice(const List<PosConddtl> &offered);

    const List<PosCondst> &groups() const { return m_groups; }
    /// Shows the group's requirements. One that has none leaves those before it on show.
    void open(const Ref<PosCondst> &group);
    /// Each has the `codeType` "S" while it is chosen, else "0".
    const List<PosConddtl> &shown() const { return m_shown; }
    void toggle(const Ref<PosConddtl> &requirement);

    /// The requirements in the order in which they were chosen, with the note.
    Cooking cooking(const QString &note = {}, Note rule = Note::UnlessEmpty) const;

private:
    void markChosen() const;

    List<PosCondst> m_groups;
    Ref<PosCondst> m_ownGroup;
    List<PosConddtl> m_ownMethods;
    List<PosConddtl> m_shown;
    List<PosConddtl> m_chosen;
};

} // namespace zebo
