#pragma once

#include "ui/toolkit/Animation.h"
#include "ui/toolkit/Control.h"

#include <typeindex>
#include <unordered_map>

namespace zebo {

/// The side from which a screen slides in.
enum class Direction { Left, Right, Top, Bottom };

/// A stack of screens. It builds one instance of each screen class at its first push, and keeps it for good.
/// While a slide runs, the stage delivers no tap to the screens.
class ViewNavigator : public Control {
    Q_OBJECT

public:
    static constexpr milliseconds SlideTime = 300ms;

    explicit ViewNavigator(QWidget *parent = nullptr);

    /// Puts the screen on top and returns it. For the screen that is shown or sliding in, nothing else happens.
    /// With `unique`, an earlier entry of the class leaves the stack.
    template <std::derived_from<QWidget> Screen>
    Screen *pushView(Direction direction = Direction::Right, bool unique = false)
    {
        Screen *screen = findView<Screen>();
        if (!screen)
            adopt(typeid(Screen), screen = new Screen);
        push(screen, direction, unique);
        return screen;
    }

    /// Goes back one entry and returns the screen there; with nothing to go back to, it returns none.
    QWidget *popView(Direction direction = Direction::Left) { return popTo(nullptr, direction); }

    /// Cuts the stack after the last entry of the class and returns its screen. When the class is not on the stack,
    /// it goes back one entry and returns none.
    template <std::derived_from<QWidget> Screen>
    Screen *popView(Direction direction = Direction::Left)
    {
        Screen *screen = findView<Screen>();
        return popTo(screen, direction) == screen ? screen : nullptr;
    }

    /// The instance of the class, or none before its first push.
    template <std::derived_from<QWidget> Screen>
    Screen *findView() const
    {
        const auto found = m_screens.find(typeid(Screen));
        return found == m_screens.end() ? nullptr : static_cast<Screen *>(found->second);
    }

    /// The screen shown. During a slide it is still the one that is leaving.
    QWidget *currentView() const { return m_current; }
    /// The screen shown or, during a slide, the one coming in.
    QWidget *topView() const { return m_incoming ? m_incoming : m_current; }
    bool isSliding() const { return m_incoming; }

signals:
    /// Another screen has become the current one: at once for the first, else at the end of the slide.
    void changed();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void adopt(std::type_index type, QWidget *screen);
    void push(QWidget *screen, Direction direction, bool unique);
    QWidget *popTo(QWidget *screen, Direction direction);
    void slideIn(QWidget *screen, Direction direction);
    void endSlide();
    void placeScreens();

    std::unordered_map<std::type_index, QWidget *> m_screens;
    QList<QWidget *> m_stack;
    QWidget *m_current = nullptr;
    QWidget *m_incoming = nullptr;
    Animation m_slide;
    Direction m_direction = Direction::Right;
    double m_progress = 0;
};

} // namespace zebo
