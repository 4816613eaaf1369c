#pragma once

#include "base/EventDispatcher.h"
#include "session/IGlobelManager.h"
#include "session/IUserManagerContainer.h"

namespace zebo {

/// Who is logged in, where, on which shift and business date.
///
/// It keeps the two dates itself and leaves the rest to a container, at first a `UserManagerContainer`. A log-out
/// clears nothing: the values stay until the next login replaces them.
class UserManager : public IGlobelManager {
public:
    UserManager() = delete;

    /// Raised on `dispatcher` by every `setBizDate`, whether or not the date is another.
    static inline const QString BIZ_DATE_CHANGED = u"BIZ_DATE_CHANGED"_s;
    static inline EventDispatcher<PlainEvent> dispatcher;

    /// The restaurant's business date; absent before the first login.
    static QDateTime bizDate();
    static void setBizDate(const QDateTime &date);
    /// The server's time at login.
    static QDateTime currentDate();
    static void setCurrentDate(const QDateTime &date);

    /// Attaches that container, or a new one.
    static void setUserManager(std::shared_ptr<IUserManagerContainer> container = {});
    /// Empties the container and detaches it. Until another is attached, whatever needs one throws an `Error`.
    static void clearUserManager();

    /// Whether every one of the comma-separated rights is in the container's list, by `checkAuth` with `isAllCheck`.
    /// It shows nothing. A `UserManagerContainer` reads a cached list: it splits the rights string at its first check
    /// (the login's rights, or the sample hotel's before any token) and keeps that list until it is cleared, so rights
    /// set or appended after the first check go unseen. Within a run only `clearUserManager` clears it.
    static bool checkAuthAndAlert(const Text &codes, bool isWarning = false);

    static Text getToken() { return container().getToken(); }
    /// The first token ends the placeholders for the rest of the run.
    static void setToken(const Text &token) { container().setToken(token); }

    static void setApp(const Ref<App> &app) { container().setApp(app); }
    static Text getAppId() { return container().getAppId(); }
    static Text getAppCode() { return container().getAppCode(); }
    static Text getAppDescript() { return container().getAppDescript(); }

    static void setWorkStation(const Ref<WorkStation> &workStation) { container().setWorkStation(workStation); }
    static Ref<WorkStation> getWorkStation() { return container().getWorkStation(); }
    static Text getWorkStationId() { return container().getWorkStationId(); }
    static Text getWorkStationCode() { return container().getWorkStationCode(); }
    static Text getWorkStationDescript() { return container().getWorkStationDescript(); }
    static Text getWorkStationDescriptEn() { return container().getWorkStationDescriptEn(); }

    static void setHotelGroup(const Ref<HotelGroup> &hotelGroup) { container().setHotelGroup(hotelGroup); }
    static Text getHotelGroupId() { return container().getHotelGroupId(); }
    static Text getHotelGroupCode() { return container().getHotelGroupCode(); }
    static Text getHotelGroupDescript() { return container().getHotelGroupDescript(); }
    static Text getHotelGroupDescriptEn() { return container().getHotelGroupDescriptEn(); }
    static Text getHotelGroupDescriptShort() { return container().getHotelGroupDescriptShort(); }
    static Bytes getHotelGroupLogo() { return container().getHotelGroupLogo(); }
    static Text getHotelGroupIsSingle() { return container().getHotelGroupIsSingle(); }

    static void setHotel(const Ref<Hotel> &hotel) { container().setHotel(hotel); }
    static Text getHotelId() { return container().getHotelId(); }
    static Text getHotelCode() { return container().getHotelCode(); }
    static Text getHotelCityCode() { return container().getHotelCityCode(); }
    static Text getHotelDescript() { return container().getHotelDescript(); }
    static Text getHotelDescriptEn() { return container().getHotelDescriptEn(); }
    static Text getHotelDescriptShort() { return container().getHotelDescriptShort(); }
    static Bytes getHotelLogo() { return container().getHotelLogo(); }
    static Text getHotelDistrictCode() { return container().getHotelDistrictCode(); }
    static Text getAppType() { return container().getAppType(); }

    static void setUser(const Ref<User> &user) { container().setUser(user); }
    static Ref<User> getUser() { return container().getUser(); }
    static Text getUserId() { return container().getUserId(); }
    /// Absent while nobody has logged in.
    static Text getUserCode() { return container().getUserCode(); }
    static Text getUserName() { return container().getUserName(); }
    static Text getUserNameEn() { return container().getUserNameEn(); }
    static Text getUserPassword() { return container().getUserPassword(); }
    /// The code of the shift.
    static Text getCashier() { return container().getCashier(); }
    /// Writes the shift into the user record, and so into the header of every later call.
    static void setCashier(const Text &code) { container().setCashier(code); }

    static void setAuthCodeString(const Text &codes) { container().setAuthCodeString(codes); }
    static void appendAuthCodeString(const Text &codes) { container().appendAuthCodeString(codes); }
    /// See `IUserManagerContainer::checkAuth`; it reads the same cached list as `checkAuthAndAlert`.
    static QString checkAuth(const Text &codes, bool isAllCheck = false, bool isWarning = false)
    {
        return container().checkAuth(codes, isAllCheck, isWarning);
    }

    static void setLoginType(const Text &loginType) { container().setLoginType(loginType); }
    static Text getLoginType() { return container().getLoginType(); }
    static void setRunTimeClient(const QDateTime &time) { container().setRunTimeClient(time); }
    static QDateTime getRunTimeClient() { return container().getRunTimeClient(); }
    static void setLoginTimeClient(const QDateTime &time) { container().setLoginTimeClient(time); }
    static QDateTime getLoginTimeClient() { return container().getLoginTimeClient(); }
    static void setLoginTimeAppServer(const QDateTime &time) { container().setLoginTimeAppServer(time); }
    static QDateTime getLoginTimeAppServer() { return container().getLoginTimeAppServer(); }
    static void setBuildingStr(const Text &buildingStr) { container().setBuildingStr(buildingStr); }
    static Text getBuildingStr() { return container().getBuildingStr(); }

private:
    static IUserManagerContainer &container();
};

} // namespace zebo
