#pragma once

#include "ui/component/CusPanel.h"
#include "workflow/ordering/BillContext.h"

namespace zebo {

/// The choice of how a bill is paid (the name is "method", misspelt). Its opener only calls `setBill`.
class SimphonyPayMethedChooseView : public CusPanel, public BillContext {
public:
    SimphonyPayMethedChooseView();

private:
    void choose(const QString &payMethod);
    void openScanCheckout(const QString &payMethod, const QString &paymentCode);
    void openRoomPosting();
};

} // namespace zebo
