/*
 * Draws a wheel of fading spokes in a box, with a percentage in its middle and a message below. A
 * ticker calls `nextFrame`, which advances the start angle, and `paint` draws the whole wheel anew
 * from that angle. One instance is shared by all callers and is shown and removed as a pop-up of
 * the current stage.
 */
#include "ui/component/LoadingView.h"

#include "ui/toolkit/Animation.h"
#include "ui/toolkit/Stage.h"

#include <QPainter>

namespace zebo {

namespace {

constexpr int BoxSize = 200;
constexpr int BoxRadius = 7;
constexpr int MessageHeight = 50;
constexpr int FramesPerStep = 2;
constexpr double SpokeFade = 0.8;
constexpr double FaintestSpoke = 0.3;
constexpr TextStyle LabelStyle{.color = Theme::DEFAULT_COLOR_WHITE, .align = Qt::AlignCenter};

} // namespace

LoadingView::LoadingView()
    : Control(&Stage::current())
    , m_percentage(new Label({}, LabelStyle))
    , m_message(new Label({}, LabelStyle))
{
    hide();
    setFixedSize(BoxSize, BoxSize);
    setSkin({.background = Theme::NoticeBoxColor, .radius = BoxRadius});
    m_percentage->setParent(this);
    m_percentage->setGeometry(rect());
    m_message->setParent(this);
    m_message->setGeometry(0, BoxSize - MessageHeight, BoxSize, MessageHeight);
    new FrameTicker(this, [this] { nextFrame(); });
}

LoadingView &LoadingView::getInstance()
{
    static QPointer<LoadingView> instance;
    // The `QPointer` becomes null when the mask is destroyed, and the next call then makes a new
    // one.
    if (!instance)
        instance = new LoadingView;
    return *instance;
}

void LoadingView::setValue(double value)
{
    m_value = value;
    m_percentage->setText(value >= 0 ? numberText(value) + u'%' : QString());
}

void LoadingView::open()
{
    Stage::current().addPopUp(this, {.dim = 0});
}

void LoadingView::close()
{
    Stage::current().removePopUp(this);
}

void LoadingView::paint(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QRectF(rect()).center());
    painter.rotate(m_startAngle);
    double alpha = 1;
    // A gap of 30 gives 12 spokes. `degreeGap` must not be zero, and only a divisor of 360 spaces
    // the spokes evenly.
    for (int spoke = 0; spoke < 360 / degreeGap; ++spoke) {
        // The opacities run 1, 0.8, 0.64, 0.51, 0.41, 0.33, and from the seventh spoke on stay at
        // 0.3.
        painter.setOpacity(std::max(alpha, FaintestSpoke));
        painter.fillRect(QRectF(-edgeLen, -radiusOut, 2 * edgeLen, radiusOut - radiusIn), Theme::DEFAULT_COLOR_WHITE);
        // The wheel turns clockwise and the spokes are drawn the other way round, so the fainter
        // ones trail the brightest.
        painter.rotate(-degreeGap);
        alpha *= SpokeFade;
    }
}

void LoadingView::nextFrame()
{
    // The wheel moves on every second frame, so with a gap of 30 a full turn takes 24 frames.
    m_frame = (m_frame + 1) % FramesPerStep;
    if (m_frame == 0) {
        m_startAngle = (m_startAngle + degreeGap) % 360;
        update();
    }
}

} // namespace zebo
