#pragma once

#include "ui/toolkit/Cell.h"

namespace zebo {

/// The room for a title of four characters and its colon, so that the values of a column line up.
inline constexpr int ValueTitleWidth = 120;

/// Draws a title and its value on one line; an absent value stays blank.
inline void drawTitledValue(Cell &cell, const QRect &area, const QString &title, const Text &value,
                            const QColor &color = {})
{
    cell.text({area.topLeft(), QSize(ValueTitleWidth, area.height())}, title, {.color = color});
    cell.text(area.adjusted(ValueTitleWidth, 0, 0, 0), value, {.color = color});
}

} // namespace zebo
