#pragma once

#include <QImage>
#include <QPixmap>

#include <future>

namespace zebo {

/// The login screen's pictures: its background, the welcome and the settings icon.
///
/// One after the other, their decoding would take a quarter of the program's start, so each decodes on a thread of its
/// own while the start goes on. The thread also converts it to what the screen draws, so that the main thread neither
/// scans nor converts a pixel: a picture whose alpha channel hides nothing becomes an opaque one, in place.
class LoginPictures {
public:
    /// Starts decoding the pictures, unless that has started and they have not been taken yet.
    static void prepare();
    /// The pictures prepared, started now if they were not. Those that a later call takes are decoded anew.
    static LoginPictures take();

    /// Each waits for its picture only while that is still decoding, and may be asked once. A picture has twice the
    /// pixels of its size on the screen.
    QPixmap background();
    QPixmap welcome();
    QPixmap settings();

private:
    LoginPictures();

    std::future<QImage> m_background;
    std::future<QImage> m_welcome;
    std::future<QImage> m_settings;
};

} // namespace zebo
