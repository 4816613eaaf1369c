#pragma once

#include "ui/toolkit/Control.h"
#include "workflow/checkout/CheckoutSummary.h"

namespace zebo {

class Label;

/// The ten figures of a checkout, in five rows of two. Each is named by its title.
class CheckoutSummaryPanel : public Control {
public:
    CheckoutSummaryPanel();

    void setSummary(const CheckoutSummary &summary);

private:
    using Field = Text CheckoutSummary::*;

    QWidget *figure(const QString &title, Field field, const QColor &color = {});

    QList<std::pair<Label *, Field>> m_figures;
};

} // namespace zebo
