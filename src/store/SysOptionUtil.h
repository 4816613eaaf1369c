#pragma once

#include "remote/service/Operation.h"

namespace zebo {

class SysOption;

/// The hotel's system options, from the local table. A halted option answers too, unless a lookup says otherwise.
/// The forms that end in 2 ask for another hotel than the session's.
class SysOptionUtil {
public:
    SysOptionUtil() = delete;

    /// The option, or none.
    static Ref<SysOption> getSysOption(const Text &catalog, const Text &item);
    static Ref<SysOption> getSysOption2(const Text &catalog, const Text &item, const Text &hotelGroupId,
                                        const Text &hotelId);
    static OptionalList<SysOption> getSysOptionsByCatalog(const Text &catalog);

    /// The value; empty when there is no option or it has no value.
    static QString getSysOptionByCatalogItem(const Text &catalog, const Text &item);
    /// The value as it is; absent when there is no option.
    static Text getSysOptionByCatalogItem2(const Text &catalog, const Text &item, const Text &hotelGroupId,
                                           const Text &hotelId);
    /// The value as it is; empty when there is no option.
    static Text getSysOptionString(const Text &catalog, const Text &item);

    /// The trimmed value of an active option that has one, otherwise the default.
    static QString getStringSysOptionByCatalogAndItem(const Text &catalog, const Text &item,
                                                      const QString &defReturn = u"F"_s);
    /// The same as a whole number; a value that is no number is 0.
    static int getIntSysOptionByCatalogAndItem(const Text &catalog, const Text &item, int defReturn = 0);

    /// The colour of a banquet state, or absent. Once the hotel's colours were found, they stay for the run.
    static Text getCateringColor(const QString &sta);

    /// Answers before it returns while options are local (`RemoteConn::NEED_LOCAL_QUERY`); otherwise asks the server.
    static void findSysOptionByCatalogItem(const Text &catalog, const Text &item,
                                           const Callback<Ref<SysOption>> &success = {},
                                           const FaultCallback &fault = {});
    /// Always asks the server.
    static void findSysOptionByCatalogItem2(const Text &catalog, const Text &item, const Text &hotelGroupId,
                                            const Text &hotelId, const Callback<Ref<SysOption>> &success = {},
                                            const FaultCallback &fault = {});
};

} // namespace zebo
