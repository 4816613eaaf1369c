/*
 * Tests the arithmetic and the texts behind a bill: totals and order of its lines, marks on their
 * names, replies to opening a table, and the statements sent to the server. Most tests run a table
 * of inputs with expected results. Sent and pending lines are separate record types, so small
 * factories build either from the same fields. The ids set by the login helper go into the
 * statements and decide which lines belong to this workstation.
 */
#include "record/dto/PosMasterDto.h"
#include "record/dto/UserDto.h"
#include "session/UserManager.h"
#include "support/Test.h"
#include "workflow/ordering/BillHead.h"
#include "workflow/ordering/BillLines.h"
#include "workflow/ordering/LocalMenu.h"
#include "workflow/ordering/OpenTable.h"
#include "workflow/ordering/PerGuestCorrection.h"
#include "workflow/ordering/ServerStatements.h"

namespace zebo::test {
namespace {

using testing::ElementsAre;

// Fields that a test does not name stay null, which differs from an empty text.
struct Fields {
    Text number;
    Text amount;
    Text srv;
    Text dsc;
    Text flag;
};

template <class Line>
Ref<Line> line(const Fields &fields = {})
{
    auto record = make<Line>();
    record->set_number(fields.number);
    record->set_amount(fields.amount);
    record->set_srv(fields.srv);
    record->set_dsc(fields.dsc);
    record->set_flag(fields.flag);
    return record;
}

// These are function pointers, which carry no default arguments, so a line without values has to
// be written as pending({}).
constexpr auto pending = line<PosOrder>;
constexpr auto sent = line<PosDetail>;

template <class T>
Ref<T> withId(const Text &id)
{
    auto record = make<T>();
    record->set_id(id);
    return record;
}

// The statements read these ids from the session, so a test calls this before it builds any. The
// hotel id can be replaced to try values that are not numbers.
void logIn(const Text &hotelId = "9")
{
    UserManager::setToken("token");
    UserManager::setHotelGroup(withId<HotelGroup>("2"));
    UserManager::setHotel(withId<Hotel>(hotelId));
    UserManager::setWorkStation(withId<WorkStation>("12"));
}

TEST(BillLines, TotalsEachTermRoundedAndServiceOnlyOnceSent)
{
    // The amount is that of the whole line, not multiplied by its number. A sent line gives 30 + 3
    // - 5 = 28, a pending one leaves out the service: 30 - 5 = 25. Rounding comes before adding:
    // 1.005 becomes 1.01 and twice that is 2.02, while 0.335 becomes 0.34 and gives 0.68. An empty
    // amount counts as zero.
    const struct {
        OrderLines lines;
        const char *total;
        bool hasZeroAmount;
    } cases[] = {
        {{}, "0/0.0", false},
        {{pending({"1", "10.00"}), pending({"2.5", "51.25"})}, "61.25/3.5", false},
        {{sent({"1", "30", "3", "5"})}, "28.00/1", false},
        {{pending({"1", "30", "3", "5"})}, "25.00/1", false},
        {{pending({"0.335", "1.005"}), pending({"0.335", "1.005"})}, "2.02/0.68", false},
        {{sent({"2", "76"}), sent({"-2", "-76"})}, "0.00/0", false},
        {{sent({"1", "0.00"}), pending({"1", "8"})}, "8.00/2", true},
        {{pending({"1", ""})}, "0.00/1", true},
    };
    for (const auto &[lines, total, zero] : cases) {
        EXPECT_EQ(totalText(lines), total);
        EXPECT_EQ(hasZeroAmount(lines), zero) << total;
    }
}

TEST(BillLines, ListsSentThenPendingThenHeldAndSendsOnlyItsOwn)
{
    logIn();
    const auto served = sent({});
    // Workstation 12 is the one logged in, so of the two pending lines only the one with pcid 12
    // is its own.
    const auto mine = pending({}), theirs = pending({}), held = pending({}), heldLater = pending({});
    served->set_pcid("12");
    mine->set_pcid("12");
    theirs->set_pcid("13");
    const auto bill = make<PosMasterDto>();
    bill->set_list1(List<PosDetail>{served});
    bill->set_list2(List<PosOrder>{theirs, mine});
    LocalMenu::hold("P01", {held});
    LocalMenu::hold("P02", {pending({})});
    // A second hold for the same table adds to the first and does not replace it.
    LocalMenu::hold("P01", {heldLater});

    EXPECT_EQ(linesOfBill(bill, "P01"), (OrderLines{served, theirs, mine, held, heldLater}));
    // The sent line has pcid 12 too, but is left out because it is no longer pending. The other
    // number has no held lines to add.
    EXPECT_THAT(ownPendingLines(linesOfBill(bill, "P2103070001")), ElementsAre(mine));

    LocalMenu::release("P01");
    // Held lines are found without a bill as well, and releasing one table leaves those of the
    // other.
    EXPECT_TRUE(linesOfBill({}, "P01").isEmpty());
    EXPECT_EQ(linesOfBill({}, "P02").size(), 1);
}

TEST(OrderLine, MarksItsName)
{
    const struct {
        Text flag1, inumber;
        // An inumber of "0.0" is zero as a number, so it adds no mark, just like an empty or null
        // one.
        const char *title;
    } cases[] = {{{}, {}, "鱼"}, {"0000000000", "", "鱼"}, {"", "0.0", "鱼"}, {"0000100000", "1", "[赠]**鱼"}};
    for (const auto &[flag1, inumber, title] : cases) {
        const auto record = sent({});
        record->set_descript("鱼");
        record->set_flag1(flag1);
        record->set_inumber(inumber);
        EXPECT_EQ(OrderLine(record).title(), title);
    }
}

TEST(OrderLine, IsAGiftByItsFifthFlagWhateverTheLengthOfItsFlags)
{
    // Only the fifth character decides. Flags of fewer than five characters mean no gift, and
    // "1111011111" is none although every other flag is set.
    const std::pair<Text, bool> cases[] = {{Text(), false},      {"", false},          {"0000", false},
                                           {"00001", true},      {"00000", false},     {"000010", true},
                                           {"0000100000", true}, {"1111011111", false}};
    for (const auto &[flag1, isGift] : cases) {
        const auto pendingLine = pending({});
        const auto sentLine = sent({});
        pendingLine->set_flag1(flag1);
        sentLine->set_flag1(flag1);
        for (const OrderLine &line : {OrderLine(pendingLine), OrderLine(sentLine)}) {
            EXPECT_EQ(line.isGift(), isGift) << qPrintable(flag1.orEmpty());
            EXPECT_EQ(line.title().startsWith(u"[赠]"), isGift) << qPrintable(flag1.orEmpty());
        }
    }
}

TEST(BillHead, TellsABillNumberFromAMessage)
{
    // The number is what stands before the first comma, or the whole reply without one: "P01,x,y"
    // gives "P01". Text that is no bill number, such as "-1", gives null, so a refusal is not
    // taken for an opened table.
    const std::pair<Text, Text> cases[] = {
        {"P2103070001,", "P2103070001"}, {"P01,x,y", "P01"}, {"P01", "P01"}, {"失败", {}}, {"-1,已开台", {}}, {{}, {}}};
    for (const auto &[reply, number] : cases)
        EXPECT_EQ(billNumberOf(reply), number);
}

TEST(BillHead, NeverGivesABlankRefusal)
{
    const Text noReason = "开台未成功,服务器未说明原因";
    // A refusal is shown whole, including what stands before its comma. A reply of nothing but
    // white space counts as blank and gets the fixed reason.
    const std::pair<Text, Text> cases[] = {
        {"0,桌号 3 已开台", "0,桌号 3 已开台"}, {"失败", "失败"}, {"", noReason}, {" \n", noReason}, {{}, noReason}};
    for (const auto &[reply, refusal] : cases)
        EXPECT_EQ(openingRefusal(reply), refusal) << testing::PrintToString(reply);
}

TEST(HeadForm, WantsARequiredStatisticsCodeFirstAndThenAWholeNumberOfGuests)
{
    // Only plain digits pass: no sign, fraction, space or line break, and not the full-width "２",
    // which Unicode also counts as a digit. Zero guests are allowed.
    for (const char *guests : {"", "-2", "1.5", " 2", "2\n", "2a", "２"})
        EXPECT_EQ(HeadForm{guests}.refusal(false), "必须填入数字！") << guests;
    EXPECT_EQ(HeadForm{"0"}.refusal(false), Text());
    // Both fields are wrong here, and the missing statistics code is reported first.
    EXPECT_EQ(HeadForm{"x"}.refusal(true), "必须选择统计码！");
    EXPECT_EQ((HeadForm{"12", "", "A"}.refusal(true)), Text());
}

TEST(PerGuestCorrection, CorrectsOnlyTheKindsOfLineThatDifferInNumber)
{
    logIn();
    // The twelfth flag marks a line counted per guest. The cover line has it at 0 and qualifies by
    // its code CWF instead.
    const Text perGuest = "000000000001";
    const auto cover = sent({.number = "2", .flag = "000000000000"});
    cover->set_code("CWF");
    const auto set = pending({.number = "2", .flag = perGuest});
    const QString ofPending = ServerStatements::correctPendingLines("P100", "3");
    const QString ofSent = ServerStatements::correctSentLines("P100", "3");

    // Each list gets its statement only if it holds a per-guest line whose number differs from the
    // guests, with the pending list first. Numbers are compared by value, so "3.00" equals 3 and
    // "2.0" guests match a number of 2. Guests that are empty or no number give no statement at
    // all.
    const struct {
        Text guests;
        List<PosDetail> sent;
        List<PosOrder> pending;
        QStringList statements;
    } cases[] = {
        {"3", {cover}, {set}, {ofPending, ofSent}},
        {"3", {sent({.number = "1", .flag = perGuest})}, {pending({.number = "3.00", .flag = perGuest})}, {ofSent}},
        {"3", {sent({.number = "1"})}, {set}, {ofPending}},
        // Returns, written as rows below zero beside the lines that they take back.
        {"3", {sent({.number = "-1.00", .flag = perGuest})}, {pending({.number = "-2", .flag = perGuest})}, {}},
        {"2.0", {cover}, {set}, {}},
        {"", {cover}, {set}, {}},
        {"3 or 1=1", {cover}, {set}, {}},
    };
    for (const auto &[guests, sentLines, pendingLines, statements] : cases) {
        PosMasterDto bill;
        bill.set_posMaster(make<PosMaster>());
        bill.posMaster()->set_accnt("P100");
        bill.posMaster()->set_gsts(guests);
        bill.set_list1(sentLines);
        bill.set_list2(pendingLines);
        EXPECT_EQ(perGuestCorrections(bill), statements) << qPrintable(guests.orEmpty());
    }
}

TEST(ServerStatements, AreTheTextsThatTheServerIsMeantToRun)
{
    logIn();
    UserManager::setBizDate(QDateTime(QDate(2021, 3, 8), QTime(0, 0)));
    using enum ServerStatements::BillState;
    // Group 2 and hotel 9 come from the login helper and the day from the business date set above.
    // The comparison is exact, so even the doubled spaces matter.
    const QString billsOfTheDay =
        u"select p1.id,p1.accnt,p1.tableno,p1.gsts,p2.descript as exttableno from pos_master p1,pos_pccode_table p2"
        u" where p1.hotel_group_id = p2.hotel_group_id and p1.hotel_id = p2.hotel_id and p1.tableno = p2.code and "
        u" p1.hotel_group_id = 2 and p1.hotel_id = 9 and p1.biz_date = '2021-03-08' "_s;
    const std::pair<QString, QString> cases[] = {
        {ServerStatements::waiters(),
         u" select  code,CONCAT(code,'--',name) as descript from user where hotel_group_id = 2 and hotel_id = 9"
         u" and SUBSTRING(extra_flag,3,1) = 1 "_s},
        {ServerStatements::bills(Settled), billsOfTheDay + u" and p1.sta = 'O' "_s},
        {ServerStatements::bills(Unsettled), billsOfTheDay + u" and (p1.sta = 'I' or p1.sta = 'C') "_s},
        {ServerStatements::bills(Revoked), billsOfTheDay + u" and p1.sta = 'C' "_s},
        {ServerStatements::reservations(),
         u"select a.id,a.accnt,a.biz_date as bizDate,a.res_name as resName,a.phone, b.descript as pccode, CASE a.shift"
         u" WHEN '1' THEN '早班' WHEN '2' THEN '中班' WHEN '3' THEN '晚班' ELSE '夜班' END  AS shift , "
         u"a.tableno,a.gsts,a.sta,a.type1,a.market,a.source,a.name,a.cusinfo,a.cardinfo,a.saleinfo,a.info,"
         u"a.modify_user as modifyUser,a.modify_datetime as modifyDatetime  from pos_res a ,pos_pccode b where "
         u" a.hotel_group_id=b.hotel_group_id AND a.hotel_id=b.hotel_id AND a.pccode=b.code and a.hotel_group_id = 2"
         u" and a.hotel_id = 9 and biz_date = '2021-03-08' AND (a.sta = 'R' or a.sta = 'G' )  "_s},
    };
    for (const auto &[built, expected] : cases)
        EXPECT_EQ(built, expected);
}

TEST(ServerStatements, LetNoValueChangeTheStatement)
{
    logIn();
    // Each quote in the account is doubled, so the whole of it stays one text literal and adds no
    // condition. The number is trimmed from " 3 " to 3.
    EXPECT_EQ(ServerStatements::correctSentLines("P' or '1'='1", " 3 "),
              "update pos_detail set number = 3, amount = price * 3 where hotel_group_id = 2 and hotel_id = 9"
              " and accnt = 'P'' or ''1''=''1' and number >= 0 and (code = 'CWF' or substring(flag,12,1) = '1')");
    // Where a database reads a backslash as an escape, it would undo the doubling of the quote
    // after it, so such an account is refused with an error instead of being quoted.
    EXPECT_THROW(ServerStatements::correctPendingLines("P\\' or 1=1 -- ", "3"), Error);
    EXPECT_THROW(ServerStatements::correctPendingLines("P100", "3, price = 0"), Error);
    // Ids stand in the statement without quotes, so one that is not a number, is empty or is null
    // throws before any text is returned.
    for (const Text &hotelId : {Text("9 or 1=1"), Text(""), Text()}) {
        logIn(hotelId);
        EXPECT_THROW(ServerStatements::waiters(), Error);
    }
}

} // namespace
} // namespace zebo::test
