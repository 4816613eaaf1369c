#pragma once

#include "remote/service/Operation.h"

namespace zebo {

class PosAccount;
class PosCheckOutInfoDto;
class PosHotelTransfer;
class PosMaster;
class PosMasterDto;
class PosReceiptListDto;
class PosRes;
class VelmarInvoiceInfo;

/// Bill heads: opening, reading and settling bills, and refunding their payments.
class PosMasterFacade {
    FACADE(PosMasterFacade, "posMasterFacade");

    /// Opens a bill for a new head. Answers the bill number before a ",", or a message for the waiter.
    OPERATION(savePosMaster, Text(Ref<PosMaster> posMaster, Text pcid));
    /// Turns a reservation into an open bill. Answers as `savePosMaster` does.
    OPERATION(updateResNewMaster, Text(Ref<PosRes> posRes, Ref<PosMaster> posMaster, Text pcid));
    /// A bill with its sent lines, pending lines and payments, or none.
    OPERATION(getPosMasterDtoByAccnt, Ref<PosMasterDto>(Text accnt, Text tableNo, Text sta), OnlyReads);
    /// The head of a bill alone.
    OPERATION(getPosMaterByAccnt, Ref<PosMaster>(Text accnt), OnlyReads);
    /// Has the server work a bill out afresh before it is read.
    OPERATION(updateGetPosMasterDtoForCo, amf::Value(Text accnt, Text tableNo, QDateTime bizDate));
    /// The in-house guests that match a search text, as keyed rows.
    OPERATION(getFoFkList, amf::Values(Text key, Text rsvClass), OnlyReads);
    /// Updates the head around a print of the bill.
    OPERATION(updatePosMasterByAccnt, amf::Value(Text accnt));
    /// The heads that match the given one, as they stand now.
    OPERATION(listPosMaster, List<PosMaster>(Ref<PosMaster> posMaster), OnlyReads);
    /// Posts a bill to a guest's room. Exactly "0" means settled; any other text is a message for the waiter.
    OPERATION(simphonyCheckOutByRoom, Text(Ref<PosMaster> posMaster, Ref<PosCheckOutInfoDto> baseCheckOut,
                                           Text pmsHotelId, Text guestName, Text guestNum, Text roomNum));
    /// Settles a bill with a scanned payment code. Any reply means settled.
    OPERATION(SimphonyupdateCheckOut, amf::Value(Ref<PosMaster> posMaster, Ref<PosCheckOutInfoDto> baseCheckOut));
    /// The bills of a table with their payments.
    OPERATION(getSimphonyMasterPayInfo, List<PosMasterDto>(Text tableno), OnlyReads);
    /// Refunds an amount, written with two decimals, of a scanned payment.
    OPERATION(updateSimphonyCancelPayAccount, amf::Value(Text amount, Ref<PosAccount> posAccount));

    // Offered by the server; no screen calls them.
    OPERATION(countPosWechatMaster, amf::Value(Text hotelId, Text hotelGroupId, Text workStationCode), NoBusyMask);
    OPERATION(getWeChatMasterList, amf::Value(Text hotelId, Text hotelGroupId, Text workStationCode), NoBusyMask);
    OPERATION(doUpdatePosWechatMasterFlag, amf::Value(Text hotelId, Text hotelGroupId, Text accnt, Text stateFlag));
    OPERATION(getPosLinkDtot, amf::Value(Text accnt, Text tableNo, QDateTime bizDate));
    OPERATION(getCardYearSaleInfo, amf::Value(Text cardId, Text year));
    OPERATION(updateTableNoByAccnt, amf::Value(Text bizDate, Text accnt, Text shift, Text oldTableNo, Text newTableNo));
    OPERATION(updateMasterPcrec, amf::Value(Text oldAccnt, Text newAccnt, Text flag));
    OPERATION(updateCheckoutRevoke, amf::Value(Text bizDate, Text billno, Text shift, Text flag, Text user));
    OPERATION(updateMasterCancelWarning, amf::Value(Text accnt), WireName{"updateCancelWarning"});
    OPERATION(getFoList, amf::Value(Text key, Text rsvClass));
    OPERATION(getFoListHotelTransfer, amf::Value(Ref<PosHotelTransfer> obj, Text key, Text rsvClass));
    OPERATION(getArList, amf::Value(Text key));
    OPERATION(getArListHotelTransfer, amf::Value(Ref<PosHotelTransfer> obj, Text key));
    OPERATION(getArGuestList, amf::Value(Text arId, Text relationCode));
    OPERATION(getCardList, amf::Value(Text key));
    OPERATION(getPosDetailModeView, amf::Value(Text biz_date, Text accnts, Text flag));
    OPERATION(updatePosDec, amf::Value(Text accnts, Text dec, Text reason, Text mode));
    OPERATION(updateMasterMergerTable,
              amf::Value(Text oldAccnt, Text newAccnt, Text oldTableno, Text newTableno, Text flag));
    OPERATION(getGuestList, amf::Value(Text key));
    OPERATION(getCompanyList, amf::Value(Text key));
    OPERATION(getPosAccntSyncList, amf::Value());
    OPERATION(updatePosMode, amf::Value(Text accnts, Text mode));
    OPERATION(updatePosSuspend, amf::Value(Text accnt, Text shift, Text user));
    OPERATION(updateUserPassword, amf::Value(Text userId, Text oldPwd, Text pwd), Secret<1, 2>);
    OPERATION(updatePosAuditProcessCkeck, amf::Value(Text biz_date));
    OPERATION(getTableMapTakeAway, amf::Value(Text hotelGroupId, Text hotelId, Text bizDate, Text shift, Text pccode,
                                              Text status, Text type, Text flag));
    OPERATION(saveSplitPosMasterDto,
              amf::Value(Text type, Text accnt, Text tableNo, QList<amf::Value> splitPosMasterDto));
    OPERATION(updatePosAuditBeginCheck, amf::Value(Text hotelGroupId, Text hotelId, Text bizDate));
    OPERATION(getPosHotelTransfer, amf::Value());
    OPERATION(updatePosAccntSyncByPosMasterChanged, amf::Value(Text hotelGroupId, Text hotelId, Text accnt));
    OPERATION(getArFkList, amf::Value(Text key));
    OPERATION(getCompanyFkList, amf::Value(Text key));
    OPERATION(getCardFkList, amf::Value(Text key));
    OPERATION(getGuestFkList, amf::Value(Text key));
    OPERATION(getFoListHotelTransferFk, amf::Value(Ref<PosHotelTransfer> obj, Text key, Text rsvClass));
    OPERATION(getArListHotelTransferFk, amf::Value(Ref<PosHotelTransfer> obj, Text key));
    OPERATION(updateKitchenMsg,
              amf::Value(Text accnt, Text type, Text mode, Text id, Text oldTableNo, Text newTableNo, Text kitMsg));
    OPERATION(updateKitchenMsgBatch, amf::Value(Text accnt, Text type, Text mode, amf::Values id, Text oldTableNo,
                                                Text newTableNo, Text kitMsg));
    OPERATION(getPosAccountPayView, amf::Value(Text biz_date, Text accnts));
    OPERATION(getScanList, amf::Value(Text key));
    OPERATION(getScanListWithDate, amf::Value(Text key, QDateTime bDate));
    OPERATION(updateTarselVipDiscount, amf::Value(Text accnt, Text cardno), Secret<1>);
    OPERATION(updateTarselVipInfo,
              amf::Value(Text accnt, Text cardno, Text foodDiscount, Text beveDiscount, Text miscDiscount,
                         Text discount1, Text discount2),
              Secret<1>);
    OPERATION(getTarselCardFkList, amf::Value(Text key, Text pccode));
    OPERATION(getTarselCardFkListByPos, amf::Value(Text accnt, Text pccode, Text type1, Text key));
    OPERATION(getCardTazuList, amf::Value(Text key, Text passWord, Text isNeedPd), Secret<1>);
    OPERATION(getCardTazuListForVip, amf::Value(Text key, Text passWord, Text isNeedPd), Secret<1>);
    OPERATION(updateExtTableno, amf::Value(Text accnt, Text extTablenos));
    OPERATION(getPosDishcardMsg, amf::Value(Text accnt, Text flag));
    OPERATION(getGuestSpecials, amf::Value(Text guestId, Text type));
    OPERATION(updateMasterByLink, amf::Value(Text oldAccnts, Text newAccnts, Text accnt, Text pcrec));
    OPERATION(getPosFoFkLinkByGuestIdDto, amf::Value(Text masterId));
    OPERATION(getPosReceiptDto, amf::Value(Text accnt, Text pcrec, Text showX, Text showLink));
    OPERATION(updatePosReceiptCashier, amf::Value(Text type, Text isHistory, Ref<PosReceiptListDto> posReceiptDto));
    OPERATION(checkPosReceiptNo, amf::Value(Text receiptNo));
    OPERATION(getPosPccodeByCode, amf::Value(Text code));
    OPERATION(getCahFkList, amf::Value(Text key, Text pccode));
    OPERATION(updatePrepareBeginAudit, amf::Value(QDateTime bizDate));
    OPERATION(getCardFkWithPccodeList, amf::Value(Text key, Text pccode));
    OPERATION(updatePosMasterInfo, amf::Value(Ref<PosMaster> pm));
    OPERATION(updatePosMasterExtra, amf::Value(Ref<PosMaster> pm));
    OPERATION(getPosDetailTotalList, amf::Value(Text accnt));
    OPERATION(getCardAccountMasterInfoByCardId, amf::Value(Text cardId));
    OPERATION(getBrenicCouPonInfo, amf::Value(Text key));
    OPERATION(findCardInfoByCardPayCode, amf::Value(Text cardPayCode, Text pccode), Secret<0>);
    OPERATION(getPosMasterHistoryData, amf::Value(Text accnt));
    OPERATION(getDataByLockNumber, amf::Value(Text lockNumber));
    OPERATION(getDataBySerialNumber, amf::Value(Text serialNumber));
    OPERATION(getMakeInvoiceList, amf::Value(Ref<PosMaster> posMaster, Text accnts, Text source));
    OPERATION(savePosInvoceInterfaceWebByItem,
              amf::Value(Text hotelGroupId, Text hotelId, Ref<VelmarInvoiceInfo> velmarInvoiceInfo,
                         amf::Values dataList));
    OPERATION(getPosMasterDto, amf::Value(Text accnt));
    OPERATION(getWeChatOrderPaySta, amf::Value(Text accnt));
    OPERATION(getMasterLogInfos, amf::Value(Text accnt));
    OPERATION(createEdmVerify, amf::Value(Text linkType, Text linkId, Text linkCode, Text linkMobile, Text linkMoney));
    OPERATION(useEdmVerify, amf::Value(Text id));
    OPERATION(updatePosMasterBySQLIsCloud, amf::Value(Text hotelGroupId, Text hotelId, Text sql));

    static void updateMasterRevoke(bool isSure, const Text &accnt, const Text &shift, const Text &user,
                                   const Text &workStation, const Text &reason,
                                   const Callback<amf::Value> &success = {}, const FaultCallback &fault = {})
    {
        sendMasterRevoke(isSure, accnt, shift, user, workStation, reason, "0", success, fault);
    }

private:
    OPERATION(sendMasterRevoke,
              amf::Value(bool isSure, Text accnt, Text shift, Text user, Text workStation, Text reason, Text fixedZero),
              WireName{"updateMasterRevoke"});
};

} // namespace zebo
