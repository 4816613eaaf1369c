/*
 * Joins a running checkout to the panel that shows its figures. Loaded figures pass through
 * `CheckoutSummary::of` into the panel, warnings go to an alert, and settling leads back to the
 * table map. `beginCheckout` has to run before `checkout()`, which throws while the optional is
 * empty.
 */
#include "view/canweitu/CheckoutScreen.h"

#include "base/AlertTitles.h"
#include "ui/component/Alert.h"
#include "view/canweitu/CheckoutSummaryPanel.h"
#include "view/canweitu/Navigation.h"

namespace zebo {

CheckoutScreen::CheckoutScreen(const QString &title, CheckoutSummary::BillNumber billNumber)
    : CusPanel(title, BackButton)
    , m_summary(new CheckoutSummaryPanel)
    , m_billNumber(billNumber)
{
}

QWidget *CheckoutScreen::summary() const
{
    return m_summary;
}

void CheckoutScreen::beginCheckout()
{
    // Null figures give a default summary, which overwrites whatever the panel still shows.
    const auto show = [this](const Ref<PosMasterDto> &figures) {
        m_summary->setSummary(figures ? CheckoutSummary::of(*figures, m_billNumber) : CheckoutSummary());
    };
    const auto warnHere = [this](const Text &warning, const Callback<> &afterwards) { warn(warning, afterwards); };
    // `emplace` destroys the earlier checkout before it builds the new one.
    m_checkout.emplace(bill(),
                       Checkout::Listener{.show = {this, show}, .warn = {this, warnHere}, .settled = &backToTableMap});
    m_checkout->load();
}

void CheckoutScreen::warn(const Text &warning, const Callback<> &afterwards)
{
    AlertForWarn::showClearOf(m_summary, warning, AlertTitle::Notice, AlertWithIcon::OK, afterwards);
}

} // namespace zebo
