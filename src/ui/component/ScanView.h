#pragma once

#include "ui/toolkit/Control.h"

#include <QImage>

namespace zebo {

class Button;
class Camera;
class CodeDecoder;
class Label;

/// The scan overlay: the camera's picture in a viewfinder, read until it holds a QR code or a bar code.
///
/// The camera runs only from `open` to one of the two signals, and no frame outlives that. Screens use `ScanHost`.
class ScanView : public Control {
    Q_OBJECT

public:
    ScanView();
    ~ScanView() override;

    /// The text of the code that was decoded last.
    Text scanData;

    /// Starts scanning, or says why it cannot and waits to be closed.
    void open();
    void close();
    /// Whether the camera is on or a frame of it is held; false whenever no scan is in progress.
    bool holdsCamera() const { return m_camera || !m_frame.isNull(); }

signals:
    void scanResult();
    void scanClose();

protected:
    void paint(QPainter &painter) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect viewfinder() const;
    void showFrame();
    void decode();
    void releaseCamera();

    Label *const m_message;
    Button *const m_close;
    std::unique_ptr<CodeDecoder> m_decoder;
    std::unique_ptr<Camera> m_camera;
    QImage m_frame;
    unsigned m_frameCount = 0;
};

} // namespace zebo
