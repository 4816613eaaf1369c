#pragma once

#include "amf/Value.h"
#include "base/Callback.h"

namespace zebo {

/// The speed test of a server address, and a stored list of addresses with their speeds.
///
/// No screen uses the list: the address of every login is the setting `SettingsLookup::POS_URL`. The list's operations
/// throw a `DatabaseError` when its file fails, and ending the object ends its measurements.
class ServerUrlUtil {
public:
    struct UrlItem {
        int id = 0; ///< 0 until it is stored.
        QString url;
        Text urlName;
        bool isSys = false;
        bool isSelected = false;
        int speed = 0; ///< In KB/s.
    };
    using UrlItems = QList<UrlItem>;

    /// Fetches the test page of the "pos" context, and answers the speed in KB/s; 0 for a failure.
    static void testConnetion(const QString &url, const Callback<int> &callback);
    /// The same for the "varnel" context.
    static void testConnetion2(const QString &url, const Callback<int> &callback);

    /// Works on the rows of that code.
    explicit ServerUrlUtil(QString code = {})
        : m_code(std::move(code))
    {
    }

    std::optional<UrlItem> getSelectedUrl() const;
    /// The fastest of those that reach `LoadConfig::defaultMinSpeed`.
    std::optional<UrlItem> getFastUrl() const;
    /// The fastest first; none instead of an empty list.
    std::optional<UrlItems> getAllUrlItems() const;

    /// Points `RemoteConn` at the item; with `syncDb` its row also becomes the one selected.
    void setSelectedUrl(const UrlItem &urlItem, bool syncDb = false);
    /// Selects no row, and leaves `RemoteConn` without addresses.
    void clearSelectedUrl();

    /// Measures the items one after the other, stores them, and selects the fastest row.
    void saveUrls(const UrlItems &urlItems, const Callback<> &callback = {});
    void saveUrl(const UrlItem &urlObj, const Callback<> &callback = {}) { saveUrls({urlObj}, callback); }
    /// Measures stored items again, and writes only their speeds.
    void testUrls(const UrlItems &urlItems, const Callback<> &callback = {});

    /// When the item was the selected one, the fastest row takes its place.
    void deleteUrl(const UrlItem &urlItem);
    void deleteSysUrl();

private:
    struct Measuring;

    /// The rows of the code, with the rest of the statement and its values.
    UrlItems select(const QString &rest, amf::Values values = {}) const;
    void store(const UrlItem &item);
    void selectFastest();
    void measureAll(UrlItems items, const Callback<UrlItems> &done);
    void measure(const std::shared_ptr<Measuring> &run, qsizetype index, size_t step = 0);

    QString m_code;
    Lifetime m_lifetime;
};

} // namespace zebo
