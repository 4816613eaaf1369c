#pragma once

#include "ui/toolkit/CommitPass.h"
#include "ui/toolkit/Layout.h"
#include "ui/toolkit/ViewNavigator.h"

namespace zebo {

class IconButton;
class Label;

/// The base of the screens: a title bar with a back and a confirm button, above a light grey body.
///
/// A screen builds its children in its constructor, once for the whole run, and is filled anew by its init method.
class CusPanel : public Control {
public:
    enum Buttons { NoButtons = 0, BackButton = 1, DoButton = 2, BothButtons = BackButton | DoButton };
    enum class HeaderPlace {
        Middle, ///< Between the two buttons, over the title: a search field.
        Left,   ///< In place of a hidden back button.
    };

    explicit CusPanel(const QString &title = {}, Buttons buttons = BothButtons);

    QString title() const;
    void setTitle(const Text &title);
    int titleHeight() const { return m_titleHeight; }
    void setTitleHeight(int height);
    int contentWidth() const { return width(); }
    int contentHeight() const { return height() - m_titleHeight; }

    /// These four show from the next commit pass on. A hidden button keeps its place.
    void setBackButtonVisible(bool visible);
    void setDoButtonVisible(bool visible);
    void setBackButtonLabel(const QString &label);
    void setDobButtonLabel(const Text &label);

protected:
    /// Fills the body, once. It scrolls when the screen is too low for it.
    void setContent(const Box &content);
    /// Puts a widget into the title bar, centred on the buttons' height.
    void addRawChild(QWidget *widget, HeaderPlace place = HeaderPlace::Middle);

    IconButton *backButton() const { return m_backButton; }
    IconButton *doButton() const { return m_doButton; }

    virtual void backButton_clickHandler() { popView(); }
    virtual void doButton_clickHandler() {}

    /// The stack that holds this screen, or none.
    ViewNavigator *navigator() const { return qobject_cast<ViewNavigator *>(parentWidget()); }

    /// As `ViewNavigator::popView`; outside a stack they do nothing and return none.
    QWidget *popView(Direction direction = Direction::Left);
    template <class Screen>
    Screen *popView(Direction direction = Direction::Left)
    {
        return navigator() ? navigator()->popView<Screen>(direction) : nullptr;
    }

    bool event(QEvent *event) override;
    void paintSkin(QPainter &painter) override;

private:
    void createHeader();
    IconButton *addHeaderButton(const QPixmap &icon);
    void commitProperties();
    void layOut();

    Label *m_titleLabel = nullptr;
    IconButton *m_backButton = nullptr;
    IconButton *m_doButton = nullptr;
    QWidget *m_body = nullptr;
    QList<std::pair<QWidget *, HeaderPlace>> m_rawChildren;
    int m_titleHeight = 128;
    bool m_backButtonVisible;
    bool m_doButtonVisible;
    QString m_backButtonLabel = u"返回"_s;
    QString m_dobButtonLabel = u"确定"_s;
    Commit m_commit{[this] { commitProperties(); }};
};

} // namespace zebo
