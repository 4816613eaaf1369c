#pragma once

#include "remote/service/Operation.h"

namespace zebo {

class SysOption;

/// System options and the business date, asked of the server. The screens read options from the local table instead.
class SysOptionFacadeService {
    FACADE(SysOptionFacadeService, "sysOptionFacadeService");

    OPERATION(getBizDate, amf::Value());
    OPERATION(findBizDate, amf::Value());
    OPERATION(findHotelBizDate, amf::Value(Text hotelGroupId, Text hotelId));
    OPERATION(currentDate, amf::Value());
    OPERATION(findSysOptionByCatalogItem, Ref<SysOption>(Text catalog, Text item));
    OPERATION(findSysOptionByCatalogItem1, Ref<SysOption>(Text catalog, Text item),
              WireName{"findSysOptionByCatalogItem"});
    OPERATION(getMaxTabpages, Ref<SysOption>(Text catalog, Text item), WireName{"findSysOptionByCatalogItem"});
    OPERATION(findSysOptionByCatalogItem2, Ref<SysOption>(Text catalog, Text item, Text hotelGroupId, Text hotelId),
              WireName{"findSysOptionByCatalogItem1"});
    OPERATION(findSysOptionListByCatalog, amf::Value(Text catalog));
    OPERATION(findInterfaceActionInfo, amf::Value());
    OPERATION(listProfileDeleteCondition, amf::Value(Text hotelGroupId, Text hotelId, Text catalog));
    OPERATION(updateByItem, amf::Value(Text item, Text value));
    OPERATION(updateSysOption, amf::Value(Text catalog, Text item, Text setValue));
    OPERATION(updateByItemGroup, amf::Value(Text hotelGroupId, Text hotelId, Ref<SysOption> sysOption));
};

} // namespace zebo
