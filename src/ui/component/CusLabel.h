#pragma once

#include "ui/toolkit/Label.h"

namespace zebo {

/// A label for a value of a summary.
class CusLabel : public Label {
public:
    explicit CusLabel(const QString &text = {})
        : Label(text, {.size = Theme::FontSize})
    {
    }
};

} // namespace zebo
