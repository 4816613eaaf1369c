#pragma once

#include "remote/service/Operation.h"

namespace zebo {

class PosIp;

/// Saving, changing and deleting records of the code tables, and the addresses of interface servers.
class PosCodeFacade {
    FACADE(PosCodeFacade, "posCodeFacade");

    /// Saves a changed record, such as a bill head.
    OPERATION(updateCode, amf::Value(Ref<Record> object));

    // Offered by the server; no screen calls them.
    OPERATION(getPosSortAll, amf::Value());
    OPERATION(saveCode, amf::Value(amf::Value object));
    OPERATION(saveCodeGroup, amf::Value(amf::Value object, Text hotels));
    OPERATION(updateCodeGroup, amf::Value(amf::Value object));
    OPERATION(deleteCode, amf::Value(amf::Value object));
    OPERATION(updateCodeSta, amf::Value(amf::Value object));
    OPERATION(saveCodeCollection, amf::Value(amf::Value object));
    OPERATION(updatePosip, amf::Value(Ref<PosIp> posIp));
    OPERATION(getPosIpAll, amf::Value(Ref<PosIp> posIp));
    OPERATION(getPosIpByCode, amf::Value(Text code));
    OPERATION(updateNewHotelInit, amf::Value(Text hotelGroupID, Text hotelid, Text type));
    OPERATION(getPosIpByPosIp, amf::Value(Ref<PosIp> posIp));
};

} // namespace zebo
