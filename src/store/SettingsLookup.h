#pragma once

#include "base/Text.h"

namespace zebo {

/// Finds the address of a server: the device's own setting comes before the hotel's.
class SettingsLookup {
public:
    SettingsLookup() = delete;

    /// The key of the hotel server's base address.
    static inline const QString POS_URL = u"pos_url"_s;
    /// The key of the print server's address.
    static inline const QString SYS_PRINT_SERVER = u"fserver_print"_s;
    /// The catalog of the system options that stand in for missing settings.
    static inline const QString SYS_CATALOG = u"interface"_s;
    /// What stands in for an address that nobody has set.
    static inline const QString Fallback = u"127.0.0.1"_s;

    /// The first that is not empty of the setting, the system option of that item and `Fallback`. Nothing is trimmed.
    static QString getUrlFromLocalDB(const QString &key);
};

} // namespace zebo
