#pragma once

#include "base/Callback.h"

#include <QStringList>

namespace zebo::NativeProcess {

/// Starts a program, without a shell, and hands over its standard output piece by piece as it arrives. Its error
/// output is dropped, and a program that cannot be started is simply never heard from.
void start(const QString &program, const QStringList &arguments, Callback<QByteArray> output = {});

} // namespace zebo::NativeProcess
