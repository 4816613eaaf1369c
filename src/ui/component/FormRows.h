#pragma once

#include "ui/toolkit/CommitPass.h"
#include "ui/toolkit/Control.h"

#include <QPixmap>

namespace zebo {

class TextArea;
class TextInputWithFocus;

/// A full-width row of a form: a title on the left, and optional icons at both ends. A tap raises `clicked`.
class ItemBase : public Control {
public:
    explicit ItemBase(const QString &title = {});

    const QString &title() const { return m_title; }
    void setTitle(const Text &title);
    void setTitleColor(const QColor &color);
    void setTitleIcon(const QPixmap &icon);
    /// At the right edge: the arrow of a row that opens another screen.
    void setNavigatorIcon(const QPixmap &icon);

    QSize sizeHint() const override;
    AccessibleInfo accessibleInfo() const override { return {QAccessible::Button, m_title}; }

protected:
    /// What title and icons leave for the value.
    QRect valueRect() const;
    /// Called when the title, an icon or the size has changed.
    virtual void layOut() { update(); }

    void paintSkin(QPainter &painter) override;
    void paint(QPainter &painter) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect titleRect() const;

    QString m_title;
    TextStyle m_titleStyle;
    QPixmap m_titleIcon;
    QPixmap m_navigatorIcon;
};

/// What the three rows with a value share.
class ValueRow : public ItemBase {
public:
    /// What the row shows. A text that code sets shows, and reads back, only from the next commit pass on.
    virtual QString text() const = 0;
    void setText(const Text &text);
    void setTextAlign(Qt::Alignment align);
    void setTextColor(const QColor &color);

protected:
    ValueRow(const QString &title, Qt::Alignment align);

    const TextStyle &valueStyle() const { return m_style; }
    virtual void showText(const QString &text) = 0;

private:
    TextStyle m_style;
    QString m_pendingText;
    Commit m_commit{[this] { showText(std::exchange(m_pendingText, {})); }};
};

/// A row that shows a value (the name is "label", misspelt). Its accessible name is its title, or else its text.
class ItemLable : public ValueRow {
public:
    explicit ItemLable(const QString &title = {}, Qt::Alignment align = Qt::AlignRight);

    /// A row that is a full-width button: no title, and the text centred.
    static ItemLable *button(const QString &text);
    /// A row that leads to another screen: icon, title and arrow.
    static ItemLable *link(const QString &title, const QPixmap &icon = {});

    QString text() const override { return m_text; }
    AccessibleInfo accessibleInfo() const override;

protected:
    void showText(const QString &text) override;
    void paint(QPainter &painter) override;

private:
    QString m_text;
};

/// A row with a one-line input, which bears the row's title as its accessible name.
class ItemTextInput : public ValueRow {
    Q_OBJECT

public:
    explicit ItemTextInput(const QString &title = {}, Qt::Alignment align = Qt::AlignRight);

    QString text() const override;
    bool editAble() const;
    /// A row that is not editable still raises `clicked`.
    void setEditAble(bool editAble);
    /// Has no effect once the row has been shown.
    void setIsPassword(bool isPassword);
    /// In the next commit pass, gives the input the focus with the caret at the end.
    void setFocus();

    TextInputWithFocus *input() const { return m_input; }
    AccessibleInfo accessibleInfo() const override { return {}; }

signals:
    /// From the keypad that edits this row: "OK", "CE", and any labelled key.
    void okEvent();
    void cancleEvent();
    void textInput();

protected:
    void showText(const QString &text) override;
    void layOut() override;
    void showEvent(QShowEvent *event) override;

private:
    TextInputWithFocus *m_input;
    bool m_wasShown = false;
};

/// A higher row with an input of several lines, which bears the row's title as its accessible name.
class ItemTextArea : public ValueRow {
public:
    explicit ItemTextArea(const QString &title = {}, Qt::Alignment align = Qt::AlignLeft);

    QString text() const override;
    AccessibleInfo accessibleInfo() const override { return {}; }

protected:
    void showText(const QString &text) override;
    void layOut() override;

private:
    TextArea *m_area;
};

} // namespace zebo
