#include "session/UserManagerContainer.h"

#include "base/Clock.h"
#include "base/LoginConstant.h"
#include "base/StringUtils.h"
#include "record/entity/App.h"
#include "record/entity/Hotel.h"
#include "record/entity/HotelGroup.h"
#include "record/entity/User.h"
#include "record/entity/WorkStation.h"

namespace zebo {

namespace {

template <class T, class Getter>
Text fieldOf(const Ref<T> &record, Getter getter)
{
    return record ? std::invoke(getter, *record) : Text();
}

} // namespace

Text UserManagerContainer::getToken() const
{
    return isFormal ? m_login.token : sample("f2a9c7e0b4d61e8f3a5c9b0d7e2f4a6c", "c9e4a1f7d2b08e5c6a3f9d1b7e4c0a2f");
}

void UserManagerContainer::setToken(const Text &token)
{
    isFormal = true;
    m_login.token = token;
}

Text UserManagerContainer::getAppId() const
{
    return isFormal ? fieldOf(m_login.app, &App::id) : "1";
}

Text UserManagerContainer::getAppCode() const
{
    return isFormal ? fieldOf(m_login.app, &App::code) : "1";
}

Text UserManagerContainer::getAppDescript() const
{
    return isFormal ? fieldOf(m_login.app, &App::descript) : "1";
}

Text UserManagerContainer::getWorkStationId() const
{
    return isFormal ? fieldOf(m_login.workStation, &WorkStation::id) : "1";
}

Text UserManagerContainer::getWorkStationCode() const
{
    return isFormal ? fieldOf(m_login.workStation, &WorkStation::code) : "workstation code";
}

Text UserManagerContainer::getWorkStationDescript() const
{
    return isFormal ? fieldOf(m_login.workStation, &WorkStation::descript) : "测试工作站";
}

Text UserManagerContainer::getWorkStationDescriptEn() const
{
    return isFormal ? fieldOf(m_login.workStation, &WorkStation::descriptEn) : "Test WorkStation";
}

Text UserManagerContainer::getWorkStationMac() const
{
    return isFormal ? fieldOf(m_login.workStation, &WorkStation::mac) : "E0CB4ED21010";
}

Text UserManagerContainer::getWorkStationIp() const
{
    const Text info = getWorkStationComputerInfo();
    return info.isPresent() ? StringUtils::between(info, u"["_s, u"]"_s) : Text();
}

Text UserManagerContainer::getWorkStationComputerInfo() const
{
    return isFormal ? fieldOf(m_login.workStation, &WorkStation::computerInfo) : "SAMPLE-PC[192.168.0.75;192.168.6.75]";
}

Text UserManagerContainer::getHotelGroupId() const
{
    return isFormal ? fieldOf(m_login.hotelGroup, &HotelGroup::id) : "1";
}

Text UserManagerContainer::getHotelGroupCode() const
{
    return isFormal ? fieldOf(m_login.hotelGroup, &HotelGroup::code) : "QX";
}

Text UserManagerContainer::getHotelGroupDescript() const
{
    return isFormal ? "" : "示例酒店集团";
}

Text UserManagerContainer::getHotelGroupDescriptEn() const
{
    return isFormal ? fieldOf(m_login.hotelGroup, &HotelGroup::descriptEn) : "SAMPLE HOTEL GROUP";
}

Text UserManagerContainer::getHotelGroupDescriptShort() const
{
    return isFormal ? "" : "示例集团";
}

Bytes UserManagerContainer::getHotelGroupLogo() const
{
    return isFormal && m_login.hotelGroup ? m_login.hotelGroup->logo() : Bytes();
}

Text UserManagerContainer::getHotelGroupIsSingle() const
{
    return isFormal ? fieldOf(m_login.hotelGroup, &HotelGroup::isSingle) : Text();
}

Text UserManagerContainer::getHotelId() const
{
    return isFormal ? fieldOf(m_login.hotel, &Hotel::id) : sample("0", "1");
}

Text UserManagerContainer::getHotelCode() const
{
    return isFormal ? fieldOf(m_login.hotel, &Hotel::code) : sample("TESTG", "TEST");
}

Text UserManagerContainer::getHotelCityCode() const
{
    return isFormal ? fieldOf(m_login.hotel, &Hotel::cityCode) : "";
}

Text UserManagerContainer::getHotelDescript() const
{
    return isFormal ? fieldOf(m_login.hotel, &Hotel::descript) : "示例大酒店";
}

Text UserManagerContainer::getHotelDescriptEn() const
{
    return isFormal ? fieldOf(m_login.hotel, &Hotel::descriptEn) : "SAMPLE HOTEL";
}

Text UserManagerContainer::getHotelDescriptShort() const
{
    return isFormal ? fieldOf(m_login.hotel, &Hotel::descriptShort) : "SAMPLE HOTEL";
}

Text UserManagerContainer::getHotelDistrictCode() const
{
    return isFormal ? "" : "310000";
}

Text UserManagerContainer::getAppType() const
{
    return fieldOf(m_login.hotel, &Hotel::appType);
}

Ref<User> UserManagerContainer::getUser() const
{
    return isFormal ? m_login.user : nullptr;
}

Text UserManagerContainer::getUserId() const
{
    return isFormal ? fieldOf(m_login.user, &User::id) : sample("653", "651");
}

Text UserManagerContainer::getUserCode() const
{
    return isFormal ? fieldOf(m_login.user, &User::code) : Text();
}

Text UserManagerContainer::getUserName() const
{
    return isFormal ? fieldOf(m_login.user, &User::name) : sample("GroupAdministrator", "Administrator");
}

Text UserManagerContainer::getUserNameEn() const
{
    return isFormal ? fieldOf(m_login.user, &User::nameEn) : sample("GroupAdministrator", "Administrator");
}

Text UserManagerContainer::getUserPassword() const
{
    return fieldOf(m_login.user, &User::password);
}

Text UserManagerContainer::getCashier() const
{
    return isFormal ? fieldOf(m_login.user, &User::cashier) : "1";
}

void UserManagerContainer::setCashier(const Text &code)
{
    if (m_login.user)
        m_login.user->set_cashier(code);
}

Text UserManagerContainer::getAuthCodeString() const
{
    return isFormal ? m_login.authCodes : sample("appid!Z,appid!22", "appid!1,pos!bill,act!move,appid!Z");
}

void UserManagerContainer::appendAuthCodeString(const Text &codes)
{
    m_login.authCodes =
        m_login.authCodes.isPresent() ? Text(m_login.authCodes.orEmpty() + u',' + codes.orEmpty()) : codes;
}

const QStringList &UserManagerContainer::getAuthCodeArray()
{
    if (!m_login.authCodeArray) {
        const Text codes = getAuthCodeString();
        m_login.authCodeArray = codes.isPresent() ? codes.orEmpty().split(u',') : QStringList();
    }
    return *m_login.authCodeArray;
}

QString UserManagerContainer::checkAuth(const Text &codes, bool isAllCheck, bool /*isWarning*/)
{
    QString answer;
    for (const QString &code : codes.orEmpty().split(u','))
        answer += getAuthCodeArray().contains(StringUtils::trim(code), Qt::CaseInsensitive) ? u'1' : u'0';
    if (isAllCheck)
        return answer.contains(u'0') ? u"0"_s : u"1"_s;
    return answer;
}

void UserManagerContainer::setCurrentDate(const QDateTime &date)
{
    m_login.currentDate = date;
    m_login.currentDateSetAt = Clock::now();
}

QDateTime UserManagerContainer::getCurrentDate() const
{
    return m_login.currentDate.addMSecs(m_login.currentDateSetAt.msecsTo(Clock::now()));
}

QDateTime UserManagerContainer::getBizDate() const
{
    return Clock::now();
}

Text UserManagerContainer::getLoginType() const
{
    return isFormal ? m_loginType : sample(LoginConstant::LOGIN_TYPE_GROUP, LoginConstant::LOGIN_TYPE_HOTEL);
}

QDateTime UserManagerContainer::getRunTimeClient() const
{
    return isFormal ? m_login.runTimeClient : Clock::now();
}

QDateTime UserManagerContainer::getLoginTimeClient() const
{
    return isFormal ? m_login.loginTimeClient : Clock::now();
}

QDateTime UserManagerContainer::getLoginTimeAppServer() const
{
    return isFormal ? m_login.loginTimeAppServer : Clock::now();
}

Text UserManagerContainer::getBuildingStr() const
{
    return isFormal ? m_buildingStr : "*";
}

Text UserManagerContainer::sample(const Text &ofGroup, const Text &ofHotel) const
{
    return m_loginType == LoginConstant::LOGIN_TYPE_GROUP ? ofGroup : ofHotel;
}

} // namespace zebo
