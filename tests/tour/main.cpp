// Plays the tour through the real screens, without a display, and tells what it does.

#include "app/ZeboForMobile.h"
#include "waiter/Tour.h"
#include "waiter/Waiter.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <iostream>

using namespace zebo;
using namespace zebo::test;

namespace {

// `std::endl` flushes, so each step shows while it is being played.
void say(const QString &line)
{
    std::cout << line.toStdString() << std::endl;
}

/// Keeps one picture of each visit to a screen or pop-up, as the waiter left it.
class Album {
public:
    explicit Album(const QString &folder)
        : m_folder(folder)
    {
        // Emptied first, so that pictures of an earlier run with more steps do not remain among
        // the new ones.
        if (!m_folder.removeRecursively() || !m_folder.mkpath(u"."_s))
            throw Error(u"Cannot make the folder "_s + folder);
    }

    void add(Waiter &waiter, QString step)
    {
        const QString sight = waiter.screen() + waiter.popUp();
        // The file name changes only when the screen or pop-up does. While the sight stays the
        // same, each picture overwrites the one before, so the last remains. A step "Open table"
        // that brings the first sight gives "01-Open-table.png"; the next sight starts with "02".
        if (std::exchange(m_sight, sight) != sight)
            m_file = u"%1-%2.png"_s.arg(++m_count, 2, 10, QChar(u'0')).arg(step.replace(u' ', u'-'));
        if (!waiter.app->grab().save(m_folder.filePath(m_file)))
            throw Error(u"Cannot write "_s + m_folder.filePath(m_file));
    }

private:
    QDir m_folder;
    QString m_sight;
    QString m_file;
    int m_count = 0;
};

void showOutcome(const sandbox::SandboxHotel &hotel)
{
    for (const QString &receipt : hotel.receipts())
        say(u"\nThe printer printed:\n\n"_s + receipt);
    const sandbox::Bill bill = hotel.billAt(TourTable);
    say(u"\nThe server's bill %1 is as ordered:"_s.arg(bill.accnt));
    for (const QString &line : sandbox::summary(bill.sent))
        say(u"    "_s + line);
    say(u"    amount %1, paid %2, due %3"_s.arg(bill.amount, bill.paid, bill.due));
}

void showTour(const Workplace &workplace)
{
    const QString &context = workplace.context;
    const QString name = context + (workplace.loginOnClient ? u"-login-on-client"_s : QString());
    // Relative to the built programs, not to the current folder, so the pictures land in the same
    // place wherever the tour is started.
    const QString folder = QDir::cleanPath(programPath(u"../tour/"_s + name));
    // Declared before the waiter, whose `onSight` refers to it, and therefore destroyed after the
    // waiter.
    Album album(folder);
    Waiter waiter(workplace);
    say(u"A waiter's round in the %1 context, at table %2%3:"_s.arg(
        context, TourTable, workplace.loginOnClient ? u", with the login kept on the client"_s : QString()));
    for (const TourStep &step : tourOf(context)) {
        say(u"  - "_s + step.name);
        // Set anew before each step is played, so that a new sight is named after the step that
        // brought it about.
        waiter.onSight = [&] { album.add(waiter, step.name); };
        step.play(waiter);
    }
    showOutcome(waiter.hotel);
    say(u"\nThe screenshots are in "_s + folder);
}

void listCalls(const Workplace &workplace)
{
    // Without an `onSight` the same round is played but no pictures are taken. The hotel records
    // the calls, which are printed after the last step.
    Waiter waiter(workplace);
    for (const TourStep &step : tourOf(workplace.context))
        step.play(waiter);
    for (const sandbox::Call &call : waiter.hotel.calls())
        say(call.operation);
}

} // namespace

int main(int argc, char **argv)
{
    // Comes before the application, which chooses its display on construction, and so also
    // outlives it: the temporary folder goes last.
    const Environment environment;
    const QApplication application(argc, argv);

    const QCommandLineOption calls(u"calls"_s, u"Only list the requests that the round makes."_s);
    const QCommandLineOption loginOnClient(u"login-on-client"_s,
                                           u"The hotel keeps the login on the client identity, not on the session."_s);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Plays a waiter's round against the sandbox hotel."_s);
    parser.addHelpOption();
    parser.addOptions({calls, loginOnClient});
    parser.addPositionalArgument(u"context"_s, u"pos (the default) or varnel."_s, u"[context]"_s);
    // Ends the program by itself for `--help` and for options it does not know.
    parser.process(application);
    const QString context = parser.positionalArguments().value(0, Workplace().context);
    // `showHelp` does not return; it exits with status 2, while a failed tour gives 1.
    if (context != Workplace().context && context != Varnel.context)
        parser.showHelp(2);

    // Lives outside the `try`, so that the lines collected up to the failure can still be printed
    // in the `catch`.
    const ConsoleLines console;
    try {
        const Workplace workplace{.context = context, .loginOnClient = parser.isSet(loginOnClient)};
        parser.isSet(calls) ? listCalls(workplace) : showTour(workplace);
        return 0;
    } catch (const std::exception &error) {
        std::cerr << console.lines.join(u'\n').toStdString() << "\nThe tour failed: " << error.what() << '\n';
        return 1;
    }
}
