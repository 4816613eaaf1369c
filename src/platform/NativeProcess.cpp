/*
 * Runs a program as a child object of the application, which is deleted once the program ends or
 * fails.
 */
#include "platform/NativeProcess.h"

#include <QCoreApplication>
#include <QProcess>

namespace zebo::NativeProcess {

void start([[maybe_unused]] const QString &program, [[maybe_unused]] const QStringList &arguments,
           [[maybe_unused]] Callback<QByteArray> output)
{
#if QT_CONFIG(process)
    auto *process = new QProcess(QCoreApplication::instance());
    process->setStandardErrorFile(QProcess::nullDevice());
    listen(process, &QProcess::readyReadStandardOutput, process,
           [process, output = std::move(output)] { output(process->readAllStandardOutput()); });
    // A program that cannot be started raises `errorOccurred` without `finished`, and a crash
    // raises both; the second `deleteLater` changes nothing.
    listen(process, &QProcess::finished, process, &QObject::deleteLater);
    listen(process, &QProcess::errorOccurred, process, &QObject::deleteLater);
    process->start(program, arguments);
#endif
}

} // namespace zebo::NativeProcess
