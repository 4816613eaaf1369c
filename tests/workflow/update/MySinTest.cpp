#include "workflow/update/MySin.h"

#include "platform/Files.h"
#include "platform/Folders.h"
#include "support/HttpServer.h"
#include "support/Test.h"

namespace zebo::test {
namespace {

using testing::StartsWith;

class UpdateCheck : public testing::Test {
protected:
    UpdateCheck() { install(service.url()); }

    static void install(const QString &updateService)
    {
        Files::write(Folders::installation() + u"/application.xml"_s,
                     "<application xmlns='urn:descriptor'><id>zebo</id><versionNumber>1.5</versionNumber>"
                     "<updateService>"
                         + updateService.toUtf8() + "</updateService></application>");
    }

    /// What the check reports when the service answers this.
    std::string outcome(const QByteArray &answer, int status = 200)
    {
        service.handler = [&](const HttpExchange &request) { request.reply(answer, status); };
        QString told;
        const auto tell = [&](const QString &how) {
            return [&told, how](const UpdateNotice &notice) {
                told += u"%1 %2|%3|%4"_s.arg(how, notice.title, notice.descript, notice.url.valueOr(u"no address"_s));
            };
        };
        MySin::getInstance().erase(tell(u"show"_s), tell(u"log"_s));
        EXPECT_TRUE(waitForQuietNetwork());
        return told.replace(service.url(), QString()).toStdString();
    }

    static QByteArray published(const QByteArray &app, const QByteArray &profile)
    {
        return R"({"navigateURL": "http://get", "descript": "说明", "appVersion": ")" + app + R"(", "profileVersion": )"
               + profile + "}";
    }

    HttpServer service;
    const QString versionFile = Folders::installation() + u"/version.json"_s;
};

TEST_F(UpdateCheck, OffersAnotherBuildBeforeAnotherProfile)
{
    EXPECT_EQ(outcome(published("1.5", "2021")), "");
    EXPECT_EQ(service.requests.front().target, "/update/zebo/1.5/version.json");
    EXPECT_EQ(outcome(published("1.4", "\"2022\"")), "show 版本更新|当前版本:1.5\r\n更新版本:1.4\r\n说明|http://get");
    EXPECT_EQ(outcome(published("1.5", "\"2022\"")), "show 证书更新|当前版本:2021\r\n更新版本:2022\r\n说明|http://get");

    QFile::remove(versionFile);
    EXPECT_EQ(outcome(published("1.5", "\"2022\"")), "");
}

TEST_F(UpdateCheck, FailuresAreOnlyLogged)
{
    EXPECT_EQ(outcome(R"({"appVersion": "2", "profileVersion": "1"})"),
              R"(log 更新失败|{"appVersion": "2", "profileVersion": "1"}|/update/zebo/1.5/version.json)");
    EXPECT_THAT(outcome("<html>"), StartsWith("log 更新失败|"));
    EXPECT_THAT(outcome(published("2", "1"), 404), StartsWith("log 更新失败|"));

    Files::write(versionFile, "{");
    EXPECT_THAT(outcome(published("2", "1")), testing::EndsWith("|no address"));
    EXPECT_EQ(service.requests.size(), 3);
}

TEST_F(UpdateCheck, AsksNothingWithoutAService)
{
    install({});
    EXPECT_EQ(outcome(published("2", "1")), "");
}

} // namespace
} // namespace zebo::test
