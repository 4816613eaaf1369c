/*
 * Keeps one hidden label under the current stage and shows or removes it as a dimmed pop-up, so
 * that all callers share its text.
 */
#include "ui/component/TipView.h"

#include "ui/toolkit/Stage.h"

namespace zebo {

namespace {

constexpr QSize ToastSize{500, 80};
constexpr int TextMargin = 10;
constexpr double Dim = 0.2;

} // namespace

TipView::TipView()
    : Label({}, {Theme::LargeFontSize, Theme::DEFAULT_COLOR_WHITE, Qt::AlignCenter})
{
    setParent(&Stage::current());
    hide();
    setFixedSize(ToastSize);
    setContentsMargins(TextMargin, 0, TextMargin, 0);
    setSkin({.background = Theme::NoticeBoxColor, .radius = Theme::CornerRadius});
}

TipView &TipView::getInstance()
{
    // Turns null once the label is deleted, so the next call makes a new one rather than returning
    // a dangling reference.
    static QPointer<TipView> instance;
    if (!instance)
        instance = new TipView;
    return *instance;
}

void TipView::open(const Text &text)
{
    if (!text.orEmpty().isEmpty())
        setText(text);
    Stage::current().addPopUp(this, {.dim = Dim});
}

void TipView::close()
{
    Stage::current().removePopUp(this);
}

} // namespace zebo
