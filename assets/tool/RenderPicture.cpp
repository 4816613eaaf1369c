// A step of the build: render-picture DRAWING.svg PICTURE.png

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

/// Pixels per unit of the drawing: enough to stay sharp on a dense screen.
constexpr int Density = 2;

bool render(const QString &drawingPath, const QString &picturePath)
{
    QSvgRenderer drawing(drawingPath);
    if (!drawing.isValid())
        return false;
    QImage picture(drawing.defaultSize() * Density, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawing.render(&painter);
    painter.end();
    return picture.save(picturePath);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        qCritical("Usage: render-picture DRAWING.svg PICTURE.png");
        return 2;
    }
    if (!render(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]))) {
        qCritical("Cannot render %s to %s", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
