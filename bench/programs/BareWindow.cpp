// The floor of the program's start: an empty window of the same size.

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    const QApplication application(argc, argv);
    QWidget window;
    window.resize(640, 960);
    window.show();
    return QApplication::exec();
}
