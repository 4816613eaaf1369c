#pragma once

#include "ui/component/CusPanel.h"
#include "workflow/checkout/Checkout.h"
#include "workflow/checkout/CheckoutSummary.h"

namespace zebo {

class CheckoutSummaryPanel;

/// What the two checkout screens share: the summary of their bill, the warnings, and the way back to the table map.
class CheckoutScreen : public CusPanel, public BillContext {
protected:
    CheckoutScreen(const QString &title, CheckoutSummary::BillNumber billNumber);

    /// For the screen to place.
    QWidget *summary() const;
    /// Forgets the bill before, and loads the one that the fields name.
    void beginCheckout();
    Checkout &checkout() { return m_checkout.value(); }

    /// Below the summary, which stays in sight: most warnings here ask the waiter to check its figures.
    void warn(const Text &warning, const Callback<> &afterwards = {});

private:
    CheckoutSummaryPanel *const m_summary;
    const CheckoutSummary::BillNumber m_billNumber;
    std::optional<Checkout> m_checkout;
};

} // namespace zebo
