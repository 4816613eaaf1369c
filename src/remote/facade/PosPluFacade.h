#pragma once

#include "remote/service/Operation.h"

namespace zebo {

class POSInterfaceScanDto;
class PosCheckOutInfoDto;
class PosDetail;
class PosHotelTransfer;
class PosMaster;
class PosOrder;
class PosPluAll;

/// The lines of a bill ("plu" is a menu item): saving, sending, changing and returning them.
///
/// An operation on one line names it by `type`, "1" for a pending line and "0" for a sent one, and by its `id`.
class PosPluFacade {
    FACADE(PosPluFacade, "posPluFacade");

    /// Stores picked lines as pending lines of a bill.
    OPERATION(saveCachePosOrder, amf::Value(Text accnt, Text tableNo, List<PosOrder> arr));
    /// Sends the pending lines that this work station saved, with the whole-order remark.
    OPERATION(updateOrderToDetail, amf::Value(Ref<PosMaster> posMaster, Text tableNo, Text info));
    /// Sets the quantity of a line.
    OPERATION(updateCahngeNum,
              amf::Value(Ref<PosMaster> posMaster, Text tableNo, Text type, Text id, Text flag1, Text num));
    /// Sets the unit price of a line.
    OPERATION(updateCahngePrice, amf::Value(Ref<PosMaster> posMaster, Text tableNo, Text type, Text id, Text price));
    /// Sets the name, quantity and price of an open item.
    OPERATION(updateCahngeDescriptOr, amf::Value(Ref<PosMaster> posMaster, Text tableNo, Text type, Text id,
                                                 Text descript, Text num, Text price, Text unit));
    /// Deletes a pending line (no `info`, `number` "0"), or returns `number` of a line for the reason code `info`.
    OPERATION(updateCanclePlu,
              amf::Value(Ref<PosMaster> posMaster, Text tableNo, Text type, Text id, Text info, Text number));
    /// Returns a sent line in the varnel context, given as a copy with a negative quantity.
    OPERATION(updateCanclePluSimphony, amf::Value(Ref<PosMaster> posMaster, Text tableNo, Ref<PosDetail> posDetail));
    /// Replaces the cooking requirements and the note of a line.
    OPERATION(updatePluCook, amf::Value(Ref<PosMaster> posMaster, Text tableNo, Text type, Text id, Text codes,
                                        Text cook, Text remark));
    /// An object with the fields that the print of a bill needs.
    OPERATION(getPosBillDtoByAccnt, amf::Value(Text accnt, Text tableNo), OnlyReads);

    // Offered by the server; no screen calls them.
    OPERATION(wechatPluAllCacheRebuildMsg,
              amf::Value(Text hotelGroupId, Text hotelId, Text hotelGroupCode, Text hotelCode, Text workStationCode),
              WireName{"wchatPluAllSync"});
    OPERATION(getTpPluAllTreeDto, amf::Value());
    OPERATION(updateParamGroup, amf::Value(amf::Value object));
    OPERATION(savePosOrder, amf::Value(Ref<PosMaster> posMaster, Text tableNo, Ref<PosPluAll> posPluAll));
    OPERATION(savePosOrderBatch, amf::Value(Ref<PosMaster> posMaster, Text tableNo, amf::Values plucode));
    OPERATION(savePosOrderNew,
              amf::Value(Ref<PosMaster> posMaster, Text tableNo, Ref<PosPluAll> posPluAll, Text dishNum));
    OPERATION(deletePosOrder, amf::Value(Ref<PosMaster> posMaster, Text tableNo));
    OPERATION(updateDealNum, amf::Value(Ref<PosMaster> posMaster, Text tableNo, Text type, Text id, Text dealType));
    OPERATION(updateDealNumBatch,
              amf::Value(Ref<PosMaster> posMaster, Text tableNo, Text type, amf::Values id, Text dealType));
    OPERATION(updateChangeNumBatch, amf::Value(Ref<PosMaster> posMaster, Text tableNo, amf::Values id, Text num));
    OPERATION(updateZhuanSetail, amf::Value(Ref<PosMaster> posMaster, Text tableNo, Text type, Text id, Text num,
                                            Text zaccnt, Text ztable));
    OPERATION(updateZhuanSetailBatch, amf::Value(Ref<PosMaster> posMaster, Text tableNo, Text type, amf::Values id,
                                                 amf::Values num, Text zaccnt, Text ztable));
    OPERATION(updateCahngeDescript,
              amf::Value(Ref<PosMaster> posMaster, Text tableNo, Text type, Text id, Text descript));
    OPERATION(updateCanclePluBatch,
              amf::Value(Ref<PosMaster> posMaster, Text tableNo, Text type, amf::Values ids, Text info, Text number));
    OPERATION(updateFreePlu,
              amf::Value(Ref<PosMaster> posMaster, Text tableNo, Text type, double id, Text info, Text number));
    OPERATION(updateCancleFreePlu, amf::Value(Ref<PosMaster> posMaster, Text tableNo, Text type, Text id, Text info));
    OPERATION(updateDecPlu, amf::Value(Ref<PosMaster> posMaster, Text tableNo, Text type, Text id, Text reason,
                                       Text amount5, Text dec));
    OPERATION(updateDecPluArray, amf::Value(Ref<PosMaster> posMaster, Text tableNo, Text type, amf::Values id,
                                            Text reason, Text amount5, Text dec));
    OPERATION(updateDecPluBatch, amf::Value(Ref<PosMaster> posMaster, Text tableNo, Text type, amf::Values ids,
                                            Text reason, Text amount5, Text dec));
    OPERATION(updateDecPluBatch2,
              amf::Value(Ref<PosMaster> posMaster, Text tableNo, Text type, amf::Values posDetailArray, Text reason));
    OPERATION(updateCheckOut,
              amf::Value(Text coi, Ref<PosMaster> posMaster, Text tableNo, Text accnts, Text taCode, Text pay,
                         Text reason, Text reasonDesc, Text cardno, Text remark, Text balance),
              Secret<8>);
    OPERATION(updateCheckOutWostelTicket,
              amf::Value(Text ticketsn, Text coi, Ref<PosMaster> posMaster, Text tableNo, Text accnts, Text taCode,
                         Text pay, Text reason, Text reasonDesc, Text cardno, Text remark, Text balance),
              Secret<9>);
    OPERATION(updateCheckOutHotelTransfer,
              amf::Value(Ref<PosHotelTransfer> obj, Text coi, Ref<PosMaster> posMaster, Text tableNo, Text accnts,
                         Text taCode, Text pay, Text reason, Text reasonDesc, Text cardno, Text remark, Text balance),
              Secret<9>);
    OPERATION(updateCancleAccount, amf::Value(Text id));
    OPERATION(getStdList, amf::Value(Text accnt, Text tableNo, Text type, Text id));
    OPERATION(updateIn, amf::Value(Text accnt, Text tableNo, Text type, Text ids, Text mainId));
    OPERATION(updateOut, amf::Value(Text accnt, Text tableNo, Text type, Text ids, Text mainId));
    OPERATION(getPluAllPhotoZip, amf::Value());
    OPERATION(updateKitchenInputDishcard, amf::Value(Text accnt, Text id, Text type));
    OPERATION(updateKitchenInputDishcardBatch, amf::Value(Text accnt, amf::Values ids, Text type));
    OPERATION(updateScanSat, amf::Value(Ref<POSInterfaceScanDto> obj));
    OPERATION(updateRevokePlu, amf::Value(Text accnt, Text id, Text info));
    OPERATION(updateRevokePluBatch, amf::Value(Text accnt, Text ids, Text info));
    OPERATION(updateInputDishcardReplay,
              amf::Value(Text accnt, Text tableno, Text id, Text type, Text changed, Text kitmsg));
    OPERATION(updatePluCookPrice, amf::Value(Ref<PosMaster> posMaster, Text tableNo, Text type, Text id, Text codes,
                                             Text cook, Text remark, amf::Values cookList));
    OPERATION(updatePluCookPriceBatch,
              amf::Value(Ref<PosMaster> posMaster, Text tableNo, Text type, amf::Values id, Text codes, Text cook,
                         Text remark, amf::Values cookList, bool addFlag));
    OPERATION(updateCheckOutForVipTreat,
              amf::Value(Text coi, Ref<PosMaster> posMaster, Text tableNo, Text accnts, QList<amf::Value> checkOutArr));
    OPERATION(createQrCode, amf::Value(Ref<PosMaster> posMaster, Text money, Text scanChannel, Text type));
    OPERATION(updateCheckOutForBrenicCouPon, amf::Value(Text coi, Ref<PosMaster> posMaster, Text tableNo, Text accnts,
                                                        Ref<PosCheckOutInfoDto> posCheckOutInfo));
    OPERATION(updateCheckOutWithDto, amf::Value(Text coi, Ref<PosMaster> posMaster, Text tableNo, Text accnts,
                                                Ref<PosCheckOutInfoDto> posCheckOutInfo));
};

} // namespace zebo
