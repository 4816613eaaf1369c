/*
 * Creates the shared print job on first request, applies the stored printer name whenever the job
 * is asked for, and takes over the page size when a job starts.
 */
#include "workflow/printing/PrinterUtil.h"

#include "store/EncryptedLocalStoreUtil.h"

#include <QCoreApplication>

namespace zebo {

namespace {

std::unique_ptr<PrintJob> sharedJob;

} // namespace

PrintJob &PrinterUtil::getPrinter()
{
    if (!sharedJob) {
        sharedJob = PrintJob::create();
        qAddPostRoutine([] { sharedJob.reset(); }); // The print service goes with the application object.
    }
    const QString name = EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::PRINTER).orEmpty();
    // An empty setting leaves the job on the printer it had, even one applied from an earlier
    // setting.
    if (!name.isEmpty())
        sharedJob->setPrinter(name);
    return *sharedJob;
}

bool PrinterUtil::isFlashPrint()
{
    return EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::FLASHPRINT) == "Y";
}

bool PrinterUtil::start2(const std::optional<PrintUIOptions> &uiOptions, bool showPrintDialog)
{
    // A failed start leaves the earlier page size in place.
    if (!m_job.start(uiOptions, showPrintDialog))
        return false;
    m_pageSize = m_job.pageSize();
    return true;
}

} // namespace zebo
