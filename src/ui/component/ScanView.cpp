/*
 * Shows camera frames in a square viewfinder and tries to decode some of them. `open` acquires the
 * camera, a ticker drives `showFrame`, and that calls `decode` at intervals until a text is found.
 * Success, failure and closing all go through `releaseCamera`, after which the ticker's calls do
 * nothing until the next `open`.
 */
#include "ui/component/ScanView.h"

#include "platform/Camera.h"
#include "platform/CodeDecoder.h"
#include "ui/toolkit/Animation.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Label.h"

#include <QPainter>

namespace zebo {

namespace {

constexpr int PictureSize = 400;
constexpr int CornerArm = 50;
constexpr int CornerThickness = 2;
constexpr int MessageFontSize = 16;
constexpr int CloseButtonSize = 90;
constexpr int CloseButtonMargin = 30;
constexpr unsigned FramesPerDecode = 10;

const QString NoDecoder = u"未发现扫描ane文件"_s;
const QString NoCamera = u"未发现可用摄像头"_s;

} // namespace

ScanView::ScanView()
    : m_message(new Label({}, {MessageFontSize, Theme::DEFAULT_COLOR_WHITE, Qt::AlignCenter}))
    , m_close(new Button(u"关闭"_s))
    , m_decoder(CodeDecoder::load())
{
    setSkin({.background = Theme::DEFAULT_COLOR_BLACK});
    m_message->setParent(this);
    m_close->setParent(this);
    listen(m_close, &Control::clicked, this, &ScanView::close);
    new FrameTicker(this, [this] { showFrame(); });
}

// Defined here because the header only declares `Camera` and `CodeDecoder`, and `unique_ptr` needs
// the complete types to delete them.
ScanView::~ScanView() = default;

void ScanView::open()
{
    // Ends a scan that may still be running before a new one starts.
    releaseCamera();
    if (!m_decoder)
        return m_message->setText(NoDecoder);
    m_camera = Camera::open();
    m_message->setText(m_camera ? QString() : NoCamera);
}

void ScanView::close()
{
    releaseCamera();
    emit scanClose();
}

void ScanView::paint(QPainter &painter)
{
    constexpr int Half = PictureSize / 2;
    // Puts the origin at the picture's centre, so that the rotations below turn it in place.
    painter.translate(viewfinder().topLeft() + QPoint(Half, Half));
    // A handheld's sensor lies on its side.
    painter.rotate(90);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(-Half, -Half, PictureSize, PictureSize), m_frame);

    painter.setPen(QPen(Theme::DEFAULT_COLOR_WHITE, CornerThickness, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    for (int corner = 0; corner < 4; ++corner) {
        // Draws one corner, from (150, 200) over (200, 200) to (200, 150); the quarter turns put
        // the same shape on the other three.
        painter.drawPolyline(QPolygon{{Half - CornerArm, Half}, {Half, Half}, {Half, Half - CornerArm}});
        painter.rotate(90);
    }
}

void ScanView::resizeEvent(QResizeEvent *)
{
    constexpr int Inset = CloseButtonSize + CloseButtonMargin;
    m_message->setGeometry(0, viewfinder().top(), width(), PictureSize);
    // The inset is 90 + 30 = 120: on a width of 480 the button runs from 360 to 450.
    m_close->setGeometry(width() - Inset, height() - Inset, CloseButtonSize, CloseButtonSize);
}

QRect ScanView::viewfinder() const
{
    return {(width() - PictureSize) / 2, (height() - PictureSize) / 2, PictureSize, PictureSize};
}

void ScanView::showFrame()
{
    if (!m_camera)
        return;
    if (m_camera->hasFailed()) {
        releaseCamera();
        return m_message->setText(NoCamera);
    }
    m_frame = m_camera->frame();
    update(viewfinder());
    // The count starts at 0, so the first frame is tried at once and then every tenth. It goes up
    // for null frames too, because the increment comes first.
    if (m_frameCount++ % FramesPerDecode == 0 && !m_frame.isNull())
        decode();
}

void ScanView::decode()
{
    const Text code = m_decoder->decodeFromBitmapData(
        m_frame.scaled(PictureSize, PictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Nothing was found in this frame; the camera stays on for the next try.
    if (code.isAbsent())
        return;
    // Must come before the signal: a listener may start the next scan, and a later release would
    // switch off its new camera. `scanData` is set first as well, since listeners read it.
    releaseCamera();
    scanData = code;
    emit scanResult();
}

void ScanView::releaseCamera()
{
    m_camera.reset();
    // Dropping the frame keeps `paint` from showing the last picture once the camera is off.
    m_frame = {};
    update();
}

} // namespace zebo
