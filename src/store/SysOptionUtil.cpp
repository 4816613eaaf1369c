/*
 * Looks options up by catalog and item in the local table, the single ones by way of
 * getSysOption2, and hands the asynchronous forms to the server when needed. The value lookups
 * differ in what they do with a missing, halted or blank option: some pass the raw value on, while
 * those with a default go through valueInForce first. Only the banquet colours are cached here.
 */
#include "store/SysOptionUtil.h"

#include "base/Decimal.h"
#include "base/StringUtils.h"
#include "record/entity/SysOption.h"
#include "remote/facade/SysOptionFacadeService.h"
#include "remote/service/RemoteConn.h"
#include "store/dao/HotelQuery.h"

namespace zebo {

namespace {

/// The trimmed value of an option that is active and has one.
Text valueInForce(const Ref<SysOption> &option)
{
    // setValue() reads the option's value here. Any halt mark other than "F", an absent one
    // included, counts as not in force, and the caller then falls back to its default.
    if (option && option->isHalt() == "F" && StringUtils::isNotEmpty(option->setValue()))
        return StringUtils::trim(option->setValue());
    return {};
}

} // namespace

Ref<SysOption> SysOptionUtil::getSysOption(const Text &catalog, const Text &item)
{
    return getSysOption2(catalog, item, UserManager::getHotelGroupId(), UserManager::getHotelId());
}

Ref<SysOption> SysOptionUtil::getSysOption2(const Text &catalog, const Text &item, const Text &hotelGroupId,
                                            const Text &hotelId)
{
    // The ids given here take the place of the session's hotel, which HotelQuery uses when it gets
    // none.
    return HotelQuery<SysOption>(hotelGroupId, hotelId).where("catalog=? and item=?", catalog, item).first();
}

OptionalList<SysOption> SysOptionUtil::getSysOptionsByCatalog(const Text &catalog)
{
    return HotelQuery<SysOption>().where("catalog=?", catalog).all();
}

QString SysOptionUtil::getSysOptionByCatalogItem(const Text &catalog, const Text &item)
{
    return getSysOptionString(catalog, item).orEmpty();
}

Text SysOptionUtil::getSysOptionByCatalogItem2(const Text &catalog, const Text &item, const Text &hotelGroupId,
                                               const Text &hotelId)
{
    const auto option = getSysOption2(catalog, item, hotelGroupId, hotelId);
    return option ? option->setValue() : Text();
}

Text SysOptionUtil::getSysOptionString(const Text &catalog, const Text &item)
{
    const auto option = getSysOption(catalog, item);
    // Only a missing option gives the empty text; an option whose own value is absent passes that
    // on, so callers still need orEmpty().
    return option ? option->setValue() : Text("");
}

QString SysOptionUtil::getStringSysOptionByCatalogAndItem(const Text &catalog, const Text &item,
                                                          const QString &defReturn)
{
    return valueInForce(getSysOption(catalog, item)).valueOr(defReturn);
}

int SysOptionUtil::getIntSysOptionByCatalogAndItem(const Text &catalog, const Text &item, int defReturn)
{
    const Text value = valueInForce(getSysOption(catalog, item));
    // With a default of 5, a missing or halted option gives 5 and " 12 " gives 12, but "abc" gives
    // 0, because the default replaces only an absent value.
    return value.isPresent() ? Decimal::fromText(value).toInt() : defReturn;
}

Text SysOptionUtil::getCateringColor(const QString &sta)
{
    static QHash<QString, Text> colors;
    // Filled on the first call that finds colours; as long as none are found, each call asks the
    // table again. Later changes to the option, or of the hotel, do not reach a filled map.
    if (colors.isEmpty()) {
        for (const QString &pair :
             getSysOptionByCatalogItem("sales", "catering_colors").split(u',', Qt::SkipEmptyParts)) {
            const QStringList parts = pair.split(u':');
            colors.insert(parts[0], parts.size() > 1 ? Text(parts[1]) : Text());
        }
    }
    return colors.value(sta);
}

void SysOptionUtil::findSysOptionByCatalogItem(const Text &catalog, const Text &item,
                                               const Callback<Ref<SysOption>> &success, const FaultCallback &fault)
{
    // In the local case success runs within this call, with none if the option is missing, and
    // fault is not used. Callers must not rely on code after the call running first.
    if (RemoteConn::NEED_LOCAL_QUERY)
        success(getSysOption(catalog, item));
    else
        SysOptionFacadeService::findSysOptionByCatalogItem1(catalog, item, success, fault);
}

void SysOptionUtil::findSysOptionByCatalogItem2(const Text &catalog, const Text &item, const Text &hotelGroupId,
                                                const Text &hotelId, const Callback<Ref<SysOption>> &success,
                                                const FaultCallback &fault)
{
    SysOptionFacadeService::findSysOptionByCatalogItem2(catalog, item, hotelGroupId, hotelId, success, fault);
}

} // namespace zebo
