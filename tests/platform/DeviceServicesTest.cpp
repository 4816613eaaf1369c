/*
 * Tests the platform services against real files, process limits and local sockets: stored values,
 * links to open and the hand-over between two starts of the program. The tests read results back
 * through fresh objects, so they see what was really stored or released and not what an object
 * still remembers.
 */
#include "platform/Browser.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/KeyValueObject.h"
#include "platform/SingleInstance.h"
#include "support/Test.h"

#include <QDir>

#include <sys/resource.h>

#include <csignal>
#include <future>

namespace zebo::test {
namespace {

using testing::ElementsAre;

TEST(KeyValueObject, KeepsWhatWasFlushedAndSurvivesADamagedFile)
{
    KeyValueObject object(u"login"_s);
    object.setValue(u"username"_s, u"王芳"_s);
    object.flush();
    object.setValue(u"username"_s, u"not flushed"_s);
    EXPECT_EQ(KeyValueObject(u"login"_s).value(u"username"_s).toString(), "王芳");
    EXPECT_TRUE(KeyValueObject(u"other"_s).value(u"username"_s).isUndefined());

    // Cuts the JSON off within a string, as an interrupted write might. Reading it must yield no
    // value rather than throw.
    Files::write(Folders::storage() + u"/objects/login.json"_s, "{\"username\": \"王");
    EXPECT_TRUE(KeyValueObject(u"login"_s).value(u"username"_s).isUndefined());
}

TEST(KeyValueObject, KeepsTheEarlierContentOnAFullDisk)
{
    KeyValueObject object(u"login"_s);
    object.setValue(u"username"_s, u"王芳"_s);
    object.flush();
    object.setValue(u"username"_s, u"李明"_s);

    // By default this signal ends the process when a file outgrows its limit. Ignored, it lets the
    // write fail with an error that flush can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Four bytes are too few for the new content. Only the soft limit drops, because a process
    // without privileges could not raise the hard one again.
    const rlimit small{4, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(object.flush(), Error);
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(KeyValueObject(u"login"_s).value(u"username"_s).toString(), "王芳");
}

TEST(Browser, OpensOnlyWebPages)
{
    QStringList opened;
    Browser::setOpener([&](const QUrl &page) { opened.append(page.toString()); });
    for (const char *link :
         {"file:///bin/sh", "/bin/sh", "C:\\Windows\\notepad.exe", "\\\\host\\share\\setup.exe", "smb://host/setup.exe",
          "javascript:alert(1)", "http:/bin/sh", "", "http://hotel.example/app?v=2", " HTTPS://hotel.example/app "})
        Browser::open(QString::fromUtf8(link));
    // The last link shows that spaces around it are trimmed and its scheme is put in lower case.
    // "http:/bin/sh" is refused although its scheme is right, as it names no host.
    EXPECT_THAT(opened, ElementsAre("http://hotel.example/app?v=2", "https://hotel.example/app"));
}

TEST(SingleInstance, ALaterStartHandsItsArgumentsToTheFirst)
{
    // The line break, the "&" and the Chinese text must all arrive unchanged, and as two separate
    // arguments.
    const QStringList arguments{u"zebo://accnt=A1&tableNo=牡丹\n"_s, u"&pcCode=01"_s};
    {
        SingleInstance first;
        ASSERT_EQ(first.claimOrHandOver({}), SingleInstance::First);
        // Started before the first listens, as when an icon is tapped twice.
        auto later = std::async(std::launch::async, [&] { return SingleInstance().claimOrHandOver(arguments); });

        QObject owner;
        QList<QStringList> invocations;
        first.listenForLaterStarts(&owner, [&](const QStringList &given) { invocations.append(given); });
        // The other thread waits for an answer from this one, so calling get() before it is ready
        // could block both.
        ASSERT_TRUE(waitUntil([&] { return later.wait_for(0ms) == std::future_status::ready; }));
        EXPECT_EQ(later.get(), SingleInstance::HandedOver);
        EXPECT_THAT(invocations, ElementsAre(arguments));

        const QFileInfoList sockets = QDir::home().entryInfoList({u"zeboformobile-*"_s}, QDir::System);
        ASSERT_EQ(sockets.size(), 1);
        // The socket may be writable by its owner alone, so other users cannot hand over
        // arguments.
        EXPECT_FALSE(sockets[0].permissions() & (QFile::WriteGroup | QFile::WriteOther));
    }
    // The first instance is gone by now and its claim with it, so the next start is a first one
    // again.
    EXPECT_EQ(SingleInstance().claimOrHandOver(arguments), SingleInstance::First);
}

TEST(SingleInstance, SaysSoWhenItCannotLock)
{
    // A folder in the place of the lock file cannot be opened for writing, whatever rights the
    // user has.
    ASSERT_TRUE(QDir().mkpath(Folders::storage() + u"/running.lock"_s));
    try {
        SingleInstance().claimOrHandOver({});
        ADD_FAILURE() << "claimed";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), u"无法写入文件夹 "_s + Folders::storage());
    }
}

} // namespace
} // namespace zebo::test
