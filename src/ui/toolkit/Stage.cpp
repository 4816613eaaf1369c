#include "ui/toolkit/Stage.h"

#include "ui/toolkit/Accessibility.h"
#include "ui/toolkit/CommitPass.h"
#include "ui/toolkit/ViewNavigator.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace zebo {

namespace {

constexpr QMargins PopUpMargins{10, 20, 10, 20};
constexpr int SecondTapReach = 80; // About a fingertip.

Stage *currentStage = nullptr;

bool holds(const QWidget *outer, const QWidget *inner)
{
    return outer == inner || outer->isAncestorOf(inner);
}

bool isInSlide(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (const auto *navigator = qobject_cast<const ViewNavigator *>(widget); navigator && navigator->isSliding())
            return true;
    }
    return false;
}

void bringUpToDate()
{
    CommitPass::run();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

} // namespace

/// The dimming layer of one pop-up, and its parent while it shows.
class Stage::Layer : public Control {
public:
    Layer(Stage *stage, QWidget *shown, const PopUpOptions &options, bool overlay)
        : Control(stage)
        , popUp(shown)
        , area(options.area)
        , inSight(options.inSight)
        , isOverlay(overlay)
        , m_options(options)
    {
        setAttribute(Qt::WA_NoMousePropagation);
        shown->setParent(this);
        // A tap on the pop-up's own background is no tap outside.
        shown->setAttribute(Qt::WA_NoMousePropagation);
        shown->show();
        if (options.closeOnOutsideTap)
            listen(this, &Control::clicked, stage, [this, stage] { stage->removeLayer(this); });
    }

    bool covers(const QWidget *widget) const { return !area || holds(area, widget); }

    void place()
    {
        setGeometry(area ? QRect(area->mapTo(parentWidget(), QPoint()), area->size()) : parentWidget()->rect());
        if (!popUp)
            return;
        const QSize wanted = popUp->sizeHint().isValid() ? popUp->sizeHint() : popUp->size();
        switch (m_options.placement) {
        case PopUpOptions::Centre: {
            popUp->resize(wanted.boundedTo(size().shrunkBy(PopUpMargins)));
            const auto [top, bottom] = freeSpan();
            popUp->move((width() - popUp->width()) / 2, top + (bottom - top - popUp->height()) / 2);
            break;
        }
        case PopUpOptions::Bottom:
            popUp->setGeometry(0, height() - wanted.height(), width(), wanted.height());
            break;
        case PopUpOptions::Fill:
            popUp->setGeometry(rect());
            break;
        }
    }

    /// The rows between which a centred pop-up stands: those below what is to stay in sight where the pop-up fits
    /// there, else those above it, else the whole layer.
    std::pair<int, int> freeSpan() const
    {
        if (!inSight || !inSight->isVisible())
            return {0, height()};
        const QRect area = m_options.inSightArea.isNull() ? inSight->rect() : m_options.inSightArea;
        const QRect visible = area.intersected(inSight->rect());
        const QRect shown =
            QRect(inSight->mapTo(parentWidget(), visible.topLeft()) - pos(), visible.size()).intersected(rect());
        if (shown.isEmpty())
            return {0, height()};
        const int below = shown.bottom() + 1;
        if (height() - below - PopUpMargins.bottom() >= popUp->height())
            return {below, height()};
        if (shown.top() - PopUpMargins.top() >= popUp->height())
            return {0, shown.top()};
        return {0, height()};
    }

    QPointer<QWidget> popUp;
    QPointer<QWidget> area;
    QPointer<QWidget> inSight;
    QPointer<QWidget> earlierFocus;
    const bool isOverlay;

protected:
    void paintSkin(QPainter &painter) override
    {
        painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, float(m_options.dim)));
    }

    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            place();
        return Control::event(event);
    }

    /// The tab key stays inside the pop-up.
    bool focusNextPrevChild(bool next) override
    {
        QWidget *const start = window()->focusWidget();
        for (QWidget *widget = start; widget;) {
            widget = next ? widget->nextInFocusChain() : widget->previousInFocusChain();
            if (widget == start)
                break;
            if (isAncestorOf(widget) && widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus)) {
                widget->setFocus(Qt::TabFocusReason);
                break;
            }
        }
        return true;
    }

private:
    PopUpOptions m_options;
};

Stage::Stage()
{
    currentStage = this;
    Style::install();
    installAccessibility();
    setSkin({.background = Theme::DEFAULT_COLOR_WHITE});
    resize(DesktopSize);
    qApp->installEventFilter(this);
}

Stage::~Stage()
{
    qApp->removeEventFilter(this);
    // Now, while the stage that they may call on their way out is still whole.
    while (!m_layers.isEmpty())
        removeLayer(m_layers.last());
    delete m_content;
    if (currentStage == this)
        currentStage = nullptr;
}

Stage &Stage::current()
{
    if (!currentStage)
        throw Error(u"There is no stage."_s);
    return *currentStage;
}

void Stage::setContent(QWidget *content)
{
    delete m_content;
    m_content = content;
    content->setParent(this);
    content->setGeometry(rect());
    content->lower();
    content->show();
}

void Stage::addPopUp(QWidget *popUp, const PopUpOptions &options)
{
    addLayer(popUp, options, false);
}

void Stage::addOverlay(QWidget *overlay)
{
    addLayer(overlay, {.dim = 0, .placement = PopUpOptions::Fill}, true);
}

void Stage::removePopUp(QWidget *popUp)
{
    const auto found = std::ranges::find_if(m_layers, [popUp](const Layer *layer) { return layer->popUp == popUp; });
    if (found != m_layers.end())
        removeLayer(*found);
}

QList<QWidget *> Stage::popUps() const
{
    QList<QWidget *> shown;
    for (const Layer *layer : m_layers)
        shown.append(layer->popUp);
    return shown;
}

bool Stage::isSecondTapOnPopUp(const QPoint &spot) const
{
    return m_lastPress.layerSince && holds(m_lastPress.layerSince, childAt(spot))
           && Clock::elapsed() < m_lastPress.time + SecondTapTime
           && (spot - m_lastPress.spot).manhattanLength() <= SecondTapReach;
}

void Stage::addLayer(QWidget *popUp, const PopUpOptions &options, bool isOverlay)
{
    removePopUp(popUp);
    auto *layer = new Layer(this, popUp, options, isOverlay);
    listen(popUp, &QObject::destroyed, layer, [this, layer] {
        layer->popUp.clear();
        removeLayer(layer);
    });
    layer->place();
    layer->show();
    m_lastPress.layerSince = layer;

    const auto above =
        std::ranges::find_if(m_layers, [&](const Layer *other) { return isOverlay && !other->isOverlay; });
    if (above == m_layers.end()) {
        layer->earlierFocus = window()->focusWidget();
        layer->setFocus(Qt::PopupFocusReason);
    } else {
        layer->stackUnder(*above);
        layer->earlierFocus = std::exchange((*above)->earlierFocus, layer);
    }
    m_layers.insert(above, layer);
}

void Stage::removeLayer(Layer *layer)
{
    if (!m_layers.removeOne(layer))
        return;
    for (Layer *other : std::as_const(m_layers)) {
        if (holds(layer, other->earlierFocus))
            other->earlierFocus = layer->earlierFocus;
    }
    if (holds(layer, window()->focusWidget())) {
        QWidget *earlier = layer->earlierFocus;
        (earlier && earlier->isVisible() ? earlier : this)->setFocus(Qt::PopupFocusReason);
    }
    layer->hide();
    layer->deleteLater();
    if (QWidget *popUp = std::exchange(layer->popUp, nullptr)) {
        popUp->disconnect(layer);
        popUp->setParent(this);
        popUp->hide();
        emit popUpRemoved(popUp);
    }
}

bool Stage::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::UpdateRequest:
    case QEvent::Expose:
        bringUpToDate();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
        break;
    default:
        return false;
    }

    // The window sees an event first, before Qt has picked the widget that it goes to.
    if (!watched->isWidgetType()) {
        // Buttons take no focus, so nothing else would end a word that the on-screen keyboard is still composing.
        if (event->type() == QEvent::MouseButtonPress)
            QGuiApplication::inputMethod()->commit();
        bringUpToDate();
        return false;
    }
    auto *target = static_cast<QWidget *>(watched);
    if (!holds(this, target) || admits(target, *event))
        return false;
    if (event->isPointerEvent()) {
        QEvent cancel(QEvent::UngrabMouse);
        QCoreApplication::sendEvent(target, &cancel);
    }
    return true;
}

void Stage::resizeEvent(QResizeEvent *)
{
    if (m_content)
        m_content->setGeometry(rect());
    for (Layer *layer : std::as_const(m_layers))
        layer->place();
}

bool Stage::admits(QWidget *target, const QEvent &event)
{
    if (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick) {
        const QPoint spot = target->mapTo(this, static_cast<const QMouseEvent &>(event).pos());
        if (isSecondTapOnPopUp(spot))
            return false;
        if (event.type() == QEvent::MouseButtonPress)
            m_lastPress = {spot, Clock::elapsed(), childAt(spot)};
        else if (childAt(spot) != m_lastPress.underFinger)
            return false;
    }
    return !isCovered(target) && !(event.isPointerEvent() && isInSlide(target));
}

bool Stage::isCovered(const QWidget *widget) const
{
    for (auto layer = m_layers.crbegin(); layer != m_layers.crend() && !holds(*layer, widget); ++layer) {
        if ((*layer)->covers(widget))
            return true;
    }
    return false;
}

} // namespace zebo
