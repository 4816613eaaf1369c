// Tells what an unchanged Qt Widgets program paints, and when. Qt itself loads it into a program that is started with
//
//     QT_PLUGIN_PATH=build/probe QT_QPA_GENERIC_PLUGINS=PaintProbe
//
// After each round of painting it prints one line, with tabs between its fields: the steady clock in nanoseconds, then
// the accessible names of the visible widgets.

#include <QAccessible>
#include <QApplication>
#include <QGenericPlugin>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <iostream>

namespace zebo::test {

class PaintProbe : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "PaintProbe.json")

public:
    QObject *create(const QString &, const QString &) override
    {
        qApp->installEventFilter(this);
        return new QObject; // The application owns and deletes the answer.
    }

    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && receiver->isWidgetType() && !m_painting) {
            m_painting = static_cast<QWidget *>(receiver)->window();
            // Back in the event loop, every widget of this round is painted and the window is flushed.
            QMetaObject::invokeMethod(this, &PaintProbe::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void report()
    {
        const QWidget *window = std::exchange(m_painting, nullptr);
        if (!window)
            return;
        std::cout << std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            const QString name = QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
            if (widget->isVisible() && !name.isEmpty())
                std::cout << '\t' << name.simplified().toStdString();
        }
        std::cout << '\n' << std::flush;
    }

    QPointer<QWidget> m_painting;
};

} // namespace zebo::test

#include "PaintProbe.moc"
