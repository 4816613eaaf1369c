/*
 * Carries one login attempt through a chain of asynchronous steps, each started by the callback,
 * signal or pause of the one before. `probeContext` leads to `checkInputs`, then to
 * `checkVersion`, `logIn`, `takeSession`, `synchronise` and `handOver`. The order matters: the
 * probe settles the context from which the endpoints are built, and the session must be recorded
 * before the code tables are synchronised. The parts of an attempt live in `Attempt`, so dropping
 * it ends whatever is pending, while `guarded` makes sure that a throwing step does not leave the
 * road marked as running.
 */
#include "workflow/login/LoginRoad.h"

#include "base/AlertTitles.h"
#include "base/LoginConstant.h"
#include "base/StringUtils.h"
#include "platform/AppDescriptor.h"
#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/Json.h"
#include "record/dto/UserDto.h"
#include "remote/service/ExceptUtil.h"
#include "remote/service/RemoteConn.h"
#include "remote/service/Service.h"
#include "session/UserManager.h"
#include "store/EncryptedLocalStoreUtil.h"
#include "store/SettingsLookup.h"
#include "workflow/config/LoadConfig.h"
#include "workflow/login/LoginTestServlet.h"
#include "workflow/login/LoginUtil.h"
#include "workflow/sync/SyncDBUtil.h"

namespace zebo {

namespace {

constexpr auto PauseBeforeSync = 500ms;
constexpr auto PauseAfterSync = 2000ms;

const QString AppCode = u"1"_s;
const QString Synchronising = u"登录成功...正在同步缓存"_s;

// Needs the address to end in a slash and `korbContext` to be the one the probe found. In
// training, "pos" gives "pos1/messagebroker/amf" as the remoting path.
void setEndpoints(const QString &address)
{
    const QString context = address + LoadConfig::korbContext;
    const QString remoting = (LoadConfig::isTrain ? u"1"_s : QString()) + u"/messagebroker/amf"_s;
    RemoteConn::url = address;
    RemoteConn::endpoint = context + remoting;
    RemoteConn::endpointCenter = address + LoadConfig::korbLoginContext + remoting;
    RemoteConn::messageEndpoint = context + u"/messagebroker/amfpolling"_s;
    RemoteConn::fileServiceURL = context + u'/' + LoadConfig::korbFileService;
    // The channel of an earlier login would carry this server's token to that login's server, and the age of its
    // last reply would have the login refused.
    Service::clearChannelSet();
}

void recordSession(const Ref<UserDto> &userDto)
{
    UserManager::setUser(userDto->user());
    UserManager::setHotel(userDto->hotel());
    UserManager::setHotelGroup(userDto->hotelGroup());
    UserManager::setAuthCodeString(userDto->authCode());
    UserManager::setCurrentDate(userDto->currentDate());
    UserManager::setLoginType(userDto->loginType());
    UserManager::setWorkStation(userDto->workStation());
    UserManager::setLoginTimeClient(userDto->loginTimeClient());
    UserManager::setLoginTimeAppServer(userDto->loginTimeAppServer());
    UserManager::setApp(userDto->app());
    UserManager::setBizDate(userDto->bizDate());
    UserManager::setBuildingStr(userDto->buildingStr());
    Service::userDto = userDto;
}

void recordHotel(const QString &typedHotelCode)
{
    using Settings = EncryptedLocalStoreUtil;
    // The flag first: were the program to end in between, the change of group must not be forgotten.
    const QString lastGroup = Settings::getItem(Settings::LAST_GROUP_CODE).orEmpty();
    // A change from group "G1" to "G2" asks for a rebuild. The same group does not, nor does the
    // first login on a device, where no last group is stored.
    if (!lastGroup.isEmpty() && lastGroup != UserManager::getHotelGroupCode().orEmpty())
        SyncDBUtil::requestRebuild();
    Settings::setItem(Settings::LAST_GROUP_CODE, UserManager::getHotelGroupCode());
    Settings::setItem(Settings::HOTEL_OR_GROUP_CODE, StringUtils::trim(typedHotelCode));
}

} // namespace

std::optional<SupportedVersion> SupportedVersion::read(const QByteArray &reply)
{
    QJsonValue value;
    try {
        value = Json::parse(reply);
    } catch (const Error &) {
        return std::nullopt;
    }
    // These are valid JSON but carry no version. Anything else goes on to have its two fields
    // read.
    if (value.isNull() || value == false || value == 0 || value == QString())
        return std::nullopt;
    return SupportedVersion{Json::text(value[u"version"]), Json::text(value[u"navigateurl"])};
}

/// Owns the requests and pauses of one attempt.
struct LoginRoad::Attempt : QObject {
    Credentials credentials;
    LoginTestServlet probe;
    // Empty until the road reaches their step, then built in place. They stay alive after their
    // work is done, because their own signals are what move the road on or end it.
    std::optional<LoginUtil> loginUtil;
    std::optional<SyncDBUtil> syncDBUtil;
};

LoginRoad::LoginRoad(QObject *parent)
    : QObject(parent)
{
}

// Defined here because `Attempt` is complete only in this file, and destroying the `unique_ptr`
// needs the complete type.
LoginRoad::~LoginRoad() = default;

/// A step whose error ends the attempt: one left running would hold the login button dead for good.
template <class Step>
auto LoginRoad::guarded(Step step)
{
    // The constraint makes the wrapper callable only with arguments that the step accepts. Without
    // it the wrapper would claim to take anything, and a mismatch would surface only as an error
    // inside its body.
    return [ this, step ]<class... Args>(const Args &...args) requires std::invocable<Step, LoginRoad *, Args...>
    {
        try {
            (this->*step)(args...);
        } catch (...) {
            setRunning(false);
            emit progressEnded();
            throw;
        }
    };
}

void LoginRoad::start(const Credentials &credentials)
{
    if (m_isRunning)
        return;
    // Destroys the previous attempt together with its requests and pauses, so none of its late
    // answers can reach the new one.
    m_attempt = std::make_unique<Attempt>();
    m_attempt->credentials = credentials;
    setRunning(true);
    // Guarded although called directly: a missing configuration file throws here, when the road is
    // already marked as running.
    guarded (&LoginRoad::probeContext)();
}

// Emits neither `stopped` nor `progressEnded`. It destroys the attempt at once, so it must not be
// called from within a callback of the attempt's own parts.
void LoginRoad::cancel()
{
    m_attempt.reset();
    setRunning(false);
}

// Signals only a real change, so the ends of an attempt may call it without checking the state.
void LoginRoad::setRunning(bool isRunning)
{
    if (std::exchange(m_isRunning, isRunning) != isRunning)
        emit runningChanged(isRunning);
}

// Takes the toast away before the warning appears. `m_attempt` is kept, since the call often comes
// from a signal of an object inside it.
void LoginRoad::stop(const QString &text, const QString &title)
{
    setRunning(false);
    emit progressEnded();
    emit stopped(text, title);
}

void LoginRoad::probeContext()
{
    // The shift is over: a file of code tables found damaged in it makes way for one that this login fills, before
    // the road reads an address from it.
    SyncDBUtil::replaceDamagedFile();
    LoadConfig::load();
    LoginTestServlet &probe = m_attempt->probe;
    // Tied to the road rather than to the attempt; the probe itself belongs to the attempt and
    // goes with it.
    probe.callBackFunction = {this, guarded(&LoginRoad::checkInputs)};
    probe.unreachable = {this, guarded(&LoginRoad::tellUnreachable)};
    probe.posPos();
}

/// A missing address never gets past the probe, so this is also where a new device is told what it lacks.
void LoginRoad::tellUnreachable()
{
    const QString address = SettingsLookup::getUrlFromLocalDB(SettingsLookup::POS_URL);
    const QString unreachable = u"无法与后台建立通信!"_s;
    // Either value means that no address has been set, so the message gains a line asking for one.
    if (address == SettingsLookup::Fallback || address == u"FENNIC")
        stop(unreachable + u"\n请设置服务器地址！"_s, AlertTitle::Hint);
    else
        stop(unreachable);
}

void LoginRoad::checkInputs()
{
    const Credentials &typed = m_attempt->credentials;
    if (typed.hotelCode.isEmpty())
        return stop(u"请输入酒店代码！"_s, AlertTitle::Hint);
    if (typed.userCode.isEmpty())
        return stop(u"请输入用户名！"_s, AlertTitle::Hint);
    if (typed.password.isEmpty())
        return stop(u"请输入密码！"_s, AlertTitle::Hint);
    ExceptUtil::start();
    watchBizDate();

    // Must precede both branches below: the version check builds its address from
    // `RemoteConn::url`, and the login needs the endpoints.
    setEndpoints(LoginTestServlet::serverAddress());
    Device::current().isDebugger ? logIn() : checkVersion();
}

// Registers once for the life of the road. Otherwise every attempt would add a listener, and after
// three attempts one new date would be signalled three times.
void LoginRoad::watchBizDate()
{
    if (!std::exchange(m_watchesBizDate, true))
        ExceptUtil::dispatcher.addEventListener(ShowErrorMegWndEvent::SHOW_MSG_BIZ_WND,
                                                {this, [this] { emit bizDateChanged(); }});
}

void LoginRoad::checkVersion()
{
    const QString url = RemoteConn::url + LoadConfig::korbContext + u"/supported/app/version?appcode=zeboformobile"_s;
    // A failed request leads to the login as well, so a server that cannot answer this question
    // does not keep users out.
    HttpClient::postForm({.url = url}, {}, {m_attempt.get(), guarded(&LoginRoad::readVersion)},
                         {m_attempt.get(), guarded(&LoginRoad::logIn)});
}

void LoginRoad::readVersion(const HttpReply &reply)
{
    const std::optional<SupportedVersion> supported = SupportedVersion::read(reply.body);
    // Compares for equality, not for order: with 2.1 supported, an installed 2.2 is stopped just
    // like a 2.0.
    if (!supported || supported->version == Text(AppDescriptor::read().versionNumber))
        return logIn();
    // No `progressEnded` here, as no toast is shown before the login succeeds.
    setRunning(false);
    emit newVersionFound(supported->navigateurl.orEmpty());
}

void LoginRoad::logIn()
{
    const Credentials &typed = m_attempt->credentials;
    // Both codes are put in capitals, while the password goes as typed. The listeners are attached
    // before `startLogin`, so that no result can be missed.
    LoginUtil &login = m_attempt->loginUtil.emplace(AppCode, StringUtils::codeInCapitals(typed.userCode),
                                                    typed.password, StringUtils::codeInCapitals(typed.hotelCode),
                                                    LoginConstant::LOGIN_TYPE_HOTEL, LoginConstant::CLIENT_TYPE_LODRIX);
    listen(&login, &LoginUtil::loginSuccess, this, guarded(&LoginRoad::takeSession));
    listen(&login, &LoginUtil::loginFailed, this, [this](const Text &why) { stop(u"登录失败: "_s + why.orEmpty()); });
    login.startLogin();
}

void LoginRoad::takeSession(const Ref<UserDto> &userDto)
{
    // Comes first because `recordHotel` asks `UserManager` for the group code of the new session.
    recordSession(userDto);
    recordHotel(m_attempt->credentials.hotelCode);
    emit accepted(m_attempt->credentials);
    emit progress(Synchronising);
    // The pause is tied to the attempt, so `cancel` still prevents the synchronisation, though the
    // session stays recorded.
    Clock::after(PauseBeforeSync, {m_attempt.get(), guarded(&LoginRoad::synchronise)});
}

void LoginRoad::synchronise()
{
    SyncDBUtil &sync = m_attempt->syncDBUtil.emplace();
    // Holding `sync` by reference is sound because it lives in the attempt, and dropping the
    // attempt destroys the sender of these signals too.
    const auto showCount = [this, &sync] {
        emit progress(u"%1 %2/%3"_s.arg(Synchronising).arg(sync.currentSyncCount()).arg(sync.totalSyncCount()));
    };
    listen(&sync, &SyncDBUtil::syncStart, this, showCount);
    listen(&sync, &SyncDBUtil::syncProcess, this, showCount);
    listen(&sync, &SyncDBUtil::syncError, this, [this] { stop(u"同步缓存出错"_s, AlertTitle::ErrorHint); });
    listen(&sync, &SyncDBUtil::syncSuccess, this, guarded(&LoginRoad::handOver));
    // After the hand-over's toast, above which it shows.
    listen(&sync, &SyncDBUtil::syncSuccess, this, [this, &sync] {
        if (sync.replacedDamagedFile())
            emit notice(u"本地数据库已损坏,已重新下载"_s, AlertTitle::Hint);
    });
    sync.run();
}

void LoginRoad::handOver()
{
    // Decided once, before the pause, so that the text shown now and the signal sent later agree.
    // A null description counts as an empty one.
    const bool isDescribed = !UserManager::getWorkStationDescript().orEmpty().isEmpty();
    const auto leave = [this, isDescribed] {
        // Until here the attempt counts as running, so a second tap during the pause starts
        // nothing and `cancel` still works.
        setRunning(false);
        if (isDescribed) {
            emit shiftNeeded();
        } else {
            emit progressEnded();
            emit workStationNeeded();
        }
    };
    emit progress(isDescribed ? u"同步缓存成功...正在获取班别信息"_s : u"同步缓存成功...正在获取站点信息"_s);
    Clock::after(PauseAfterSync, {m_attempt.get(), leave});
}

} // namespace zebo
