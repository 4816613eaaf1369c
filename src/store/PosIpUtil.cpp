/*
 * Builds its lookups from private helpers that return an unfinished HotelQuery, to which the
 * public methods add conditions and an order before all() or first() runs it. Halted rows are left
 * out by active(), which the helpers call for the table they read; a query that starts without it
 * sees halted rows too. An empty list of codes means no restriction, so a method whose search
 * found no codes must stop before it passes that list on. Nothing is kept between calls, and the
 * business day is read anew for each outlet query.
 */
#include "store/PosIpUtil.h"

#include "base/Clock.h"
#include "base/StringUtils.h"
#include "record/dto/CondstDto.h"
#include "record/entity/CodeBase.h"
#include "record/entity/CodeTransaction.h"
#include "record/entity/ItemFlag.h"
#include "record/entity/PosCondst.h"
#include "record/entity/PosIp.h"
#include "record/entity/PosPccode.h"
#include "record/entity/PosPccodeNote.h"
#include "record/entity/PosPluAll.h"
#include "record/entity/PosSortAll.h"
#include "store/dao/HotelQuery.h"

namespace zebo {

using StringUtils::isEmpty;

namespace {

// In a query that joins tables, every column is named with its table. A bare name that a joined table gains later would
// make the statement fail as ambiguous or, in an order, silently sort by the other table's column.

constexpr auto Listed = "listOrder,code";
// Starts with the menu's code, so it fits only queries that join PosSortAll, as itemsOfOutlet
// does.
constexpr auto ByMenuAndCategory = "PosSortAll.pluCode,PosPluAll.sortCode,PosPluAll.listOrder,PosPluAll.code";
constexpr auto TransactionOrder = "listOrder,categoryCode,code";

// The conditions with "or" bring no brackets of their own, so the query has to treat each where()
// argument as a unit when it combines them.
constexpr auto IsMainItem = "PosPluAll.uidCode='' or PosPluAll.uidCode=PosPluAll.code or PosPluAll.uidCode is null";
// The menu names may never have come; joining CodeBase creates its table, so the outlet then has no named menus.
constexpr auto IsMenuName = "CodeBase.parentCode='pos_note' and CodeBase.code=PosPccodeNote.noteCode";

// "is not", because a row without the value is not hidden from tablets.
constexpr auto IsPadCategory = "codeType is not 'PAD-TY'";
constexpr auto IsPadEntry = "codeCategory is not 'PAD-TY'";
// The flag text holds one character per position, counted from 1. For position 3, "0010" yields
// '1' and the item is dropped; "00" yields an empty text and null stays null, and both pass
// because of "is not".
constexpr auto LacksFlag = "substr(PosPluAll.flag,?,1) is not '1'";

// Turns an empty code into the empty list, which whereIn takes as every category; a list with one
// empty text would ask for the code '' instead.
QStringList oneOrEvery(const Text &code)
{
    return isEmpty(code) ? QStringList() : QStringList{code.orEmpty()};
}

QStringList splitCodes(const Text &codes)
{
    // The empty text is caught first because split would make a list with one empty code of it,
    // which no longer stands for all. Parts are not trimmed, and "A,,B" keeps its empty middle
    // part.
    return isEmpty(codes) ? QStringList() : codes.orEmpty().split(u',');
}

/// A menu's expiry date is the midnight that begins its last business day, which it keeps to the last second.
constexpr milliseconds LastDayLength = 23h + 59min + 59s;

/// Keeps the menus whose dates hold for the session's business day. A menu without a date has no bound on that side.
template <class T>
HotelQuery<T> &offeredOnBusinessDay(HotelQuery<T> &query)
{
    // Instants, not days of the device's calendar: the server's dates are the midnights of the hotel's.
    const QDateTime day = UserManager::bizDate().isValid() ? UserManager::bizDate() : Clock::now();
    // The query must contain PosPccodeNote, as its own table or by a join. Example: a menu that
    // expires on 10 May 00:00 is compared on business day 10 May 00:00 with 9 May 00:00:01 and
    // stays; on 11 May 00:00 the bound is 10 May 00:00:01 and it drops out. The effective date
    // itself is already included.
    return query.where("PosPccodeNote.effectiveDate is null or PosPccodeNote.effectiveDate<=?", day)
        .where("PosPccodeNote.expiryDate is null or PosPccodeNote.expiryDate>?", day.addMSecs(-LastDayLength.count()));
}

HotelQuery<PosPccodeNote> menusOf(const Text &pcCode)
{
    HotelQuery<PosPccodeNote> menus;
    // The helper answers a reference to the local query; returning by value copies it out before
    // the local ends, so the return type must not become a reference.
    return offeredOnBusinessDay(menus.active().where("PosPccodeNote.pccode=?", pcCode));
}

// In a category row, pluCode holds the code of the menu it belongs to, not that of an item;
// itemsOfOutlet joins on the same pair.
HotelQuery<PosSortAll> categoriesOf(const QStringList &noteCodes)
{
    return HotelQuery<PosSortAll>().active().whereIn("pluCode", noteCodes);
}

HotelQuery<PosPluAll> itemsOf(const QStringList &sortCodes)
{
    return HotelQuery<PosPluAll>().active().whereIn("PosPluAll.sortCode", sortCodes);
}

HotelQuery<PosPluAll> itemsOfOutlet(const Text &pcCode)
{
    // No category is named here: the joins, from item to category to menu, do the narrowing. Only
    // the items were restricted by active().
    HotelQuery<PosPluAll> items = itemsOf({});
    return offeredOnBusinessDay(items.join<PosSortAll>("PosSortAll.code=PosPluAll.sortCode")
                                    .join<PosPccodeNote>("PosPccodeNote.noteCode=PosSortAll.pluCode")
                                    .where("PosPccodeNote.pccode=?", pcCode));
}

HotelQuery<PosPluAll> recommendedItems(bool pad, const QStringList &sortCodes)
{
    // Recommended asks for exactly '1', so an item without flags is not recommended, while the
    // tablet condition lets such an item pass.
    return itemsOf(sortCodes)
        .where("substr(flag,?,1)='1'", ItemFlag::Recommended)
        .whereIf(pad, LacksFlag, ItemFlag::NotOnTablet);
}

HotelQuery<PosConddtl> requirementsOf(const Text &condstCode)
{
    return HotelQuery<PosConddtl>().active().where("condstCode=?", condstCode);
}

List<CondstDto> withRequirements(const OptionalList<PosCondst> &groups, const char *order = nullptr)
{
    List<CondstDto> result;
    for (const Ref<PosCondst> &group : orEmpty(groups)) {
        // Runs one query per group. Since all() answers none instead of an empty list, this test
        // also drops the groups without requirements. A null order keeps the server's order.
        if (auto requirements = requirementsOf(group->code()).all(order)) {
            const Ref<CondstDto> &dto = result.emplace_back(make<CondstDto>());
            dto->set_type(group->descript());
            dto->set_list(std::move(requirements));
        }
    }
    return result;
}

HotelQuery<CodeBase> codeList(const Text &parentCode)
{
    return HotelQuery<CodeBase>().active().where("parentCode=?", parentCode);
}

HotelQuery<CodeTransaction> paymentCodes()
{
    // The arrange code is compared as text: "91" and "98" come after "9" and pass, "9" itself and
    // "10" do not.
    return HotelQuery<CodeTransaction>().active().where("arrangeCode>'9' and appScope like '%P%'");
}

} // namespace

OptionalList<PosSortAll> PosIpUtil::getPosSortAllByPccode(const Text &pcCode)
{
    if (isEmpty(pcCode))
        return categoriesOf({}).all(Listed);
    // The inner join drops menus without a name and lends its columns to the order, so menus
    // follow the order of the name list.
    const auto menus = menusOf(pcCode).join<CodeBase>(IsMenuName).all("CodeBase.listOrder,CodeBase.code");
    if (!menus)
        return {};
    List<PosSortAll> categories;
    // One query per menu keeps the categories grouped. With orders 1 and 5 in the first menu and 2
    // in the second, the result runs 1, 5, 2; a single query over both menus would give 1, 2, 5.
    for (const Ref<PosPccodeNote> &menu : *menus)
        categories += orEmpty(categoriesOf({menu->noteCode().orEmpty()}).all(Listed));
    return categories;
}

OptionalList<PosSortAll> PosIpUtil::getPosSortAllByPccodePad(const Text &pcCode)
{
    QStringList noteCodes;
    if (!isEmpty(pcCode)) {
        for (const Ref<PosPccodeNote> &menu : orEmpty(menusOf(pcCode).all()))
            noteCodes.append(menu->noteCode().orEmpty());
        // Without this return, an outlet that offers no menu would pass an empty list and get the
        // categories of the whole hotel.
        if (noteCodes.isEmpty())
            return {};
    }
    return categoriesOf(noteCodes).where(IsPadCategory).all(Listed);
}

OptionalList<PosSortAll> PosIpUtil::getPosSortAllByPccodeNote(const Text &noteCodes)
{
    return categoriesOf(splitCodes(noteCodes)).all(Listed);
}

OptionalList<PosSortAll> PosIpUtil::getPosSortAllByPccodeNotePad(const Text &noteCodes)
{
    return categoriesOf(splitCodes(noteCodes)).where(IsPadCategory).all(Listed);
}

OptionalList<PosSortAll> PosIpUtil::getPosSortAll()
{
    return categoriesOf({}).all();
}

OptionalList<CodeBase> PosIpUtil::getPosNotesByPccode(const Text &pcCode)
{
    // The columns are renamed so that menu rows can be read as CodeBase records, of which only
    // these two fields are selected. The left join keeps menus that have no name.
    return menusOf(pcCode)
        .select("PosPccodeNote.noteCode as code,CodeBase.descript")
        .join<CodeBase>(IsMenuName, "LEFT JOIN")
        .all<CodeBase>("CodeBase.listOrder");
}

OptionalList<PosPluAll> PosIpUtil::getPosPluAllByCodeInit(const QStringList &sortCodes)
{
    return itemsOf(sortCodes).where(IsMainItem).all("sortCode,listOrder,code");
}

OptionalList<PosPluAll> PosIpUtil::getPosPluAllByCode(const Text &sortCode)
{
    return itemsOf(oneOrEvery(sortCode))
        .where(IsMainItem)
        .where("substr(flag,?,1)='0'", ItemFlag::Unlisted)
        .all(Listed);
}

OptionalList<PosPluAll> PosIpUtil::getPosPluAllByCodePad(const Text &sortCode)
{
    return itemsOf(oneOrEvery(sortCode)).where(LacksFlag, ItemFlag::NotOnTablet).all(Listed);
}

OptionalList<PosPluAll> PosIpUtil::getPosPluAllByCodeInitPad(const QStringList &sortCodes, const Text &pcCode)
{
    // The outlet counts only when no category is given; otherwise pcCode is ignored. The joined
    // query needs the order with table names, the plain one does not.
    if (sortCodes.isEmpty())
        return itemsOfOutlet(pcCode).where(LacksFlag, ItemFlag::NotOnTablet).all(ByMenuAndCategory);
    return itemsOf(sortCodes).where(LacksFlag, ItemFlag::NotOnTablet).all(Listed);
}

OptionalList<PosPluAll> PosIpUtil::getPosPluAllByCodeRealitionPccode(const Text &pcCode)
{
    return itemsOfOutlet(pcCode).where(IsMainItem).all(ByMenuAndCategory);
}

OptionalList<PosPluAll> PosIpUtil::getPosPluAllRecommend(bool pad)
{
    return recommendedItems(pad, {}).all(Listed);
}

OptionalList<PosPluAll> PosIpUtil::getPosPluAllRecommendBySort(bool pad, const QStringList &sortCodes)
{
    return recommendedItems(pad, sortCodes).where(IsMainItem).all(Listed);
}

OptionalList<PosPluAll> PosIpUtil::getPosPluAllManyPriceInfoByAccnt(const Text &uidCode)
{
    // A main item whose uidCode is its own code answers here as well, next to its variants.
    return HotelQuery<PosPluAll>().where("uidCode=?", uidCode).all(Listed);
}

OptionalList<PosPluAll> PosIpUtil::getPpluConddtls(const Text &code)
{
    return HotelQuery<PosPluAll>().where("code=?", code).all();
}

OptionalList<PosCondst> PosIpUtil::getCondst1()
{
    return HotelQuery<PosCondst>().active().all();
}

OptionalList<PosConddtl> PosIpUtil::getCondst2(const Text &condstCode)
{
    return requirementsOf(condstCode).all();
}

OptionalList<PosConddtl> PosIpUtil::getCondst3()
{
    return HotelQuery<PosConddtl>().active().all();
}

List<CondstDto> PosIpUtil::getCondstDto()
{
    return withRequirements(getCondst1());
}

List<CondstDto> PosIpUtil::getCondstRealitonSortCodeDto(int serviceType, const Text & /*pluCode*/, const Text &sortCode)
{
    if (serviceType != 1)
        return withRequirements(getCondst1(), Listed);
    // A group without category codes suits every category. Otherwise the code may occur anywhere
    // in the group's text: "A1,B2" suits "B2".
    constexpr auto SuitsCategory = "sortCode='' or sortCode is null or instr(sortCode,?)>0";
    return withRequirements(HotelQuery<PosCondst>().active().where(SuitsCategory, sortCode).all(Listed), Listed);
}

OptionalList<CodeBase> PosIpUtil::getPosRemarks()
{
    return codeList("pos_remark").all(Listed);
}

OptionalList<CodeBase> PosIpUtil::getCodeBaseByParentCode(const Text &parentCode)
{
    return codeList(parentCode).all();
}

OptionalList<CodeBase> PosIpUtil::getCodeBaseByParentCodePad(const Text &parentCode)
{
    return codeList(parentCode).where(IsPadEntry).all();
}

OptionalList<CodeTransaction> PosIpUtil::getCodeTranSaction()
{
    return paymentCodes().all(TransactionOrder);
}

OptionalList<CodeTransaction> PosIpUtil::getCodeTranSactionByCode(const Text &code)
{
    // Narrows the payment codes, so a code outside that selection answers none even if it exists.
    return paymentCodes().where("code=?", code).all(TransactionOrder);
}

OptionalList<CodeTransaction> PosIpUtil::getCodeTranSactionByCatPosting(const Text &catPosting)
{
    return paymentCodes().where("catPosting=?", catPosting).all(TransactionOrder);
}

OptionalList<PosIp> PosIpUtil::getPosIp()
{
    return HotelQuery<PosIp>().all();
}

Ref<PosIp> PosIpUtil::getPosIpByCode(const Text &code)
{
    // Without active(), a halted station is found too.
    return HotelQuery<PosIp>().where("code=?", code).first();
}

OptionalList<PosPccode> PosIpUtil::getPosPccodeInfoByAccnt(const Text &pcCode)
{
    return HotelQuery<PosPccode>().where("code=?", pcCode).all(Listed);
}

} // namespace zebo
