#pragma once

#include "ui/theme/Theme.h"

#include <QFont>
#include <QRect>

class QPainter;
class QPixmap;

namespace zebo {

/// How a text looks: `{.size = 30, .align = Qt::AlignRight}`.
struct TextStyle {
    int size = Theme::FontSize;
    QColor color;                        ///< None stands for the default text colour.
    Qt::Alignment align = Qt::AlignLeft; ///< Centred vertically unless it says otherwise.
    bool bold = false;
    bool underline = false;

    QFont font() const;
    QColor colorOrDefault() const;
    /// The width of the text on one line.
    int widthOf(const QString &text) const;
    int lineHeight() const;
};

/// A background and a border of 1. What has no colour is not drawn.
struct Skin {
    QColor background;
    QColor border;
    int radius = 0;
};

/// Settings of the whole application, and the drawing that all controls share.
namespace Style {

/// The colour of every text that is given none. Set it before the first screen is built.
void setDefaultTextColor(const QColor &color);
QColor defaultTextColor();

/// Scales the application on a handheld by the device's density class over that of the design; a desktop is not
/// scaled. Qt fixes its scale when the `QApplication` is made, so call this before.
void setDesignDensity(int dpi);

/// Makes fonts and inputs independent of the desktop's style. The stage calls it.
void install();

/// Draws plain text on one line. A text that is too wide shrinks a little and is then elided, never clipped.
void drawText(QPainter &painter, const QRect &area, const QString &text, const TextStyle &style);
void drawSkin(QPainter &painter, const QRect &area, const Skin &skin);
/// Draws a picture at its own size, centred where the alignment does not say otherwise.
void drawPicture(QPainter &painter, const QRect &area, const QPixmap &picture, Qt::Alignment align = Qt::AlignCenter);
/// A picture's own size in layout units, whatever its resolution.
QSize sizeOf(const QPixmap &picture);

} // namespace Style

} // namespace zebo
