#pragma once

#include "base/EventDispatcher.h"
#include "ui/theme/AssetsEvent.h"

namespace zebo {

/// Finds asset files, and replaces those of the private storage with a published pack.
///
/// The descriptor's asset service describes the pack in "/zebo/assetsupdate.xml", by `versionNumber`, `versionLabel`,
/// `description` and `url`. The pack is a ZIP archive whose paths start from the private storage, so with "assets/".
/// A copy of the description in the private storage records what is installed.
class AssetsUtil : public EventDispatcher<AssetsEvent> {
public:
    static AssetsUtil &getInstance();

    /// The path of the file in "assets" of the private storage, else of the installation folder, else absent.
    Text getFile(const Text &name) const;

    /// Loads the description and raises `CHECK_RESULT` or `CHECK_FAULT`. Does nothing without an asset service.
    void check();
    /// Loads and installs the pack and raises `UPDATE_PROGRESS`, then `UPDATE_RESULT` or `UPDATE_FAULT`. After a fault
    /// the installed assets are as they were. Does nothing unless a check has found an update `available`.
    void update();

    QString curVersionNumber; ///< Of the installed pack.
    QString latestVersionNumber;
    QString latestVersionLabel;
    QString description;
    QString assetsUpdateUrl; ///< Absolute, or relative to the folder of the description.
    bool available = false;

private:
    AssetsUtil() = default;

    void takeDescription(const QByteArray &document);
    void reportCheckFault();
    QString packUrl() const;
    void reportProgress(qint64 loaded, qint64 total);
    void install(const QByteArray &pack, const QByteArray &record);

    QString m_descriptionUrl;
    QByteArray m_descriptionDocument;
    Lifetime m_check;
    Lifetime m_update;
};

} // namespace zebo
