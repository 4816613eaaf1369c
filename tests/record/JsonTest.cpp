#include "record/dto/UserDto.h"
#include "record/entity/PosCondst.h"
#include "record/entity/PosCouponType.h"
#include "record/entity/PosMaster.h"
#include "support/Test.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace zebo::test {
namespace {

TEST(Json, OrdersByNameWhateverTheCaseAndLeavesOutWhatIsAbsent)
{
    EXPECT_EQ(UserDto().toJson(), "{}");

    PosMaster head;
    head.set_receiptNo("中");
    head.set_reason("r");
    head.set_tableno("8");
    head.set_amount1("1");
    head.set_amount("");
    EXPECT_EQ(head.toJson(), R"({"amount":"","amount1":"1","createUser":"","hotelGroupId":"0","hotelId":"0",)"
                             R"("modifyUser":"","reason":"r","receiptNo":"中","tableno":"8"})");

    EXPECT_THAT(PosCondst().toJson(), HasText(R"("itemNum":0,)"));

    PosCouponType coupon;
    coupon.set_pluDescript("D");
    coupon.set_plucode("c");
    EXPECT_THAT(coupon.toJson(), HasText(R"("plucode":"c","pluDescript":"D")"));
}

TEST(Json, NestsRecordsWithoutTheirPictures)
{
    UserDto session;
    session.set_app(make<App>());
    session.app()->set_createUser({});
    session.app()->set_modifyUser({});
    session.set_hotel(make<Hotel>());
    session.hotel()->set_logo(QByteArray("picture"));
    EXPECT_THAT(session.toJson(), HasText(R"({"app":{},"hotel":{"address1":"",)"));
    EXPECT_THAT(session.toJson(), testing::Not(HasText("logo")));
}

TEST(Json, EscapesWhatWouldBreakTheText)
{
    const QString text = u"\"\\\n\r\t\x1f/𩽾"_s;
    UserDto session;
    session.set_alert(text);
    EXPECT_EQ(session.toJson(), R"({"alert":"\"\\\n\r\u0009\u001f/𩽾"})");
    EXPECT_EQ(QJsonDocument::fromJson(session.toJson().toUtf8())[u"alert"].toString(), text);
}

TEST(Json, WritesDatesInChinaTimeOnAnyDevice)
{
    for (const char *zone : {"CST-8", "UTC0", "EST5", "IST-5:30"}) {
        qputenv("TZ", zone);
        UserDto session;
        session.set_bizDate(QDateTime(QDate(2021, 3, 7), QTime(1, 5, 9), Qt::UTC).toLocalTime());
        EXPECT_EQ(session.toJson(), R"({"bizDate":"2021-03-07 09:05:09"})") << zone;
    }
}

} // namespace
} // namespace zebo::test
