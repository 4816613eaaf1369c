#pragma once

#include "base/Callback.h"

namespace zebo {

class ScanView;

/// Shows the one scan overlay, which is made at the first request and lives as long as the stage.
class ScanHost {
public:
    ScanHost() = delete;

    /// Covers the screens with the overlay, beneath all pop-ups, and starts scanning. When it has been removed again,
    /// one of the handlers of the latest request is called: with the decoded text, or after "关闭".
    static void scanQRCode(Callback<QString> okHandler, Callback<> cancelHandler = {});

private:
    static void createOverlay();

    static QPointer<ScanView> scanView;
    static inline Callback<QString> scanOkHandler;
    static inline Callback<> scanCancelHandler;
};

} // namespace zebo
