#pragma once

#include "ui/toolkit/Control.h"

#include <QPixmap>

namespace zebo {

class Button;
class Label;
class ScrollView;

/// A modal box with a message, an optional title and icon, and up to two buttons. It deletes itself when it closes.
class AlertWithIcon : public Control {
    Q_OBJECT

public:
    /// The buttons, as flags for `show` and as the answer.
    static constexpr int OK = 4;
    static constexpr int CANCEL = 8;
    static constexpr int LongestText = 300;

    /// Opens a box over `parent`, or over the whole stage, and returns at once. The handler gets the tapped button;
    /// it is not called when a tap outside closes the box.
    static AlertWithIcon *show(const Text &text = {}, const Text &title = {}, int flags = OK, QWidget *parent = nullptr,
                               const Callback<int> &closeHandler = {}, bool closeWhenMouseClickOutside = false);

    QString text() const;
    /// Keeps the first `LongestText` characters.
    void setText(const Text &text);
    QString title() const;
    /// A blank title takes no room.
    void setTitle(const Text &title);
    int buttonFlags() const { return m_buttonFlags; }
    void setButtonFlags(int flags);
    void setOkLabel(const QString &label);
    void setCancelLabel(const QString &label);
    const QPixmap &icon() const { return m_icon; }
    void setIcon(const QPixmap &icon);

    QSize sizeHint() const override;
    AccessibleInfo accessibleInfo() const override { return {QAccessible::AlertMessage}; }

signals:
    /// A button was tapped; the box is removed right after.
    void closed(int detail);

protected:
    AlertWithIcon();

    void open(const Text &text, const Text &title, int flags, QWidget *parent, const Callback<int> &closeHandler,
              bool closeWhenMouseClickOutside, QWidget *inSight = nullptr, const QRect &inSightArea = {});

    void paint(QPainter &painter) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Button *addButton(const QString &label, const QColor &color, int detail);
    int headerHeight() const;
    int footerHeight() const;
    int textLeft() const;
    int textWidth() const;
    void remeasure();
    void layOut();

    Label *m_title;
    Label *m_text;
    ScrollView *m_textView; // For a text that is higher than the screen.
    Button *m_cancel;
    Button *m_ok;
    QPixmap m_icon;
    int m_buttonFlags = OK;
};

/// Gives a kind of alert its own `show`.
template <class Kind>
class AlertOfKind : public AlertWithIcon {
public:
    static Kind *show(const Text &text = {}, const Text &title = {}, int flags = OK, QWidget *parent = nullptr,
                      const Callback<int> &closeHandler = {}, bool closeWhenMouseClickOutside = false)
    {
        auto *box = new Kind;
        box->open(text, title, flags, parent, closeHandler, closeWhenMouseClickOutside);
        return box;
    }

    /// As `show` over the whole stage, but clear of `inSight`, below it or else above it, where there is room: for a
    /// message that asks the reader to check what `inSight` shows.
    static Kind *showClearOf(QWidget *inSight, const Text &text, const Text &title = {}, int flags = OK,
                             const Callback<int> &closeHandler = {})
    {
        return showClearOf(inSight, {}, text, title, flags, closeHandler);
    }

    /// The same for one part of `inSight`, in its own coordinates: a row of a list, which is no widget.
    static Kind *showClearOf(QWidget *inSight, const QRect &area, const Text &text, const Text &title = {},
                             int flags = OK, const Callback<int> &closeHandler = {})
    {
        auto *box = new Kind;
        box->open(text, title, flags, nullptr, closeHandler, false, inSight, area);
        return box;
    }
};

class AlertForWarn : public AlertOfKind<AlertForWarn> {
public:
    AlertForWarn();
};

class AlertForError : public AlertOfKind<AlertForError> {
public:
    AlertForError();
};

class AlertForOk : public AlertOfKind<AlertForOk> {
public:
    AlertForOk();
};

/// Asks under the title `AlertTitle::Hint` with the buttons "是" and "否".
void askYesNo(const QString &question, const Callback<> &onYes, const Callback<> &onNo = {});
/// Asks with the buttons "确定" and "取消".
void askOkCancel(const QString &question, const QString &title, const Callback<> &onOk);

} // namespace zebo
