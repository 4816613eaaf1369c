#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

/// The way of a downloaded asset pack into the private storage.
namespace zebo::AssetPack {

struct File {
    QString path; ///< Relative to the private storage.
    QByteArray content;
};

/// The entries of a ZIP archive in order, without those that are empty or whose path leads out of its folder.
/// Throws an `Error` when the archive is damaged or unpacks to an absurd size.
std::vector<File> unpack(const QByteArray &bytes);

/// Removes "assets" from the private storage and writes the files. When one cannot be written, it puts the earlier
/// "assets" back and throws an `Error`.
void install(const std::vector<File> &files);

} // namespace zebo::AssetPack
