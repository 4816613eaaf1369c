#include "platform/Camera.h"

#include "base/Text.h"
#include "platform/Extension.h"

#include <QImage>

namespace zebo {

namespace {

QString picturePath;

class PictureCamera final : public Camera {
public:
    explicit PictureCamera(QImage picture)
        : m_picture(std::move(picture))
    {
    }

    QImage frame() override { return m_picture; }
    bool hasFailed() const override { return false; }

private:
    QImage m_picture;
};

} // namespace

std::unique_ptr<Camera> Camera::open()
{
    if (picturePath.isEmpty())
        return Extension::create<Camera>(u"DeviceCamera"_s);
    const QImage picture(picturePath);
    return picture.isNull() ? nullptr : std::make_unique<PictureCamera>(picture);
}

void Camera::usePicture(const QString &path)
{
    picturePath = path;
}

} // namespace zebo
