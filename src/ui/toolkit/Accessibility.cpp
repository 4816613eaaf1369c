/*
 * Builds Qt accessibility interfaces for controls and for the cells and cell parts that are not
 * widgets, and announces text that changed between two drawings. Qt calls the installed factory
 * with an object; a list's interface then makes cells on demand, and a cell makes its parts. Cells
 * and parts store only a parent and an index and ask the list again at every query, so they follow
 * its current content. SpokenText compares each drawing with the one before and sends the
 * differences to Qt and to the optional listener.
 */
#include "ui/toolkit/Accessibility.h"

#include "ui/toolkit/ListView.h"

#include <QAccessibleWidget>

namespace zebo {

namespace {

/// Children that are no objects, made when first asked for. Qt's cache owns them.
class VirtualChildren {
public:
    // Deleting a cell's interface also destroys the cell's own VirtualChildren, so its parts go
    // with it.
    ~VirtualChildren()
    {
        for (const QAccessible::Id id : std::as_const(m_ids))
            QAccessible::deleteAccessibleInterface(id);
    }

    // Returns the same interface for an index each time, as clients may hold on to it. If a list
    // shrinks from five items to three, index 4 yields null but its interface is kept; when the
    // list grows again, that same interface describes the new fifth item.
    template <class Child, class Parent>
    QAccessibleInterface *at(int index, const Parent *parent) const
    {
        if (index < 0 || index >= parent->childCount())
            return nullptr;
        if (!m_ids.contains(index))
            m_ids.insert(index,
                         QAccessible::registerAccessibleInterface(new Child(const_cast<Parent *>(parent), index)));
        return QAccessible::accessibleInterface(m_ids.value(index));
    }

private:
    // Mutable because Qt asks for children through const methods, and the first request fills the
    // table.
    mutable QHash<int, QAccessible::Id> m_ids;
};

// Tests the children in index order, so the lower index wins where two overlap. The point and the
// rectangles are in screen coordinates.
QAccessibleInterface *childContaining(const QAccessibleInterface &parent, const QPoint &point)
{
    for (int index = 0; index < parent.childCount(); ++index) {
        if (QAccessibleInterface *child = parent.child(index); child->rect().contains(point))
            return child;
    }
    return nullptr;
}

/// What cells and their parts share: they are known by their place in the parent.
class VirtualChild : public QAccessibleInterface {
public:
    VirtualChild(QAccessibleInterface *parent, int index)
        : m_parent(parent)
        , m_index(index)
    {
    }

    // The parent is compared before the cast, so a null child or one of another parent gives -1
    // without being read as a VirtualChild.
    static int indexOf(const QAccessibleInterface *child, const QAccessibleInterface *parent)
    {
        return child && child->parent() == parent ? static_cast<const VirtualChild *>(child)->m_index : -1;
    }

    // An index can outlive its item, so validity is worked out anew from the parent's present
    // count.
    bool isValid() const override { return m_parent->isValid() && m_index < m_parent->childCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_parent->window(); }
    QAccessibleInterface *parent() const override { return m_parent; }
    QAccessibleInterface *childAt(int x, int y) const override { return childContaining(*this, {x, y}); }
    int indexOfChild(const QAccessibleInterface *child) const override { return indexOf(child, this); }
    void setText(QAccessible::Text, const QString &) override {}

protected:
    QAccessibleInterface *m_parent;
    int m_index;
};

class AccessibleCell : public VirtualChild {
public:
    using VirtualChild::VirtualChild;

    // Inspects the item anew at each call, so nothing here goes stale. An index past the end gives
    // an empty cell without name or parts, and the list is not asked.
    Cell cell() const { return isValid() ? list()->inspect(m_index) : Cell(nullptr, {}, {}); }

    QAccessibleInterface *child(int index) const override;
    int childCount() const override { return int(cell().parts().size()); }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? cell().name() : QString();
    }
    QRect rect() const override
    {
        // The list gives the cell's place relative to itself; adding the list's screen position
        // makes it global. With the list at (100, 200), a cell at (0, 100) is reported at (100,
        // 300).
        return isValid() ? list()->cellRect(m_index).translated(m_parent->rect().topLeft()) : QRect();
    }

    QAccessible::Role role() const override
    {
        return m_parent->role() == QAccessible::PageTabList ? QAccessible::PageTab : QAccessible::ListItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = m_parent->state().invisible;
        // True for a cell scrolled out of the list's rectangle, and for an invalid one, whose
        // empty rectangle intersects nothing.
        state.offscreen = !rect().intersects(m_parent->rect());
        state.checked = cell().isChecked();
        state.selectable = true;
        state.selected = isValid() && list()->selectedIndices().contains(m_index);
        return state;
    }

private:
    // The cast holds because AccessibleList creates the cells and is itself created only for a
    // ListView. Check isValid first: the object is null once the list is gone.
    const ListView *list() const { return static_cast<const ListView *>(m_parent->object()); }

    VirtualChildren m_parts;
};

class AccessiblePart : public VirtualChild {
public:
    using VirtualChild::VirtualChild;

    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? part().name : QString(); }
    QRect rect() const override { return part().area.translated(m_parent->rect().topLeft()); }
    QAccessible::Role role() const override { return QAccessible::Button; }

    // Visibility comes from the cell, but a checked or selected cell must not make its buttons
    // read out as checked or selected.
    QAccessible::State state() const override
    {
        QAccessible::State state = m_parent->state();
        state.checked = false;
        state.selectable = false;
        state.selected = false;
        return state;
    }

private:
    // Parts are found by the order in which the renderer added them. An index past the end gives a
    // default Part, with no name and an empty area.
    Cell::Part part() const { return static_cast<const AccessibleCell *>(m_parent)->cell().parts().value(m_index); }
};

// Defined here because it creates an AccessiblePart, which has to be a complete type.
QAccessibleInterface *AccessibleCell::child(int index) const
{
    return m_parts.at<AccessiblePart>(index, this);
}

class AccessibleControl : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::Role role() const override { return widget()->isWindow() ? QAccessible::Window : info().role; }

    QString text(QAccessible::Text kind) const override
    {
        // The control's own name is the fallback: a name set on the widget comes first, and a
        // window leaves its naming to Qt.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty() && !widget()->isWindow())
            return info().name;
        return kind == QAccessible::Value ? info().value : QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = info().checked.has_value();
        state.checked = info().checked.value_or(false);
        return state;
    }

private:
    AccessibleInfo info() const
    {
        // A widget that is being destroyed is no control any more.
        const auto *control = qobject_cast<const Control *>(object());
        return control ? control->accessibleInfo() : AccessibleInfo();
    }
};

class AccessibleList : public AccessibleControl {
public:
    using AccessibleControl::AccessibleControl;

    // Replaces the child widgets that Qt would count with the list's items. Zero once the object
    // is no ListView any more, which makes every cell invalid.
    int childCount() const override
    {
        const auto *list = qobject_cast<const ListView *>(object());
        return list ? list->count() : 0;
    }

    QAccessibleInterface *child(int index) const override { return m_cells.at<AccessibleCell>(index, this); }
    QAccessibleInterface *childAt(int x, int y) const override { return childContaining(*this, {x, y}); }
    int indexOfChild(const QAccessibleInterface *child) const override { return VirtualChild::indexOf(child, this); }

private:
    VirtualChildren m_cells;
};

/// Qt asks the platform's bridge whether assistive technology is on, and a platform without a bridge always says no;
/// an observer also hears `QAccessible::setActive` there.
class Activation : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override { isActive = active; }

    bool isActive = false;
};

Activation &activation()
{
    static Activation observer;
    return observer;
}

std::function<void(QAccessibleEvent *)> &announcementListener()
{
    static std::function<void(QAccessibleEvent *)> listener;
    return listener;
}

// The event lives on the caller's stack, so a listener must copy what it wants to keep.
void send(QAccessibleEvent &event)
{
    QAccessible::updateAccessibility(&event);
    if (announcementListener())
        announcementListener()(&event);
}

// ListView is tried first, so that a list gets an interface with cells rather than the plain one.
// Null leaves the object to Qt's other factories.
QAccessibleInterface *describe(const QString &, QObject *object)
{
    if (auto *list = qobject_cast<ListView *>(object))
        return new AccessibleList(list);
    if (auto *control = qobject_cast<Control *>(object))
        return new AccessibleControl(control);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // The static's initializer runs once, so repeated calls do not install the factory and the
    // observer again.
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        QAccessible::installActivationObserver(&activation());
        return true;
    }();
    Q_UNUSED(installed);
}

bool isAccessibilityActive()
{
    return QAccessible::isActive() || activation().isActive;
}

void setAnnouncementListener(std::function<void(QAccessibleEvent *)> listener)
{
    announcementListener() = std::move(listener);
}

void SpokenText::drawn(QAccessibleInterface *shown)
{
    if (!shown)
        return m_last.reset();
    announce(shown, shown->text(QAccessible::Name), shown->text(QAccessible::Value));
}

void SpokenText::drawn(QAccessibleInterface *shown, const QString &name)
{
    if (!shown)
        return m_last.reset();
    // The value is stored empty, so for a cell only a change of name is announced.
    announce(shown, name, {});
}

void SpokenText::announce(QAccessibleInterface *shown, const QString &name, const QString &value)
{
    // The first drawing tells nothing: showing a control is announced as such.
    const auto last = std::exchange(m_last, std::pair(name, value));
    if (!last)
        return;
    // m_last is already replaced here, so a drawing set off by a listener compares with the new
    // texts. Going from "Total", "5" to "Total", "7" sends just the value event.
    if (last->first != name) {
        QAccessibleEvent event(shown, QAccessible::NameChanged);
        send(event);
    }
    if (last->second != value) {
        QAccessibleValueChangeEvent event(shown, value);
        send(event);
    }
}

} // namespace zebo
