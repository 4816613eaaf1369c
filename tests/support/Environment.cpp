/*
 * Gives the test program surroundings of its own and offers helpers for PDFs, data files, waiting
 * and captured messages. The `Environment` constructor points home, time zone and installation to
 * fixed or temporary places. The error and console helpers replace handlers that hold for the
 * whole process, and put a default back when they are destroyed.
 */
#include "support/Environment.h"

#include "base/Error.h"
#include "base/Text.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/PdfPrinter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <ctime>

namespace zebo::test {

namespace {

// Makes an error that nobody caught fail the running test.
void failOnUncaughtErrors()
{
    setUncaughtErrorHandler([](const QString &message) { ADD_FAILURE() << "Uncaught: " << message.toStdString(); });
}

// Qt takes a plain function as message handler, which cannot carry an object, so the receiver is
// kept here. There is one at a time; the latest wins.
ConsoleLines *consoleLines = nullptr;

} // namespace

Environment::Environment()
{
    qputenv("HOME", m_root.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", m_root.path().toUtf8());
    // These folders would take precedence over the ones derived from HOME.
    for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "http_proxy", "https_proxy"})
        qunsetenv(name);
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // Draws without a display; Qt reads this when the application object is created, so it must be
    // set earlier.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    // The sign is reversed in this notation: "CST-8" lies eight hours ahead of UTC. `tzset` makes
    // the C library take it up.
    qputenv("TZ", "CST-8");
    tzset();

    const QString installation = m_root.filePath(u"installation"_s);
    const QDir programs(QStringLiteral(PROGRAM_FOLDER));
    // These files are copied, so tests can change them without touching the built program;
    // `extensions` is only linked. The filter takes names that contain a dot.
    for (const QString &folder : {u"."_s, u"assets"_s}) {
        const QDir source(programs.filePath(folder));
        for (const QString &name : source.entryList({u"*.*"_s}, QDir::Files))
            Files::write(installation + u'/' + folder + u'/' + name, Files::read(source.filePath(name)));
    }
    QFile::link(programs.filePath(u"extensions"_s), installation + u"/extensions"_s);
    Folders::setInstallation(installation);
    PdfPrinter::printToFile(printedPdf());
}

QString printedPdf()
{
    return QDir::home().filePath(u"printed.pdf"_s);
}

int pagesOf(const QByteArray &pdf)
{
    // "/Type /Pages" is the tree above them. Qt's PDF writer leaves the page objects uncompressed.
    static const QRegularExpression page(uR"(/Type\s*/Page\b)"_s);
    return int(QString::fromLatin1(pdf).count(page));
}

QByteArray pdfWithPages(int count)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QSizeF(80, 120), QPageSize::Millimeter));
    QPainter painter(&writer);
    for (int page = 1; page <= count; ++page) {
        // The painter has already begun page 1, so a new page is needed from the second on. Page n
        // gets n bars, which tells the pages apart.
        if (page > 1)
            writer.newPage();
        // Bars, not digits: drawing text would need the fonts of a display.
        for (int bar = 0; bar < page; ++bar)
            painter.fillRect(200 + bar * 300, 200, 200, 1000, Qt::black);
    }
    // The PDF is completed here; read earlier, the buffer would lack its end.
    painter.end();
    return buffer.data();
}

QByteArray dataFile(const QString &path)
{
    return Files::read(dataPath(path));
}

QString dataPath(const QString &path)
{
    return QStringLiteral(TEST_DATA_FOLDER "/") + path;
}

QString programPath(const QString &name)
{
    return QStringLiteral(PROGRAM_FOLDER "/") + name;
}

bool waitUntil(const std::function<bool()> &condition)
{
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    QTimer wakeUp;
    // Wakes the wait below every 2 ms, so that condition and deadline are looked at even when no
    // other event arrives.
    wakeUp.start(2);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // `processEvents` leaves out objects marked by `deleteLater`, so their deletion is sent
        // explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

UncaughtErrors::UncaughtErrors(Mode mode)
{
    if (mode == Collect)
        setUncaughtErrorHandler([this](const QString &message) { messages.append(message); });
    else
        failOnUncaughtErrors();
}

UncaughtErrors::~UncaughtErrors()
{
    // The collecting handler points to this object and must not outlive it.
    failOnUncaughtErrors();
}

ConsoleLines::ConsoleLines()
{
    consoleLines = this;
    qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &line) { consoleLines->lines.append(line); });
}

ConsoleLines::~ConsoleLines()
{
    // The handler goes first, since it uses the pointer without checking it.
    qInstallMessageHandler(nullptr);
    consoleLines = nullptr;
}

} // namespace zebo::test
