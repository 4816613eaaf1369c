#include "app/ZeboForMobile.h"
#include "platform/Camera.h"
#include "platform/FontConfiguration.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QCommandLineParser>

#include <iostream>

namespace zebo {
namespace {

/// Applies the options and answers the link arguments, or ends the process: after --help, --version or an unknown
/// option.
QStringList readCommandLine()
{
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Handheld ordering and billing terminal for hotel restaurants."_s);
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Displays this help."_s);
    parser.addOption(help);
    parser.addVersionOption();
    const QCommandLineOption camera(u"camera"_s, u"Scans this picture in place of the camera's."_s, u"file"_s);
    parser.addOption(camera);
    parser.addPositionalArgument(u"link"_s,
                                 u"Opens the order of a table in the running program, such as "
                                 "'zebo://accnt=A1&tableNo=8&pcCode=01'."_s,
                                 u"[link]"_s);
    parser.process(*QCoreApplication::instance());
    if (parser.isSet(help))
        parser.showHelp();
    Camera::usePicture(parser.value(camera));
    return parser.positionalArguments();
}

int run(int argc, char **argv)
{
    FontConfiguration::startReading();
    QCoreApplication::setApplicationName(u"zeboformobile"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(ZEBO_VERSION));

    SingleInstance instance;
    QStringList link;
    {
        // Nothing so far needs a display.
        const QCoreApplication withoutDisplay(argc, argv);
        link = readCommandLine();
        if (instance.claimOrHandOver(link) == SingleInstance::HandedOver)
            return EXIT_SUCCESS;
    }

    Style::setDesignDensity(Theme::DesignDensity);
    const QApplication application(argc, argv);
    ZeboForMobile window;
    window.show();
    window.invoke(link);
    instance.listenForLaterStarts(&window, [&window](const QStringList &arguments) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.raise();
        window.activateWindow();
        window.invoke(arguments);
    });
    return QApplication::exec();
}

} // namespace
} // namespace zebo

int main(int argc, char **argv)
{
    try {
        return zebo::run(argc, argv);
    } catch (const std::exception &error) {
        std::cerr << "zeboformobile: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
