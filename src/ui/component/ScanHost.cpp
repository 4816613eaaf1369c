/*
 * Keeps one overlay and one pair of handlers; a request stores the handlers and opens the overlay,
 * and either signal takes it off the stage before a handler runs.
 */
#include "ui/component/ScanHost.h"

#include "ui/component/ScanView.h"
#include "ui/toolkit/Stage.h"

namespace zebo {

QPointer<ScanView> ScanHost::scanView;

void ScanHost::scanQRCode(Callback<QString> okHandler, Callback<> cancelHandler)
{
    // Both handlers are overwritten, so one left over from an earlier request cannot answer this
    // one.
    scanOkHandler = std::move(okHandler);
    scanCancelHandler = std::move(cancelHandler);
    if (!scanView)
        createOverlay();
    Stage::current().addOverlay(scanView);
    scanView->open();
}

/// A handler is taken out before it runs, because it may ask for the next scan.
void ScanHost::createOverlay()
{
    Stage *stage = &Stage::current();
    scanView = new ScanView;
    listen(scanView.data(), &ScanView::scanResult, stage, [stage] {
        stage->removeOverlay(scanView);
        // The text is moved out, so the overlay does not keep it after the scan.
        const QString code = std::exchange(scanView->scanData, {}).orEmpty();
        std::exchange(scanOkHandler, {})(code);
    });
    listen(scanView.data(), &ScanView::scanClose, stage, [stage] {
        stage->removeOverlay(scanView);
        std::exchange(scanCancelHandler, {})();
    });
}

} // namespace zebo
