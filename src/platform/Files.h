#pragma once

#include <QByteArray>
#include <QString>

/// Whole files. Both functions throw an `Error` that names the file and the reason.
namespace zebo::Files {

QByteArray read(const QString &path);

/// Replaces the file all at once, creating its folder when missing: a failure leaves the earlier content.
void write(const QString &path, const QByteArray &content);

} // namespace zebo::Files
