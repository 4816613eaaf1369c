#pragma once

#include <QString>

#include <functional>
#include <optional>

class QAccessibleEvent;
class QAccessibleInterface;

namespace zebo {

/// Describes the toolkit's controls to assistive technology and tests: the cells of a list or bar are its children,
/// and the tappable parts of a cell are the cell's. The stage calls it.
void installAccessibility();

/// Whether a screen reader or a test listens: the platform says so, or someone has said `QAccessible::setActive`.
bool isAccessibilityActive();

/// Also hears what the toolkit announces. Qt hands announcements to the platform's bridge alone, so this is where a
/// test that stands in for a screen reader listens; none by default.
void setAnnouncementListener(std::function<void(QAccessibleEvent *)> listener);

/// What a control or a cell read out when it was last drawn. A screen reader keeps the name and value that it was
/// told until it hears of a change, so every drawing compares and announces: text that code sets later is heard as
/// it is seen, the figures that a reply fills in among them.
class SpokenText {
public:
    /// After a drawing of what the interface describes; none while nothing listens. Then it only forgets, so that
    /// what listens later is not told of changes that it never missed.
    void drawn(QAccessibleInterface *shown);
    /// The same for a cell, whose name its drawing has just told.
    void drawn(QAccessibleInterface *shown, const QString &name);

private:
    void announce(QAccessibleInterface *shown, const QString &name, const QString &value);

    std::optional<std::pair<QString, QString>> m_last;
};

} // namespace zebo
