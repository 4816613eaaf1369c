#pragma once

#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace zebo::test {

/// Gives the process a device of its own: empty storage and documents, a private copy of the installation files that
/// a test may change, the time zone of China, no display and no keychain, and a file in place of the printers
/// (`printedPdf`). Made before the application object.
class Environment {
public:
    Environment();

private:
    QTemporaryDir m_root;
};

/// Where the PDF printing of the process writes its last job; no test prints on paper.
QString printedPdf();
/// How many pages a PDF file has, by its page objects.
int pagesOf(const QByteArray &pdf);
/// A PDF of that many small pages; page n shows n bars.
QByteArray pdfWithPages(int count);

/// The content of a file below tests/data.
QByteArray dataFile(const QString &path);
/// The path of a file below tests/data.
QString dataPath(const QString &path);
/// The path of a built program.
QString programPath(const QString &name);

/// Runs the event loop until the condition holds; false when it still does not after a generous real-time limit.
/// It waits for sockets and processes only: pauses are skipped with `ManualClock`.
[[nodiscard]] bool waitUntil(const std::function<bool()> &condition);

/// Takes the errors that no code catches while it lives. Without one that collects them, they fail the test.
class UncaughtErrors {
public:
    enum Mode { Collect, Fail };

    explicit UncaughtErrors(Mode mode = Collect);
    ~UncaughtErrors();

    QStringList messages;
};

/// Collects the console lines while it lives.
class ConsoleLines {
public:
    ConsoleLines();
    ~ConsoleLines();

    QStringList lines;
};

} // namespace zebo::test
