/*
 * Drives whole login attempts, and the reconnects that follow them, against a local server with
 * scripted replies. An attempt goes from the choice of a context through the check of the fields,
 * the version page, the token and the session call to the synchronisation of the code caches, and
 * ends by asking for a shift. The fixture turns the signals of the road into two strings, the
 * current progress text and the way the attempt ended. Time passes only when a test advances the
 * clock, so pauses and timeouts are exact.
 */
#include "workflow/login/LoginRoad.h"

#include "platform/AppDescriptor.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "record/RpcClassAliasUtil.h"
#include "record/dto/UserDto.h"
#include "remote/service/RemoteConn.h"
#include "remote/service/Service.h"
#include "session/AppUtil.h"
#include "session/UUIDUtil.h"
#include "session/UserManager.h"
#include "store/EncryptedLocalStoreUtil.h"
#include "support/HttpServer.h"
#include "support/Test.h"
#include "workflow/config/LoadConfig.h"
#include "workflow/login/Reconnect.h"
#include "workflow/login/Shift.h"

#include <QDir>
#include <QLocale>

namespace zebo::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Settings = EncryptedLocalStoreUtil;

/// A server that lets everybody in and has no code tables, until a test says otherwise.
class LoginServer : public HttpServer {
public:
    // The handler looks for a scripted answer first and falls back to replies that let the login
    // succeed. It reads the session when a call arrives, so a test may change or reset it after
    // construction and the next login sees the change.
    LoginServer()
    {
        handler = [this](const HttpExchange &request) {
            const bool isCall = request.target.contains("/messagebroker/");
            const QString name = isCall ? request.call().message.operation : QString::fromUtf8(request.target);
            // Remote calls are noted by operation alone and plain pages as method and target, for
            // example "loginAppById" beside "POST /pos/loginCenter". The keys of the scripted
            // answers leave the method out.
            asked.append(isCall ? name : request.method + u' ' + name);
            if (isCall)
                calls[name] = request.call().message;
            if (answers.contains(name))
                answers[name](request);
            else if (isCall)
                request.replyResult(name == u"loginAppById" ? toValue(session) : amf::Value());
            else
                request.reply(name.endsWith(u"loginCenter") ? "TOKEN" : "");
        };
        session->set_user(make<User>());
        session->user()->set_code("W01");
        session->set_hotelGroup(make<HotelGroup>());
        session->hotelGroup()->set_code("G02");
        session->set_workStation(make<WorkStation>());
        session->workStation()->set_descript("大堂");
    }

    void answer(const QString &target, const QByteArray &content, int status = 200)
    {
        // Captures by value, because the reply is sent long after the arguments of this call are
        // gone.
        answers[target] = [=](const HttpExchange &request) { request.reply(content, status); };
    }

    void fail(const QString &operation, const ErrorMessage &fault)
    {
        answers[operation] = [=](const HttpExchange &request) { request.replyFault(fault); };
    }

    Ref<UserDto> session = make<UserDto>();
    QMap<QString, std::function<void(const HttpExchange &)>> answers; ///< By target, or by operation.
    QStringList asked;
    QMap<QString, RemotingMessage> calls;
};

const QString VersionPage = u"/pos/supported/app/version?appcode=zeboformobile"_s;

// The server comes before the road in the member order, so it is built first and outlives it. The
// stored address is set before any attempt, because the road takes the server from the settings.
class Login : public testing::Test {
protected:
    Login()
    {
        RpcClassAliasUtil::init();
        Settings::setItem("pos_url", server.url());
        listen(&road, &LoginRoad::progress, &road, [this](const QString &text) { toast = text; });
        listen(&road, &LoginRoad::progressEnded, &road, [this] { toast.clear(); });
        // Endings are written as "[title] text", so an ending without a title starts with "[] ".
        // The other signals below write a word of their own into the same string.
        listen(&road, &LoginRoad::stopped, &road,
               [this](const QString &text, const QString &title) { end = u"[%1] %2"_s.arg(title, text); });
        listen(&road, &LoginRoad::newVersionFound, &road, [this](const QString &link) { end = u"get "_s + link; });
        listen(&road, &LoginRoad::workStationNeeded, &road, [this] { end = u"work station"_s; });
        listen(&road, &LoginRoad::shiftNeeded, &road, [this] { end = u"shift"_s; });
    }

    /// Runs a whole attempt and says how it ended.
    QString attempt(const Credentials &credentials = {u"h09"_s, u"w01"_s, u"Secret"_s})
    {
        end.clear();
        server.asked.clear();
        road.start(credentials);
        // Alternates between letting the network settle and jumping to the next due timer, so
        // pauses of the road cost no real time. It stops when the road has ended, or when nothing
        // is due that could move it on.
        while (waitForQuietNetwork() && road.isRunning() && clock.nextDue())
            clock.advance(*clock.nextDue());
        return end;
    }

    ManualClock clock;
    LoginServer server;
    LoginRoad road;
    QString toast;
    QString end;
};

TEST_F(Login, TakesItsStepsInOrderAndPausesBetweenThem)
{
    const ConsoleLines console;
    Device::current().isMobile = true;
    road.start({u"h09 "_s, u"w01"_s, u"Se&cret"_s});
    // A start during a running attempt must be ignored. Otherwise the list of requests below would
    // hold more than one of each, or the user name W02.
    road.start({u"a second tap"_s, u"w02"_s, u"x"_s});
    ASSERT_TRUE(waitForQuietNetwork());
    EXPECT_THAT(server.asked, ElementsAre("POST /pos/TestServlet", u"POST "_s + VersionPage, "POST /pos/loginCenter",
                                          "loginAppById"));
    EXPECT_EQ(server.requests[0].headers["cache-control"], "no-cache");
    // A form body writes a space as "+", so that is undone before the percent decoding. The "&"
    // typed in the password has to arrive as part of it and not as the start of another field.
    EXPECT_EQ(QByteArray::fromPercentEncoding(server.requests[2].body.replace('+', ' ')),
              "userName=W01&password=Se&cret&typeCode=H09 &type=LOGIN_TYPE_HOTEL&pwdMod=0");
    const amf::Value request = server.calls[u"loginAppById"_s].body.at(0);
    EXPECT_EQ(request[u"token"], "TOKEN");
    EXPECT_EQ(request[u"mac"], UUIDUtil::getUUID());
    EXPECT_EQ(request[u"ip"], "192.168.1.1");
    EXPECT_EQ(request[u"clientType"], "LODRIX");
    EXPECT_EQ(request[u"runTimeClient"], clock.now());
    EXPECT_EQ(UserManager::getUserCode(), "W01");
    // The stored code is trimmed and keeps its small letters, while the code sent above is in
    // capitals and keeps its trailing space.
    EXPECT_EQ(Settings::getItem("hotelOrGroupCode"), "h09");

    EXPECT_EQ(toast, "登录成功...正在同步缓存");
    EXPECT_EQ(clock.nextDue(), 500ms);
    clock.advance(500ms);
    ASSERT_TRUE(waitForQuietNetwork());
    EXPECT_EQ(toast, "同步缓存成功...正在获取班别信息");
    // The second pause lasts 2 s: one millisecond short of it nothing has ended yet, and the last
    // millisecond brings the question for the shift.
    clock.advance(1999ms);
    EXPECT_EQ(end, "");
    clock.advance(1ms);
    EXPECT_EQ(end, "shift");
    // Neither the password nor the token may show up in what the program prints.
    EXPECT_THAT(console.lines, Not(Contains(testing::AnyOf(HasText("Se&cret"), HasText("TOKEN")))));
}

TEST_F(Login, SendsTheCodesInCapitalsWhateverTheLanguageOfTheDevice)
{
    // In Turkish the capital of "i" is a dotted "İ", so capitals made by the rules of the device
    // would send "İDEMO". The password "i" goes out as typed.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    EXPECT_EQ(attempt({u"idemo"_s, u"admin"_s, u"i"_s}), "shift");
    EXPECT_EQ(QByteArray::fromPercentEncoding(server.requests[2].body),
              "userName=ADMIN&password=i&typeCode=IDEMO&type=LOGIN_TYPE_HOTEL&pwdMod=0");
    EXPECT_EQ(server.calls[u"loginAppById"_s].body.at(0)[u"loginTypeCode"], "IDEMO");
}

TEST_F(Login, ChoosesTheContextThatAnswersAndAppendsTheTrainingSuffix)
{
    const QString config = Folders::installation() + u"/config.xml"_s;
    Files::write(config, Files::read(config).replace("<isTrain>no", "<isTrain>yes"));
    Settings::setItem("pos_url", server.url(u"/"_s));
    // A 204 does not count as an answer from the context, so the road goes on to the next one,
    // whose empty page with status 200 does.
    server.answer(u"/pos/TestServlet"_s, {}, 204);
    EXPECT_EQ(attempt(), "shift");
    // The suffix "1" is added to the context for the login page and the call endpoint, but not for
    // the version page or the polling endpoint.
    EXPECT_THAT(server.asked.first(4),
                ElementsAre("POST /pos/TestServlet", "GET /varnel/TestServlet",
                            "POST /varnel/supported/app/version?appcode=zeboformobile", "POST /varnel1/loginCenter"));
    EXPECT_EQ(RemoteConn::endpoint, server.url(u"/varnel1/messagebroker/amf"_s));
    EXPECT_EQ(RemoteConn::messageEndpoint, server.url(u"/varnel/messagebroker/amfpolling"_s));

    // A silent context is given four seconds. With neither, the context is the file's again.
    server.answers[u"/pos/TestServlet"_s] = [](const HttpExchange &) {};
    server.answer(u"/varnel/TestServlet"_s, {}, 404);
    server.asked.clear();
    // Empty credentials do no harm here, since the context is looked for before the fields are
    // checked: the attempt ends with the connection message and not with a request for the hotel
    // code.
    road.start({});
    ASSERT_TRUE(waitUntil([&] { return !server.asked.isEmpty(); }));
    EXPECT_EQ(clock.nextDue(), 4s);
    clock.advance(4s);
    ASSERT_TRUE(waitForQuietNetwork());
    EXPECT_EQ(end, "[] 无法与后台建立通信!");
    EXPECT_EQ(LoadConfig::korbContext, "pos");
}

TEST_F(Login, AsksForTheFirstEmptyField)
{
    // A single space counts as filled in, so each attempt gets one field further. The list of
    // requests is cleared by every attempt and shows that the last one went no further than the
    // context.
    EXPECT_EQ(attempt({}), "[提示] 请输入酒店代码！");
    EXPECT_EQ(attempt({u" "_s, {}, {}}), "[提示] 请输入用户名！");
    EXPECT_EQ(attempt({u" "_s, u" "_s, {}}), "[提示] 请输入密码！");
    EXPECT_THAT(server.asked, ElementsAre("POST /pos/TestServlet"));
}

TEST_F(Login, StopsOnlyForAnAnnouncementOfAnotherVersion)
{
    const QByteArray installed = R"({"version": ")" + AppDescriptor::read().versionNumber.toUtf8() + R"("})";
    // Replies that are not JSON, or that JavaScript would treat as false (null, false, 0, an empty
    // string), announce nothing. Any other value stops the login unless its version equals the
    // installed one. So "{}" and "1" stop it too, with an empty link because they name none.
    const std::pair<QByteArray, const char *> cases[] = {
        {installed, "shift"},
        {"<html>", "shift"},
        {"null", "shift"},
        {"false", "shift"},
        {"0", "shift"},
        {"\"\"", "shift"},
        {"{}", "get "},
        {"1", "get "},
        {R"({"version": "0.1", "navigateurl": "http://app"})", "get http://app"},
    };
    for (const auto &[reply, expected] : cases) {
        server.answer(VersionPage, reply);
        EXPECT_EQ(attempt(), expected) << reply.toStdString();
    }
    EXPECT_THAT(server.asked, Not(Contains("POST /pos/loginCenter")));

    Device::current().isDebugger = true;
    // The last announcement of the loop is still being served, yet under a debugger it does not
    // stop the login. Below, "{}" with status 500 does not either, although with status 200 it
    // did.
    EXPECT_EQ(attempt(), "shift");
    Device::current().isDebugger = false;
    server.answer(VersionPage, "{}", 500);
    EXPECT_EQ(attempt(), "shift");
}

TEST_F(Login, SaysWhyTheServerRefused)
{
    // The code picks the field to show: 500 gives a fixed text whatever the server wrote, 1 gives
    // the detail or a fixed text if that is blank, and other codes give the fault string or,
    // without one, the code itself. The page with a style sheet has semicolons too, but must not
    // be read as such a list.
    const std::pair<QByteArray, const char *> refusals[] = {
        {"faultCode=500;faultString=no", "用户名或密码错误！"},
        {"faultCode=1;faultDetail= 夜审中", " 夜审中"},
        {"faultCode=1;faultDetail= ", "抱歉，权限不足，无法进入系统，请联系系统管理员！"},
        {"faultCode=777;faultString=维护中", "维护中"},
        {"faultCode=777;", "登录被拒绝(777)"},
        {"<html><style>p { margin: 0; }</style></html>", "后台的应答无法识别"},
    };
    for (const auto &[reply, reason] : refusals) {
        server.answer(u"/pos/loginCenter"_s, reply);
        EXPECT_EQ(attempt(), u"[] 登录失败: "_s + reason);
    }
    server.answer(u"/pos/loginCenter"_s, "<html>Not Found</html>", 404);
    EXPECT_EQ(attempt(), "[] 登录失败: 无法访问后台服务");
    // Noted calls pile up over attempts, unlike the list of requests, so they are cleared before
    // proving that no session call follows an empty token.
    server.calls.clear();
    server.answer(u"/pos/loginCenter"_s, "");
    EXPECT_EQ(attempt(), "[] 登录失败: 后台的应答无法识别") << "an empty reply holds no token";
    EXPECT_FALSE(server.calls.contains(u"loginAppById"_s));

    // Dropping the scripted answers brings the token back, so that the attempts below reach the
    // session call and fail there.
    server.answers.clear();
    // Code 510 means an unregistered workstation only together with the extended data. The same
    // code without it is reported as an ordinary server error with its fault string.
    server.fail(u"loginAppById"_s, {.faultCode = "510", .extendedData = amf::Value::object({{u"from"_s, "QX"}})});
    EXPECT_EQ(attempt(), "[] 登录失败: 该工作站未注册，不允许登录此应用！");
    server.fail(u"loginAppById"_s, {.faultCode = "510", .faultString = "not the hotel's word"});
    EXPECT_EQ(attempt(), "[] 登录失败: 后台出错: not the hotel's word");
    server.fail(u"loginAppById"_s, {.faultCode = "Server.Processing"});
    EXPECT_EQ(attempt(), "[] 登录失败: 后台出错");
    server.fail(u"loginAppById"_s, {.faultCode = "Server.Processing", .faultDetail = "SESSION_INVALID"});
    EXPECT_EQ(attempt(), "[] 登录失败: 后台的会话已失效,请重新登录");
    server.answer(u"loginAppById"_s, "<html>Welcome to the guest Wi-Fi</html>");
    EXPECT_EQ(attempt(), "[] 登录失败: 后台的应答中断或无法识别,请检查网络和服务器地址");
    server.answers[u"loginAppById"_s] = [](const HttpExchange &request) { request.drop(); };
    EXPECT_EQ(attempt(), "[] 登录失败: 后台的应答中断或无法识别,请检查网络和服务器地址");

    server.answers.clear();
    server.session.reset();
    EXPECT_EQ(attempt(), "[] 登录失败: 后台的应答无法识别");
    // The refusals above included SESSION_INVALID, but a failed login must not leave the session
    // marked as lost.
    EXPECT_FALSE(Service::session_invalid);
}

TEST_F(Login, AnotherHotelGroupAsksForARebuildAndAFailedSynchronisationEndsTheRoad)
{
    server.fail(u"findAllCodeCaches"_s, {.faultCode = "Server.Processing"});
    EXPECT_EQ(attempt(), "[错误提示] 同步缓存出错");
    EXPECT_EQ(toast, "");
    // This attempt finds the same group as the one before, so no rebuild is asked for. With G03
    // the flag is set although the synchronisation still fails, so it does not depend on the
    // success of that step.
    attempt();
    EXPECT_EQ(Settings::getItem("db_build_flag"), "");

    server.session->hotelGroup()->set_code("G03");
    attempt();
    EXPECT_EQ(Settings::getItem("db_build_flag"), "true");
    EXPECT_EQ(Settings::getItem("lastGroupCode"), "G03");
}

TEST_F(Login, ALaterLoginOwesNothingToTheChannelOfTheEarlier)
{
    EXPECT_EQ(attempt(), "shift");
    clock.advance(31min);
    EXPECT_EQ(attempt(), "shift");

    LoginServer other;
    Settings::setItem("pos_url", other.url());
    EXPECT_EQ(attempt(), "shift");
    // Each attempt clears this list first, so its being empty proves that nothing of the last
    // login went to the earlier server.
    EXPECT_THAT(server.asked, IsEmpty());
    EXPECT_THAT(other.asked, Contains("loginAppById"));
}

TEST_F(Login, NeitherAnErrorNorAStalledServerHoldsTheNextAttemptUp)
{
    const QString descriptor = Folders::installation() + u"/application.xml"_s;
    // An announcement forces the comparison with the installed version, which needs the descriptor
    // that is moved away below. The error then breaks off the attempt in the middle of a step.
    server.answer(VersionPage, "{}");
    {
        const UncaughtErrors errors;
        QFile::rename(descriptor, descriptor + u"~"_s);
        attempt();
        EXPECT_THAT(errors.messages, ElementsAre(HasText("application.xml")));
        QFile::rename(descriptor + u"~"_s, descriptor);
    }

    server.answers[VersionPage] = [](const HttpExchange &) {};
    road.start({u"H09"_s, u"W01"_s, u"x"_s});
    // Two requests came from the attempt that broke off and two from this one, which also shows
    // that the error left the road free to start. The fourth is the version page, which stays
    // unanswered.
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 4; }));
    road.cancel();
    // "null" would normally send the login on to the token page. After the cancel, a late reply
    // must cause no fifth request.
    server.requests.back().reply("null");
    ASSERT_TRUE(waitForQuietNetwork());
    EXPECT_EQ(server.requests.size(), 4);

    server.answers.clear();
    EXPECT_EQ(attempt(), "shift");
}

TEST_F(Login, AReconnectBeforeTheShiftIsChosenResetsTheSessionAlone)
{
    ASSERT_EQ(attempt(), "shift");
    int announced = 0;
    listen(&reconnectNotifier(), &ReconnectNotifier::restored, &road, [&] { ++announced; });
    Service::session_invalid = true;
    // The login has ended but no shift is chosen, so there is no cashier to restore and only the
    // session is reset.
    reconnect([&] { end = u"restored"_s; }, [&](const QString &text) { end = text; });
    ASSERT_TRUE(waitForQuietNetwork());
    EXPECT_EQ(end, "restored");
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(Service::session_invalid);
    EXPECT_TRUE(server.calls.contains(u"resetSession"_s));
    EXPECT_FALSE(server.calls.contains(u"setCashier"_s));
}

TEST_F(Login, AReconnectKeepsTheUserWhateverComesOfIt)
{
    // Has to be set before the login, which is when the device receives the user whose id the
    // reset sends later.
    server.session->user()->set_id("651");
    ASSERT_EQ(attempt(), "shift");
    UserManager::setCashier("2");
    AppUtil::isLogined = true;
    const Ref<UserDto> userDto = Service::userDto;
    const QDateTime nextDay = clock.now().addDays(1);
    server.answers[u"setCashier"_s] = [&](const HttpExchange &call) { call.replyResult(nextDay); };
    // Marks the session as lost and reconnects at the given address. Whatever the outcome, the
    // reconnect must be running right after the call, be over once the network is quiet, and leave
    // the user in place.
    const auto reconnectAt = [&](const QString &address) {
        RemoteConn::endpoint = address + u"/pos/messagebroker/amf"_s;
        Service::session_invalid = true;
        reconnect([&] { end = u"restored"_s; }, [&](const QString &text) { end = text; });
        EXPECT_TRUE(isReconnecting());
        EXPECT_TRUE(waitForQuietNetwork());
        EXPECT_FALSE(isReconnecting());
        EXPECT_EQ(Service::userDto, userDto);
        return end.toStdString();
    };

    EXPECT_THAT(reconnectAt(HttpServer::refusingUrl()), testing::MatchesRegex("Client.Error.MessageSend\n.*\n.*\n"));
    // A reconnect that never reached the server leaves the mark on, so the session still counts as
    // lost.
    EXPECT_TRUE(Service::session_invalid);

    clock.advance(31min);
    EXPECT_EQ(reconnectAt(server.url()), "restored");
    EXPECT_FALSE(Service::session_invalid);
    EXPECT_EQ(server.calls[u"resetSession"_s].body.at(0)[u"userId"], "651");
    EXPECT_EQ(server.calls[u"resetSession"_s].body.at(0)[u"cashier"], "2");
    EXPECT_THAT(server.calls[u"setCashier"_s].body, ElementsAre("2"));
    EXPECT_EQ(UserManager::bizDate(), nextDay);

    // Without a date in the reply an error is thrown after the session was restored. Neither
    // callback runs then, which is why the ending is cleared first: it still says "restored" from
    // the reconnect before.
    server.answers[u"setCashier"_s] = [&](const HttpExchange &call) { call.replyResult(amf::Value()); };
    const UncaughtErrors errors;
    end.clear();
    EXPECT_EQ(reconnectAt(server.url()), "") << "told by the error alert alone";
    EXPECT_FALSE(Service::session_invalid) << "the session itself is back";
    EXPECT_THAT(errors.messages, ElementsAre("后台未返回营业日期,请重新登录"));
    EXPECT_EQ(UserManager::bizDate(), nextDay) << "the date that the device had";
}

TEST(Shift, TakesOnlyADateForTheBusinessDate)
{
    // The reply must hold a valid date and time. Text or a number that looks like a date, an empty
    // value and an invalid date all give nothing, so the caller can tell that the date is missing.
    const QDateTime day({2021, 3, 6}, {16, 0}, Qt::UTC);
    EXPECT_EQ(Shift::businessDateOf(day), day);
    for (const amf::Value &reply :
         {amf::Value(), amf::Value("2021-03-07"), amf::Value(20210307), amf::Value(QDateTime())})
        EXPECT_EQ(Shift::businessDateOf(reply), std::nullopt) << testing::PrintToString(reply);
}

} // namespace
} // namespace zebo::test
