#pragma once

#include <QString>

namespace zebo {

/// What the installed program says of itself, in "application.xml" of the installation folder.
struct AppDescriptor {
    QString id;
    QString versionNumber;
    QString versionLabel;
    QString description; ///< Beginning with "@", it turns the diagnostic mode on.

    // Base addresses of outside services. Nothing is asked of one that is empty.
    QString updateService;
    QString assetService;
    QString outsideAddressService;

    /// Reads the file. Throws an `Error` when it is missing or not well-formed.
    static AppDescriptor read();
};

} // namespace zebo
