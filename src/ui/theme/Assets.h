#pragma once

#include "base/Text.h"

#include <QIcon>
#include <QImage>

namespace zebo {

/// The pictures and texts that are files. One in "assets" of the private storage overrides the shipped one.
///
/// The shipped pictures have twice the pixels of their size on the screen, so draw them scaled to that size:
/// "icon_backspace.png" 40 x 40, "welcome.png" 400 x 240 and "loginviewsettingicon.png" 40 x 32. Only
/// "loginviewbg.png" (light, for dark text) is just 640 x 960, to be stretched.
class Assets {
public:
    Assets() = delete;

    /// The path of the file; absent when neither folder holds it.
    static Text getFile(const Text &name);
    /// The same as a "file:" address.
    static Text getFileUrl(const Text &name);
    /// The content that "text.xml" gives for the name; empty without the file or such an entry.
    static QString getTextValue(const QString &name);

    /// The icon of the program's window.
    static QIcon applicationIcon();
    /// An SVG drawing as a picture of its own size times the density; null when the drawing cannot be read. Any
    /// thread may draw.
    static QImage render(const QString &path, qreal density);
};

} // namespace zebo
