#pragma once

#include <QString>

#include <memory>

class QImage;

namespace zebo {

/// A running camera. Destroying it releases the device and drops its last frame.
class Camera {
public:
    virtual ~Camera() = default;

    /// Starts the default camera; none when there is none.
    static std::unique_ptr<Camera> open();
    /// For a machine without a camera: from now on `open` gives one that sees this picture file.
    static void usePicture(const QString &path);

    /// The latest frame, in the camera's own orientation; null before the first.
    virtual QImage frame() = 0;
    /// No more frames will come: the device is busy, forbidden or gone.
    virtual bool hasFailed() const = 0;
};

} // namespace zebo
