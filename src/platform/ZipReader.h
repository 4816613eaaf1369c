#pragma once

#include "base/Text.h"
#include "platform/Extension.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace zebo {

/// Reads ZIP archives. Its library is loaded at the first use, since nothing but an asset pack needs it.
class ZipReader {
public:
    struct Entry {
        QString name; ///< As the archive gives it, not yet cleaned.
        QByteArray content;
    };
    enum class Failure { None, Damaged, TooLarge };
    struct Entries {
        std::vector<Entry> entries; ///< In the archive's order; empty on a failure.
        Failure failure = Failure::None;
    };

    virtual ~ZipReader() = default;

    /// None when the reader is not installed.
    static std::unique_ptr<ZipReader> load() { return Extension::create<ZipReader>(u"LibZipReader"_s); }

    /// Every entry, each read to its end so that its checksum is compared. What an entry claims of its size is not
    /// trusted: reading stops as soon as all entries together hold more than `limit` bytes.
    virtual Entries read(const QByteArray &bytes, qsizetype limit) const = 0;
};

} // namespace zebo
