/*
 * Writes a config.xml, loads it and checks the static settings that come out. These outlive a
 * load, so where a test loads several times, the order matters: a later file shows which values
 * are replaced, kept or set back. The tests cover the shipped file, the standard form, the
 * interface form and files that cannot be read.
 */
#include "workflow/config/LoadConfig.h"

#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/HttpClient.h"
#include "remote/service/RemoteConn.h"
#include "remote/service/ServiceForPlatform.h"
#include "store/StoreFixture.h"
#include "store/db/FilePathUtil.h"

#include <QDir>

namespace zebo::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

QString configPath()
{
    return Folders::installation() + u"/config.xml"_s;
}

void load(const QByteArray &elements)
{
    Files::write(configPath(), "<settings>" + elements + "</settings>");
    LoadConfig::load();
}

TEST(LoadConfig, ReadsTheShippedFileAndHoldsOneConnection)
{
    int calls = 0;
    // Every load calls back, but the connection to the address list must not be opened again.
    for (int login = 0; login < 3; ++login)
        LoadConfig::load([&] { ++calls; });
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(LoadConfig::korbContext, "pos");
    EXPECT_EQ(LoadConfig::korbLoginContext, "korbLogin");
    EXPECT_EQ(LoadConfig::korbFileService, "file");
    EXPECT_EQ(LoadConfig::kcPccode, "");
    EXPECT_FALSE(LoadConfig::isTrain);
    EXPECT_EQ(columnOf(u"SELECT count(*) FROM server_url"_s, *LoadConfig::serverUrlConn()), "0");

    // On Linux, each entry here is a link from an open descriptor to its file. A connection per
    // load would show up as three links.
    const QFileInfoList openFiles = QDir(u"/proc/self/fd"_s).entryInfoList(QDir::Files);
    const auto isAddressList = [](const QFileInfo &file) { return file.symLinkTarget().endsWith(u"ServerUrl.db"); };
    EXPECT_EQ(std::ranges::count_if(openFiles, isAddressList), 1);
}

TEST(LoadConfig, ConvertsTheStandardForm)
{
    // Values are trimmed, and the server's address gains its closing slash. " yes " switches
    // training on, while "true" in the next file does not.
    load(
        "<korbPlatformURL/><interfaces/><user>U</user><korbServerURL> http://a </korbServerURL><isTrain> yes </isTrain>"
        "<minSpeed>2.5</minSpeed><requestTimeout> 45 </requestTimeout><update>debug</update>");
    EXPECT_EQ(LoadConfig::korbPlatformURL, "");
    EXPECT_EQ(LoadConfig::korbServerURL, "http://a/");
    EXPECT_EQ(LoadConfig::korbContext, "");
    EXPECT_EQ(LoadConfig::USER_CODE, "");
    EXPECT_TRUE(LoadConfig::isTrain);
    EXPECT_TRUE(FilePathUtil::isDebugBuild());
    EXPECT_EQ(RemoteConn::requestTimeout, 45);
    EXPECT_EQ(HttpClient::idleTimeout(), 600s);

    // Without a `requestTimeout`, the 45 stays. The idle time-out follows one load later: it was
    // still 600 s after the file that named 45. An empty `minSpeed` keeps 2.5, but a 0 further
    // down gives 1.
    load("<korbPlatformURL>http://b/</korbPlatformURL><isTrain>true</isTrain><minSpeed/>");
    EXPECT_EQ(LoadConfig::korbPlatformURL, "http://b/");
    EXPECT_FALSE(LoadConfig::isTrain);
    EXPECT_EQ(LoadConfig::defaultMinSpeed, 2.5);
    EXPECT_EQ(RemoteConn::requestTimeout, 45);
    EXPECT_EQ(HttpClient::idleTimeout(), 45s);

    load("<korbPlatformURL/><minSpeed>0</minSpeed>");
    EXPECT_EQ(LoadConfig::defaultMinSpeed, 1);
}

TEST(LoadConfig, ARequestTimeoutIsCutToWholeSecondsThatTheTimersCanCount)
{
    // Fractions are cut, not rounded. The largest value makes 2,147,483,000 ms, which still fits a
    // signed 32-bit number.
    const std::pair<const char *, int> cases[] = {{"45.9", 45}, {" 1.5 ", 1}, {"2147483", 2147483}};
    for (const auto &[typed, seconds] : cases) {
        const ConsoleLines console;
        load(u"<korbPlatformURL/><requestTimeout>%1</requestTimeout>"_s.arg(QLatin1String(typed)).toUtf8());
        EXPECT_EQ(RemoteConn::requestTimeout, seconds) << typed;
        EXPECT_THAT(console.lines, Not(Contains(HasText("requestTimeout")))) << typed;
    }
}

TEST(LoadConfig, ARequestTimeoutOutsideItsRangeGivesTheShippedOneAloud)
{
    // 0.9 is cut to 0. 2147484 s exceeds 32 signed bits in milliseconds, and 4294968 s would even
    // wrap round to a harmless-looking 704 ms. "inf" and "nan" parse as numbers in many parsers
    // and need refusing all the same.
    for (const char *typed : {"", "abc", "0", "0.9", "-5", "600x", "2147484", "4294968", "99999999999", "inf", "nan"}) {
        // Starts from 30, so that the 600 below cannot be left over from the round before.
        load("<korbPlatformURL/><requestTimeout>30</requestTimeout>");
        ASSERT_EQ(RemoteConn::requestTimeout, 30);
        const ConsoleLines console;
        load(u"<korbPlatformURL/><requestTimeout>%1</requestTimeout>"_s.arg(QLatin1String(typed)).toUtf8());
        EXPECT_EQ(RemoteConn::requestTimeout, 600) << typed;
        EXPECT_THAT(console.lines,
                    Contains(AllOf(HasText("requestTimeout"), HasText(u"\"%1\""_s.arg(QLatin1String(typed))))))
            << typed;
    }
}

TEST(LoadConfig, ReadsTheInterfaceFormAndNoOther)
{
    // A `korbPlatformURL` inside `path` goes to the platform service, and the `endpoint` beside it
    // is not used for the ordinary connection.
    load("<path><endpoint>e</endpoint><korbPlatformURL>p</korbPlatformURL></path><korbContext>x</korbContext>");
    EXPECT_EQ(ServiceForPlatform::endpoint, "p");
    EXPECT_NE(RemoteConn::endpoint, "e");

    // Without that element, `endpoint` counts. The last code is "y" although `Z` follows it, and
    // `korbContext` is ignored in this form.
    load("<path><endpoint>e</endpoint></path><comm><baud>9600</baud></comm><korbContext>x</korbContext><interfaces>"
         "<tacode OTHER='o'><Y>y</Y><Z>z</Z></tacode><TCL><webService WSDL='w'/></TCL></interfaces>");
    EXPECT_EQ(RemoteConn::endpoint, "e");
    EXPECT_EQ(LoadConfig::commBaud, "9600");
    EXPECT_EQ(LoadConfig::WSDL_TCL, "w");
    EXPECT_EQ(LoadConfig::tacodeOTHER, "o");
    EXPECT_EQ(LoadConfig::tacodes.last(), "y");
    EXPECT_EQ(LoadConfig::korbContext, "pos");
}

TEST(LoadConfig, ABadFileIsNamedAndChangesNothing)
{
    const auto attempt = [] { LoadConfig::load([] { ADD_FAILURE() << "called back"; }); };
    // The root is never closed. The context stands before the break, so the "pos" at the end shows
    // that nothing is taken over from a file that fails to parse.
    Files::write(configPath(), "<root><korbPlatformURL/><korbContext>x</korbContext>");
    EXPECT_THAT(errorOf(attempt), HasText(configPath()));
    QFile::remove(configPath());
    EXPECT_THAT(errorOf(attempt), HasText(configPath()));
    EXPECT_EQ(LoadConfig::korbContext, "pos");
}

} // namespace
} // namespace zebo::test
