/*
 * Builds a four by four grid of keys and turns each tap into an edit of, or a signal on, the row
 * in `input`. Labelled keys go through `press`, which ends with `textInput` on that row; the
 * backspace key has its own handler.
 */
#include "ui/component/CalculateView.h"

#include "base/Decimal.h"
#include "ui/component/CalculateImage.h"
#include "ui/renderer/CalculatorRenderer.h"
#include "ui/theme/Assets.h"

#include <QGridLayout>

namespace zebo {

namespace {

constexpr int Side = 4;
constexpr const char *Backspace = "";
constexpr const char *Keys[Side][Side] = {
    {"1", "2", "3", Backspace},
    {"4", "5", "6", "C"},
    {"7", "8", "9", "CE"},
    {"0", "-", ".", "OK"},
};

} // namespace

CalculateView::CalculateView()
{
    setSkin({.background = Theme::DEFAULT_COLOR_BLACK});
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column) {
            Control *key = createKey(QString::fromLatin1(Keys[row][column]));
            // Makes the grid share out its space without regard to the keys' own size hints.
            key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
            grid->addWidget(key, row, column);
        }
    }
}

Control *CalculateView::createKey(const QString &label)
{
    if (label == QLatin1String(Backspace)) {
        auto *key = new CalculateImage;
        key->setSource(Assets::getFileUrl(u"icon_backspace.png"_s));
        listen(key, &Control::clicked, this, &CalculateView::backspace);
        return key;
    }
    auto *key = new CalculatorRenderer(label);
    listen(key, &Control::clicked, this, [this, label] { press(label); });
    return key;
}

void CalculateView::press(const QString &label)
{
    ItemTextInput *const row = input;
    if (!row)
        return;
    const QString text = row->text();
    // `text` itself stays empty, so a digit 5 gives "5"; with CE and OK the row keeps "0.0" for
    // their handlers.
    if (text.isEmpty())
        row->setText(u"0.0"_s);

    if (label == u"C") {
        row->setText(u"0"_s);
    } else if (label == u"CE") {
        emit row->cancleEvent();
    } else if (label == u"OK") {
        emit row->okEvent();
    } else if (label != u".") {
        // With `firstOpen` set, 5 turns "12" into "5" and a following 7 makes "57"; otherwise 5
        // gives "125".
        row->setText(std::exchange(firstOpen, false) ? label : text + label);
    } else if (!text.contains(u'.')) {
        row->setText(text + u'.');
    } else if (Decimal::fromText(text) == 0) {
        // A second point counts only for a zero: "0.00" starts again as "0.", while "1.5" stays.
        row->setText(u"0."_s);
    }
    emit row->textInput();
}

void CalculateView::backspace()
{
    // For an empty text the count is -1, for which `left` returns the whole, still empty, text.
    if (input)
        input->setText(input->text().left(input->text().size() - 1));
}

} // namespace zebo
