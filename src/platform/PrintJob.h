#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QImage;

namespace zebo {

/// What the print dialog lets the user choose.
struct PrintUIOptions {
    bool disablePageRange = false;
    int minPage = 1;
    int maxPage = 9999;
};

/// A job for one of the device's own printers: started, given pages, then sent or terminated.
///
/// Printing needs the widget toolkit, so the application names the implementation with `setFactory` at start-up.
class PrintJob {
public:
    using Factory = std::function<std::unique_ptr<PrintJob>()>;

    static void setFactory(Factory factory);
    /// Throws an `Error` when no factory was set.
    static std::unique_ptr<PrintJob> create();

    virtual ~PrintJob() = default;

    /// At first the system's default printer; empty when it has none.
    virtual QString printer() const = 0;
    virtual void setPrinter(const QString &name) = 0;

    /// False when the user cancels or the printer cannot be used.
    virtual bool start(const std::optional<PrintUIOptions> &uiOptions, bool showPrintDialog) = 0;
    /// The printable area in points.
    virtual QSize pageSize() const = 0;
    /// Adds the picture as a page, fitted to the printable area. Throws an `Error` unless the job was started.
    virtual void addPage(const QImage &page) = 0;
    virtual void send() = 0;
    /// Ends the job without sending it.
    virtual void terminate() = 0;
};

} // namespace zebo
