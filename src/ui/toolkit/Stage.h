#pragma once

#include "base/Clock.h"
#include "ui/toolkit/Control.h"

namespace zebo {

struct PopUpOptions {
    enum Placement {
        Centre, ///< At its fixed size, or else at its size hint as far as there is room.
        Bottom, ///< Along the whole bottom edge.
        Fill,
    };

    double dim = 0.3; ///< The opacity of the black layer behind it.
    bool closeOnOutsideTap = false;
    Placement placement = Centre;
    QWidget *area = nullptr; ///< What the layer covers; none for the whole stage.
    /// A centred pop-up stands clear of it, so that what the pop-up speaks of stays in sight: below it where there is
    /// room, else above it where there is room there, else in the middle as every other.
    QWidget *inSight = nullptr;
    /// The part of `inSight` to keep in sight, in its own coordinates, such as a row of a list; all of it when null.
    QRect inSightArea;
};

/// The root widget: the content, overlays above it, and modal pop-ups above those, the latest on top.
///
/// From the moment an overlay or pop-up is added, no tap, touch or key reaches what lies beneath it, not even the end
/// of a press that began before. The second half of a double tap is dropped when the first changed what lies under
/// the finger; and a slower or less exact one still cannot close, unread, a pop-up that came up after the first.
class Stage : public Control {
    Q_OBJECT

public:
    static constexpr QSize DesktopSize{640, 960};
    static constexpr milliseconds SecondTapTime = 600ms;

    Stage();
    ~Stage() override;

    /// The one stage of the process. Throws when there is none.
    static Stage &current();

    /// Takes the widget over and keeps it at the stage's size.
    void setContent(QWidget *content);

    /// Shows the widget as the topmost pop-up, also when it is one already. The stage deletes only the dimming layer
    /// that it puts behind; the pop-up stays the caller's, who may show it again or delete it, shown or not. A pop-up
    /// that is deleted while it shows takes its layer with it.
    void addPopUp(QWidget *popUp, const PopUpOptions &options = {});
    /// Hides the pop-up and gives the focus back. Does nothing for a widget that is not shown. The pop-up stays alive,
    /// a hidden child of the stage, so that the stage deletes at the latest what no caller deletes before.
    void removePopUp(QWidget *popUp);
    /// As `addPopUp`, but filling the stage and beneath all pop-ups.
    void addOverlay(QWidget *overlay);
    void removeOverlay(QWidget *overlay) { removePopUp(overlay); }

    /// The overlays and pop-ups that show, from the lowest to the topmost.
    QList<QWidget *> popUps() const;
    /// Whether a tap there would now be taken for the second of two that has fallen on a new pop-up, and dropped.
    bool isSecondTapOnPopUp(const QPoint &spot) const;

signals:
    /// An overlay or pop-up was removed, by code or by a tap outside it.
    void popUpRemoved(QWidget *popUp);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class Layer;

    struct Press {
        QPoint spot;
        milliseconds time = -SecondTapTime;
        QPointer<QWidget> underFinger;
        QPointer<QWidget> layerSince; ///< The latest that was added after the press.
    };

    void addLayer(QWidget *popUp, const PopUpOptions &options, bool isOverlay);
    void removeLayer(Layer *layer);
    bool admits(QWidget *target, const QEvent &event);
    bool isCovered(const QWidget *widget) const;

    QPointer<QWidget> m_content;
    QList<Layer *> m_layers;
    Press m_lastPress;
};

} // namespace zebo
