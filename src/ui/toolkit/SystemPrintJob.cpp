/*
 * Collects the pages of a print job in memory and paints them on a `QPrinter` in one go when the
 * job is sent. `start` opens the job, after a dialog if one is wanted, and `addPage` works only
 * while it is open. Both `send` and `terminate` close it, after which the same object can be
 * started again.
 */
#include "ui/toolkit/SystemPrintJob.h"

#include "base/Error.h"
#include "base/Text.h"
#include "platform/PrintJob.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace zebo {

namespace {

/// Holds the pages back until `send`, so that a job that is terminated never reaches the spooler.
class SystemPrintJob final : public PrintJob {
public:
    // The name is kept apart because Qt forgets the name of a printer that is not installed.
    QString printer() const override { return m_name.valueOr(m_printer.printerName()); }
    void setPrinter(const QString &name) override
    {
        m_name = name;
        m_printer.setPrinterName(name);
    }

    bool start(const std::optional<PrintUIOptions> &uiOptions, bool showPrintDialog) override
    {
        // A running job is checked first, so a second `start` fails without showing a dialog.
        if (m_pages || !(showPrintDialog ? askUser(uiOptions.value_or(PrintUIOptions())) : isPrinterInstalled()))
            return false;
        m_pages.emplace();
        return true;
    }

    QSize pageSize() const override { return m_printer.pageLayout().paintRectPoints().size(); }

    void addPage(const QImage &page) override
    {
        if (!m_pages)
            throw Error(u"打印作业尚未开始"_s);
        m_pages->append(page);
    }

    void send() override
    {
        // The pages are taken out before anything is painted, so the job counts as ended even when
        // the printer fails and this throws.
        const QList<QImage> pages = std::exchange(m_pages, {}).value_or(QList<QImage>());
        if (pages.isEmpty())
            return;
        QPainter painter;
        if (!painter.begin(&m_printer))
            throw Error(u"无法使用打印机 %1"_s.arg(printer()));
        for (bool isFirst = true; const QImage &page : pages) {
            // `begin` has already opened the first page; a new page before the first image would
            // put out a blank sheet.
            if (!std::exchange(isFirst, false))
                m_printer.newPage();
            // Fits the image into the page from its top left corner: 1000 x 2000 on a viewport of
            // 2000 x 3000 becomes 1500 x 3000.
            painter.drawImage(QRect({}, page.size().scaled(painter.viewport().size(), Qt::KeepAspectRatio)), page);
        }
    }

    void terminate() override { m_pages.reset(); }

private:
    // A wanted name that Qt did not keep differs from the printer's own, which shows that it is
    // not installed.
    bool isPrinterInstalled() const { return !printer().isEmpty() && printer() == m_printer.printerName(); }

    bool askUser(const PrintUIOptions &options)
    {
        QPrintDialog dialog(&m_printer);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, !options.disablePageRange);
        if (!options.disablePageRange)
            dialog.setMinMax(options.minPage, options.maxPage);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // Drops the name set earlier, which would otherwise hide the printer picked in the dialog
        // from `printer`.
        m_name = {};
        return true;
    }

    QPrinter m_printer;
    Text m_name;
    std::optional<QList<QImage>> m_pages; // Present while the job runs.
};

} // namespace

void installSystemPrintJob()
{
    PrintJob::setFactory([] { return std::make_unique<SystemPrintJob>(); });
}

} // namespace zebo
