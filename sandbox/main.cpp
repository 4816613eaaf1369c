/*
 * Runs the sandbox hotel from the command line. The options are read and checked first, then the
 * hotel is built from them, its addresses and logins are printed, and the event loop runs until
 * the program ends. An exception on the way, such as one for a bad option, goes to stderr and
 * gives exit code 1.
 */
#include "sandbox/SandboxHotel.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

using namespace zebo;
using namespace zebo::sandbox;

namespace {

// This bound keeps the casts to quint16 in readOptions from wrapping: 65536 would become 0.
constexpr int LastPort = 65535;
constexpr int MostDishes = 999'999;

void say(const QString &text)
{
    std::cout << text.toStdString() << '\n' << std::flush;
}

// toInt clears isNumber for text and for a number too big for an int, so abc, -1 and, for a port,
// 65536 all throw.
int numberOption(const QCommandLineParser &parser, const QString &name, int most)
{
    bool isNumber = false;
    const int number = parser.value(name).toInt(&isNumber);
    if (!isNumber || number < 0 || number > most)
        throw Error(u"--%1 takes a number from 0 to %2"_s.arg(name).arg(most));
    return number;
}

Options readOptions(const QCoreApplication &application)
{
    const QCommandLineOption loginOnClient(
        u"login-on-client"_s, u"Keep the login on the client identity that a call carries, not on the HTTP session."_s);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"A stand-in hotel server and print server to try the handheld against."_s);
    parser.addHelpOption();
    parser.addOption(loginOnClient);
    parser.addOptions({
        {u"port"_s, u"The hotel server's port; 0 takes a free one (8080)."_s, u"N"_s, u"8080"_s},
        {u"print-port"_s, u"The print server's port; 0 takes a free one (20189)."_s, u"N"_s, u"20189"_s},
        {u"context"_s, u"The server context (pos)."_s, u"pos|varnel"_s, u"pos"_s},
        {u"dishes"_s, u"Fill the menu with generated dishes up to N."_s, u"N"_s, u"0"_s},
        {u"listen"_s, u"The address to listen on (127.0.0.1)."_s, u"ADDRESS"_s, u"127.0.0.1"_s},
    });
    // For --help or an unknown option this prints a text and ends the process, so the lines below
    // only see a command line that parsed.
    parser.process(application);

    Options options{.context = parser.value(u"context"_s),
                    .listenAddress = QHostAddress(parser.value(u"listen"_s)),
                    .port = quint16(numberOption(parser, u"port"_s, LastPort)),
                    .printPort = quint16(numberOption(parser, u"print-port"_s, LastPort)),
                    .dishes = numberOption(parser, u"dishes"_s, MostDishes),
                    .loginOnClient = parser.isSet(loginOnClient),
                    .onReceipt = [](const QString &receipt) { say(u'\n' + receipt); }};
    if (options.context != u"pos" && options.context != u"varnel")
        throw Error(u"--context is pos or varnel"_s);
    // QHostAddress parses literal addresses only; a name such as localhost leaves it null.
    if (options.listenAddress.isNull())
        throw Error(u"--listen takes an IP address"_s);
    return options;
}

void announce(const SandboxHotel &hotel, const Options &options)
{
    say(u"Server address: "_s + hotel.address());
    say(u"Print address:  "_s + hotel.printAddress());
    say(u"Context:        "_s + options.context);
    say(u"Login lives on: "_s + (options.loginOnClient ? u"the client identity"_s : u"the HTTP session"_s));
    // Needs a row in hotel, as [0][0] takes the first column of the first row. The count below
    // gives a row even for an empty table.
    say(u"Hotel code:     "_s + hotel.query(u"SELECT code FROM hotel"_s)[0][0]);
    say(u"Dishes:         "_s + hotel.query(u"SELECT count(*) FROM pos_plu_all"_s)[0][0]);
    for (const QStringList &user : hotel.query(u"SELECT code, password, name, job FROM user"_s))
        say(u"Login:          %1 / %2  %3, %4"_s.arg(user[0], user[1], user[2], user[3]));
    say(u"Ready."_s);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // The PDF of a bill needs fonts, but nothing needs a display.
    // Qt picks the platform while this is built, so the variable has to be set before it.
    const QGuiApplication application(argc, argv);
    try {
        const Options options = readOptions(application);
        // Lives until exec returns and is destroyed before the application.
        const SandboxHotel hotel(options);
        announce(hotel, options);
        return QCoreApplication::exec();
    } catch (const std::exception &error) {
        std::cerr << "sandbox-hotel: " << error.what() << '\n';
        return 1;
    }
}
