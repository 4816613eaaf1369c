// A step of the build: render-picture DRAWING.svg PICTURE.png PIXELS_PER_UNIT

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

bool render(const QString &drawingPath, const QString &picturePath, int density)
{
    QSvgRenderer drawing(drawingPath);
    if (!drawing.isValid())
        return false;
    QImage picture(drawing.defaultSize() * density, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawing.render(&painter);
    painter.end();
    // A drawing that covers all of its area is stored without an alpha channel: it decodes faster, and already in the
    // format that is drawn.
    if (QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
        opaque.convertToFormat(picture.format()) == picture)
        picture = std::move(opaque);
    return picture.save(picturePath);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        qCritical("Usage: render-picture DRAWING.svg PICTURE.png PIXELS_PER_UNIT");
        return 2;
    }
    if (!render(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt())) {
        qCritical("Cannot render %s to %s", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
