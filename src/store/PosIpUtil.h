#pragma once

#include "record/Wire.h"

namespace zebo {

class CodeBase;
class CodeTransaction;
class CondstDto;
class PosConddtl;
class PosCondst;
class PosIp;
class PosPccode;
class PosPluAll;
class PosSortAll;

/// The local queries: menus, cooking requirements and code lists of the session's hotel.
///
/// An outlet (pccode) offers menus (notes), a menu holds categories (sorts), a category holds items (plus). An item
/// whose `uidCode` names another item is a price variant; every other is a main item. Where a query goes by the
/// outlet, it takes only the menus that are offered on the session's business day: from their `effectiveDate` to the
/// end of the day that their `expiryDate` begins.
///
/// Unless a query says otherwise it takes active rows only, answers none instead of an empty list, and keeps the
/// server's order. "Listed" is the order by `listOrder`, then `code`. The records are the caller's own. A "Pad" query
/// leaves out what the hotel hides from tablets.
class PosIpUtil {
public:
    PosIpUtil() = delete;

    // Menus and categories

    /// The categories of the outlet's named menus, menu by menu; those of the whole hotel for an empty code.
    /// None when the outlet has no named menu, but an empty list when its menus have no categories.
    static OptionalList<PosSortAll> getPosSortAllByPccode(const Text &pcCode);
    /// The categories of all the outlet's menus, named or not, listed; those of the whole hotel for an empty code.
    static OptionalList<PosSortAll> getPosSortAllByPccodePad(const Text &pcCode);
    /// The categories of the menus whose codes are joined by ",", listed; all categories for an empty text.
    static OptionalList<PosSortAll> getPosSortAllByPccodeNote(const Text &noteCodes);
    static OptionalList<PosSortAll> getPosSortAllByPccodeNotePad(const Text &noteCodes);
    static OptionalList<PosSortAll> getPosSortAll();
    /// The outlet's menus as `code` and `descript`, which is absent for a menu without a name.
    static OptionalList<CodeBase> getPosNotesByPccode(const Text &pcCode);

    // Items. An empty category code, or an empty list of them, stands for every category.

    /// The main items of the categories, category by category, each listed.
    static OptionalList<PosPluAll> getPosPluAllByCodeInit(const QStringList &sortCodes);
    /// The main items that are flagged to show under their category, listed.
    static OptionalList<PosPluAll> getPosPluAllByCode(const Text &sortCode);
    /// The items of the category with their variants, listed.
    static OptionalList<PosPluAll> getPosPluAllByCodePad(const Text &sortCode);
    /// The items of the categories with their variants, listed; without categories, those of the outlet.
    static OptionalList<PosPluAll> getPosPluAllByCodeInitPad(const QStringList &sortCodes, const Text &pcCode);
    /// The main items of the outlet, by menu and category. Halted menus and categories count too.
    static OptionalList<PosPluAll> getPosPluAllByCodeRealitionPccode(const Text &pcCode);
    /// The recommended items with their variants, listed.
    static OptionalList<PosPluAll> getPosPluAllRecommend(bool pad);
    /// The recommended main items of the categories, listed.
    static OptionalList<PosPluAll> getPosPluAllRecommendBySort(bool pad, const QStringList &sortCodes);
    /// The price variants of a dish, listed, halted ones too.
    static OptionalList<PosPluAll> getPosPluAllManyPriceInfoByAccnt(const Text &uidCode);
    /// The items of that code, halted ones too: a line's item, whose `condgp1` holds its own cooking methods.
    static OptionalList<PosPluAll> getPpluConddtls(const Text &code);

    // Cooking requirements

    /// The groups.
    static OptionalList<PosCondst> getCondst1();
    /// The requirements of one group.
    static OptionalList<PosConddtl> getCondst2(const Text &condstCode);
    /// The requirements of all groups.
    static OptionalList<PosConddtl> getCondst3();
    /// Each group that has requirements, with them.
    static List<CondstDto> getCondstDto();
    /// The same with the requirements listed. Service type 1 takes only the groups that suit the category, listed.
    static List<CondstDto> getCondstRealitonSortCodeDto(int serviceType, const Text &pluCode, const Text &sortCode);

    // Code lists

    /// The ready-made remarks for a whole order, listed.
    static OptionalList<CodeBase> getPosRemarks();
    /// The entries of a named list, such as "pos_return_reason".
    static OptionalList<CodeBase> getCodeBaseByParentCode(const Text &parentCode);
    static OptionalList<CodeBase> getCodeBaseByParentCodePad(const Text &parentCode);

    /// The payment codes that a restaurant may use, by `listOrder`, `categoryCode` and `code`.
    static OptionalList<CodeTransaction> getCodeTranSaction();
    static OptionalList<CodeTransaction> getCodeTranSactionByCode(const Text &code);
    static OptionalList<CodeTransaction> getCodeTranSactionByCatPosting(const Text &catPosting);

    static OptionalList<PosIp> getPosIp();
    static Ref<PosIp> getPosIpByCode(const Text &code);
    /// The outlets of that code. No download fills their table.
    static OptionalList<PosPccode> getPosPccodeInfoByAccnt(const Text &pcCode);
};

} // namespace zebo
