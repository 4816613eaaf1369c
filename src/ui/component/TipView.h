#pragma once

#include "ui/toolkit/Label.h"

namespace zebo {

/// The toast: one modal line that tells the progress of work of several steps.
class TipView : public Label {
public:
    /// The one toast, which lives as long as the stage.
    static TipView &getInstance();

    /// Shows it above all other pop-ups; without a text, with the one that it had.
    void open(const Text &text = {});
    void close();

private:
    TipView();
};

} // namespace zebo
