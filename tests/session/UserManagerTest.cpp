/*
 * Checks the state of a login that UserManager keeps behind static functions: which answers it
 * gives before, during and after a session, how rights are matched, and what a change of cashier
 * or business date sets off. The token marks the start of a session, so the tests set it before
 * they expect real values. The container is also tested by itself for its clock and for clearing,
 * and StaticVar for the stored platform address.
 */
#include "session/UserManager.h"

#include "base/LoginConstant.h"
#include "record/dto/UserDto.h"
#include "session/StaticVar.h"
#include "session/UserManagerContainer.h"
#include "support/Test.h"

namespace zebo::test {
namespace {

// Makes a record with nothing but its id, so that an expected id can come from this one record
// only.
template <class T>
Ref<T> withId(const char *id)
{
    auto record = make<T>();
    record->set_id(id);
    return record;
}

TEST(UserManager, AnswersPlaceholdersUntilTheFirstTokenAndNeverAgain)
{
    UserManager::setHotel(withId<Hotel>("9"));
    UserManager::setUser(make<User>());
    EXPECT_EQ(UserManager::getUserCode(), Text());
    // Hotel 9 is already set, yet until a token arrives the answer is a placeholder: 1 for an
    // ordinary login, 0 for a group login.
    EXPECT_EQ(UserManager::getHotelId(), "1");
    UserManager::setLoginType(LoginConstant::LOGIN_TYPE_GROUP);
    EXPECT_EQ(UserManager::getHotelId(), "0");

    UserManager::setToken("token");
    EXPECT_EQ(UserManager::getHotelId(), "9");

    UserManager::clearUserManager();
    // After clearing there is no manager to ask, and getters throw until setUserManager creates
    // one.
    EXPECT_THROW(UserManager::getHotelId(), Error);
    UserManager::setUserManager();
    UserManager::setCashier("2");
    // The new manager has no token either, but the placeholders do not return: these getters now
    // answer null. That includes the cashier just set, as there is no user to hold it.
    for (const auto getter : {UserManager::getHotelId, UserManager::getHotelGroupId, UserManager::getUserCode,
                              UserManager::getCashier, UserManager::getWorkStationId, UserManager::getBuildingStr})
        EXPECT_EQ(getter(), Text());
    EXPECT_FALSE(UserManager::getRunTimeClient().isValid());
}

TEST(UserManager, AnswersFromTheLoginAndWritesTheShiftIntoItsUser)
{
    UserDto login;
    login.set_user(withId<User>("651"));
    UserManager::setToken("token");
    // Manager and login share one user record, not copies. This is why the cashier set below shows
    // up in the login's JSON.
    UserManager::setUser(login.user());
    UserManager::setHotelGroup(withId<HotelGroup>("2"));
    UserManager::setWorkStation(withId<WorkStation>("12"));
    UserManager::setApp(withId<App>("7"));
    EXPECT_EQ(Row({UserManager::getUserId(), UserManager::getHotelGroupId(), UserManager::getWorkStationId(),
                   UserManager::getAppId()}),
              Row({"651", "2", "12", "7"}));

    UserManager::setCashier("3");
    EXPECT_EQ(UserManager::getCashier(), "3");
    EXPECT_THAT(login.toJson(), HasText(R"("cashier":"3")"));
}

TEST(UserManager, AnnouncesEveryBusinessDateOnceItIsStored)
{
    QList<QDateTime> heard;
    // The listener reads the date back from the manager, so the new value must be stored before
    // the event goes out.
    UserManager::dispatcher.addEventListener(UserManager::BIZ_DATE_CHANGED, [&] { heard << UserManager::bizDate(); });
    const QDateTime day = QDate(2021, 3, 7).startOfDay();
    UserManager::setBizDate(day);
    // Setting the same date again is announced again; listeners cannot take the event as proof of
    // a change.
    UserManager::setBizDate(day);
    EXPECT_THAT(heard, testing::ElementsAre(day, day));
}

TEST(UserManager, ChecksRightsAgainstTheListAsItFirstWas)
{
    UserManager::setToken("token");
    UserManager::appendAuthCodeString("POS!BILL");
    UserManager::appendAuthCodeString("pos!res");
    // The answer has one digit for each code asked about. Blanks and letter case are ignored, so "
    // pos!bill " matches POS!BILL and gives 1; "pos" is merely the beginning of a right and gives
    // 0.
    EXPECT_EQ(UserManager::checkAuth(" pos!bill , pos"), "10");
    EXPECT_TRUE(UserManager::checkAuthAndAlert("pos!bill,pos!res"));

    // The first check has fixed the list, so a right appended afterwards is not found, and a
    // single missing right fails the whole question.
    UserManager::appendAuthCodeString("pos!late");
    EXPECT_FALSE(UserManager::checkAuthAndAlert("pos!bill,pos!late"));
}

TEST(UserManagerContainer, RunsTheServersClockOnAndKeepsTheBuildingsWhenCleared)
{
    ManualClock clock;
    UserManagerContainer container;
    container.setToken("token");
    container.setBuildingStr("A,B");
    // A full day behind the device, so the device's own time cannot pass for the server's.
    const QDateTime serverTime = clock.now().addDays(-1);
    container.setCurrentDate(serverTime);
    clock.advance(90s);
    // The stored server time moves on with the device's clock: 90 seconds later it answers 90
    // seconds more.
    EXPECT_EQ(container.getCurrentDate(), serverTime.addSecs(90));

    container.clear();
    EXPECT_FALSE(container.getCurrentDate().isValid());
    EXPECT_EQ(container.getToken(), Text());
    EXPECT_EQ(container.getBuildingStr(), "A,B");
}

TEST(StaticVar, KeepsThePlatformAddressOnTheDevice)
{
    StaticVar::setKorbPlatformURL("http://hotel.example");
    EXPECT_EQ(StaticVar::korbPlatformURL(), "http://hotel.example");
    StaticVar::setKorbPlatformURL("");
    EXPECT_EQ(StaticVar::korbPlatformURL(), Text());
}

} // namespace
} // namespace zebo::test
