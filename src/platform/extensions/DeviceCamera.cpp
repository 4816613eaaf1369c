/*
 * Delivers pictures from the system's default video input. The capture session passes frames from
 * the camera to the sink, and the display polls frame() for the latest one. Without a device the
 * factory returns null.
 */
#include "platform/Camera.h"
#include "platform/Extension.h"

#include <QCamera>
#include <QImage>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>

namespace zebo {
namespace {

constexpr QSize WantedSize{320, 240};
constexpr float WantedFrameRate = 15;

/// Orders the formats of a device: first by size, then by frame rate.
std::pair<int, float> distanceFromWanted(const QCameraFormat &format)
{
    // For example, 640x480 is 320 + 240 = 560 away and 176x144 is 144 + 96 = 240. Pairs compare
    // their first part first, so the frame rate decides only between sizes equally far off.
    const QSize difference = format.resolution() - WantedSize;
    return {std::abs(difference.width()) + std::abs(difference.height()),
            std::abs(format.maxFrameRate() - WantedFrameRate)};
}

class DeviceCamera final : public Camera {
public:
    explicit DeviceCamera(const QCameraDevice &device)
        : m_camera(device)
    {
        if (const QList<QCameraFormat> formats = device.videoFormats(); !formats.isEmpty())
            m_camera.setCameraFormat(std::ranges::min(formats, {}, distanceFromWanted));
        m_session.setCamera(&m_camera);
        m_session.setVideoSink(&m_sink);
        m_camera.start();
    }

    ~DeviceCamera() override { m_camera.stop(); }

    QImage frame() override
    {
        // The display asks more often than the camera delivers.
        if (const QVideoFrame latest = m_sink.videoFrame(); latest != m_converted) {
            // Remembering the frame means that each one is converted once, however often it is
            // asked for; until the first arrives the image stays null.
            m_converted = latest;
            m_image = latest.toImage();
        }
        return m_image;
    }

    bool hasFailed() const override { return m_camera.error() != QCamera::NoError; }

private:
    // Members are destroyed in reverse order, so the session goes before the sink and the camera
    // it points to.
    QCamera m_camera;
    QVideoSink m_sink;
    QMediaCaptureSession m_session;
    QVideoFrame m_converted;
    QImage m_image;
};

} // namespace
} // namespace zebo

void *zeboCreateExtension()
{
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    return device.isNull() ? nullptr : static_cast<zebo::Camera *>(new zebo::DeviceCamera(device));
}
