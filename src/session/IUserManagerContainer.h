#pragma once

#include "record/Wire.h"

namespace zebo {

class App;
class Hotel;
class HotelGroup;
class User;
class WorkStation;

/// What keeps the session behind `UserManager`. It shares the records that it is given, and never fails.
class IUserManagerContainer {
public:
    virtual ~IUserManagerContainer() = default;

    /// Forgets the login, apart from its type and the buildings.
    virtual void clear() = 0;

    virtual Text getToken() const = 0;
    virtual void setToken(const Text &token) = 0;

    virtual void setApp(const Ref<App> &app) = 0;
    virtual Text getAppId() const = 0;
    virtual Text getAppCode() const = 0;
    virtual Text getAppDescript() const = 0;

    virtual void setWorkStation(const Ref<WorkStation> &workStation) = 0;
    virtual Ref<WorkStation> getWorkStation() const = 0;
    virtual Text getWorkStationId() const = 0;
    virtual Text getWorkStationCode() const = 0;
    virtual Text getWorkStationDescript() const = 0;
    virtual Text getWorkStationDescriptEn() const = 0;
    virtual Text getWorkStationMac() const = 0;
    /// The addresses in the work station's `computerInfo`, joined by ";".
    virtual Text getWorkStationIp() const = 0;
    virtual Text getWorkStationComputerInfo() const = 0;

    virtual void setHotelGroup(const Ref<HotelGroup> &hotelGroup) = 0;
    virtual Text getHotelGroupId() const = 0;
    virtual Text getHotelGroupCode() const = 0;
    virtual Text getHotelGroupDescript() const = 0;
    virtual Text getHotelGroupDescriptEn() const = 0;
    virtual Text getHotelGroupDescriptShort() const = 0;
    virtual Bytes getHotelGroupLogo() const = 0;
    virtual Text getHotelGroupIsSingle() const = 0;

    virtual void setHotel(const Ref<Hotel> &hotel) = 0;
    virtual Text getHotelId() const = 0;
    virtual Text getHotelCode() const = 0;
    virtual Text getHotelCityCode() const = 0;
    virtual Text getHotelDescript() const = 0;
    virtual Text getHotelDescriptEn() const = 0;
    virtual Text getHotelDescriptShort() const = 0;
    virtual Bytes getHotelLogo() const = 0;
    virtual Text getHotelDistrictCode() const = 0;
    virtual Text getAppType() const = 0;

    virtual void setUser(const Ref<User> &user) = 0;
    virtual Ref<User> getUser() const = 0;
    virtual Text getUserId() const = 0;
    virtual Text getUserCode() const = 0;
    virtual Text getUserName() const = 0;
    virtual Text getUserNameEn() const = 0;
    virtual Text getUserPassword() const = 0;
    virtual Text getCashier() const = 0;
    virtual void setCashier(const Text &code) = 0;

    /// The codes of the user's rights, joined by ",".
    virtual Text getAuthCodeString() const = 0;
    virtual void setAuthCodeString(const Text &codes) = 0;
    virtual void appendAuthCodeString(const Text &codes) = 0;
    /// Tests comma-separated codes, ignoring case: "1" or "0" for each, or with `isAllCheck` one for all together.
    virtual QString checkAuth(const Text &codes, bool isAllCheck, bool isWarning) = 0;

    virtual void setCurrentDate(const QDateTime &date) = 0;
    /// The server's time: the one given at login, moved on by what has passed since.
    virtual QDateTime getCurrentDate() const = 0;
    /// The device's time; the business date is kept by `UserManager`.
    virtual QDateTime getBizDate() const = 0;

    virtual void setLoginType(const Text &loginType) = 0;
    virtual Text getLoginType() const = 0;
    virtual void setRunTimeClient(const QDateTime &time) = 0;
    virtual QDateTime getRunTimeClient() const = 0;
    virtual void setLoginTimeClient(const QDateTime &time) = 0;
    virtual QDateTime getLoginTimeClient() const = 0;
    virtual void setLoginTimeAppServer(const QDateTime &time) = 0;
    virtual QDateTime getLoginTimeAppServer() const = 0;
    virtual void setBuildingStr(const Text &buildingStr) = 0;
    virtual Text getBuildingStr() const = 0;
};

} // namespace zebo
