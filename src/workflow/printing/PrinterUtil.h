#pragma once

#include "platform/PrintJob.h"

namespace zebo {

/// Holds the one print job that the whole process shares. An instance starts and ends that job.
class PrinterUtil {
public:
    /// The shared job, made at first use and set to the printer of the setting "printer" whenever that is not empty.
    static PrintJob &getPrinter();
    static bool isFlashPrint();

    /// Both answer whether the job started.
    bool start() { return start2(); }
    bool start2(const std::optional<PrintUIOptions> &uiOptions = {}, bool showPrintDialog = true);
    void terminate() { m_job.terminate(); }

    // As they were when the job started; 0 before.
    int pageWidth() const { return m_pageSize.width(); }
    int pageHeight() const { return m_pageSize.height(); }

    bool printAsBitmap = true;

private:
    PrintJob &m_job = getPrinter();
    QSize m_pageSize{0, 0};
};

} // namespace zebo
