#pragma once

#include "ui/toolkit/TextInput.h"

namespace zebo {

class Button;

/// An input that code can give the focus while its screen is still being opened.
class TextInputWithFocus : public TextInput {
public:
    using TextInput::TextInput;

    /// In the next commit pass, if it is then on the stage: takes the focus, with the caret at the end.
    void setFocus();
};

/// A rounded, centred input with a grey prompt, which is also its accessible name.
class TextInputWithPrompt : public TextInputWithFocus {
public:
    explicit TextInputWithPrompt(const QString &prompt = {});

    const QString &prompt() const { return m_prompt; }
    void setPrompt(const QString &prompt);
    bool isFocus() const { return hasFocus(); }
    /// The prompt shows while the input is empty and has no focus.
    bool showsPrompt() const { return !isFocus() && text().isEmpty() && !m_prompt.isEmpty(); }

    /// In the next commit pass, replaces the selection.
    void insert(const QString &text);
    /// In the next commit pass, selects the whole text.
    void selectAll();

protected:
    /// Empties the input as the user's change, when the point lies at the right end of the field.
    void clearIfAtRightEnd(const QPoint &point);

    void paint(QPainter &painter) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString m_prompt;
};

/// A search field whose search icon turns into a clear icon while it holds text. Clearing raises `changed`.
class TextInputWithSearchIcon : public TextInputWithPrompt {
public:
    explicit TextInputWithSearchIcon(const QString &prompt = {});

    bool clearEnabled() const { return !text().isEmpty(); }

protected:
    void paint(QPainter &painter) override;
    void tapAt(const QPoint &point) override;
};

/// What the two fields with a "搜索" button share. The button lies beside the field, within the widget's width.
class SearchButtonField : public TextInputWithPrompt {
protected:
    SearchButtonField(const QString &prompt, int gap, bool bold);

    Button *button() const { return m_button; }

    QRect fieldRect() const override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Button *m_button;
    int m_gap;
};

/// A search field with a bold "搜索" button, which raises its signal at once.
class TextInputWithSearchButton : public SearchButtonField {
    Q_OBJECT

public:
    explicit TextInputWithSearchButton(const QString &prompt = {});

    /// Whether a tap on the right end of the field empties it.
    bool clearEnabled = false;

signals:
    void searchButtonClick();

protected:
    void tapAt(const QPoint &point) override;
};

/// A search field with a plain "搜索" button, set further off. No screen uses it.
class TextInputSearchWithButton : public SearchButtonField {
    Q_OBJECT

public:
    explicit TextInputSearchWithButton(const QString &prompt = {});

signals:
    /// Raised in the commit pass after the tap.
    void searchButtonClickEvent();
};

} // namespace zebo
