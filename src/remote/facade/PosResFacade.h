#pragma once

#include "remote/service/Operation.h"

namespace zebo {

class PosMaster;
class PosPay;
class PosRes;
class PosStation;

/// The table map, the day's lists of bills and reservations, and the shift report.
class PosResFacade {
    FACADE(PosResFacade, "posResFacade");

    /// The tables of an outlet, one positional row each. The date is written "YYYY-MM-DD".
    OPERATION(getTableMap,
              Rows(Text hotelGroupId, Text hotelId, Text bizDate, Text shift, Text pccode, Text status, Text type,
                   Text flag),
              OnlyReads);
    /// Runs a SELECT of reservations; the rows are keyed by its column names.
    OPERATION(getResList, amf::Values(Text sql), OnlyReads);
    /// Runs a SELECT of bill heads; the rows are keyed by its column names.
    OPERATION(getMasterList, amf::Values(Text sql), OnlyReads);
    /// The shift report: each row has its code at position 0, a count at 2 and an amount at 3.
    OPERATION(getShiftCloseList,
              Rows(Text hotelGroupId, Text hotelId, Text pccode, Text empid, Text shift, Text biz_date, Text reportNo),
              OnlyReads);

    // Offered by the server; no screen calls them.
    OPERATION(saveAccess, amf::Value(Text tnum, Text pcode, Text punit));
    OPERATION(getAccessList, amf::Value());
    OPERATION(savePosStation, amf::Value(Ref<PosStation> posStation));
    OPERATION(getResPayList, amf::Value(Ref<PosPay> posPay));
    OPERATION(updateMasterChooseRes, amf::Value(Ref<PosRes> posRes, Ref<PosMaster> posMaster));
    OPERATION(getResPayRemoteList, amf::Value(Ref<PosPay> posPay));
    OPERATION(getPosPayByLikeFoliono, amf::Value(Text foliono, Text filterSql));
};

} // namespace zebo
