#pragma once

#include "session/IUserManagerContainer.h"

namespace zebo {

/// Keeps the records of a login and answers from them; a field of a record that is not there is absent.
///
/// Until the first token of the run is stored, in whichever container, it answers with the placeholders of a sample
/// hotel instead.
class UserManagerContainer final : public IUserManagerContainer {
public:
    /// Whether a token was ever stored.
    static inline bool isFormal = false;

    void clear() override { m_login = {}; }

    Text getToken() const override;
    void setToken(const Text &token) override;

    void setApp(const Ref<App> &app) override { m_login.app = app; }
    Text getAppId() const override;
    Text getAppCode() const override;
    Text getAppDescript() const override;

    void setWorkStation(const Ref<WorkStation> &workStation) override { m_login.workStation = workStation; }
    Ref<WorkStation> getWorkStation() const override { return m_login.workStation; }
    Text getWorkStationId() const override;
    Text getWorkStationCode() const override;
    Text getWorkStationDescript() const override;
    Text getWorkStationDescriptEn() const override;
    Text getWorkStationMac() const override;
    Text getWorkStationIp() const override;
    Text getWorkStationComputerInfo() const override;

    void setHotelGroup(const Ref<HotelGroup> &hotelGroup) override { m_login.hotelGroup = hotelGroup; }
    Text getHotelGroupId() const override;
    Text getHotelGroupCode() const override;
    Text getHotelGroupDescript() const override;
    Text getHotelGroupDescriptEn() const override;
    Text getHotelGroupDescriptShort() const override;
    Bytes getHotelGroupLogo() const override;
    Text getHotelGroupIsSingle() const override;

    void setHotel(const Ref<Hotel> &hotel) override { m_login.hotel = hotel; }
    Text getHotelId() const override;
    Text getHotelCode() const override;
    Text getHotelCityCode() const override;
    Text getHotelDescript() const override;
    Text getHotelDescriptEn() const override;
    Text getHotelDescriptShort() const override;
    Bytes getHotelLogo() const override { return {}; }
    Text getHotelDistrictCode() const override;
    Text getAppType() const override;

    void setUser(const Ref<User> &user) override { m_login.user = user; }
    Ref<User> getUser() const override;
    Text getUserId() const override;
    Text getUserCode() const override;
    Text getUserName() const override;
    Text getUserNameEn() const override;
    Text getUserPassword() const override;
    Text getCashier() const override;
    void setCashier(const Text &code) override;

    Text getAuthCodeString() const override;
    void setAuthCodeString(const Text &codes) override { m_login.authCodes = codes; }
    void appendAuthCodeString(const Text &codes) override;
    QString checkAuth(const Text &codes, bool isAllCheck, bool isWarning) override;

    void setCurrentDate(const QDateTime &date) override;
    QDateTime getCurrentDate() const override;
    QDateTime getBizDate() const override;

    void setLoginType(const Text &loginType) override { m_loginType = loginType; }
    Text getLoginType() const override;
    void setRunTimeClient(const QDateTime &time) override { m_login.runTimeClient = time; }
    QDateTime getRunTimeClient() const override;
    void setLoginTimeClient(const QDateTime &time) override { m_login.loginTimeClient = time; }
    QDateTime getLoginTimeClient() const override;
    void setLoginTimeAppServer(const QDateTime &time) override { m_login.loginTimeAppServer = time; }
    QDateTime getLoginTimeAppServer() const override;
    void setBuildingStr(const Text &buildingStr) override { m_buildingStr = buildingStr; }
    Text getBuildingStr() const override;

    /// The rights as they were when first asked for; only `clear` has them read again.
    const QStringList &getAuthCodeArray();

private:
    struct Login {
        Text token;
        Ref<App> app;
        Ref<WorkStation> workStation;
        Ref<HotelGroup> hotelGroup;
        Ref<Hotel> hotel;
        Ref<User> user;
        Text authCodes;
        std::optional<QStringList> authCodeArray;
        QDateTime currentDate;
        QDateTime currentDateSetAt;
        QDateTime runTimeClient;
        QDateTime loginTimeClient;
        QDateTime loginTimeAppServer;
    };

    /// The placeholder that fits the type of login.
    Text sample(const Text &ofGroup, const Text &ofHotel) const;

    Login m_login;
    Text m_loginType;
    Text m_buildingStr;
};

} // namespace zebo
