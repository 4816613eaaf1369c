#pragma once

#include "base/Callback.h"
#include "base/Text.h"

namespace zebo {

/// What to tell of an update, or of a failed check.
struct UpdateNotice {
    QString title;
    QString descript;
    Text url; ///< The download link; of a failure, the check address, absent when nothing was sent.

    QString toJson() const;
};

/// What the update service publishes for the installed version.
struct PublishedUpdate {
    QString appVersion;
    QString profileVersion;
    QString navigateURL; ///< The download link.
    QString descript;

    /// Reads the service's answer. Throws an `Error`: with the parser's message when it is no JSON, and with the whole
    /// answer when a version or the link is missing or empty.
    static PublishedUpdate read(const QByteArray &answer);
};

/// The update check: asks the maker's update service whether another build, or another profile, is published.
class MySin {
public:
    static MySin &getInstance();

    /// Runs the check and returns at once. `success` runs when an update is due and `error` on any failure; neither
    /// runs when all is current, or while the descriptor names no update service.
    void erase(Callback<UpdateNotice> success = {}, Callback<UpdateNotice> error = {});

private:
    struct Versions {
        QString app;
        QString profile;
    };

    MySin() = default;

    /// Answers the check address; empty without an update service.
    QString readInstallation();
    void readAnswer(const QByteArray &answer);
    std::optional<UpdateNotice> dueUpdate() const;
    void writeComparison(const QString &address) const;

    QString m_id;
    Versions m_local;
    Versions m_remote;
    QString m_descript;
    QString m_navigateURL;
};

} // namespace zebo
