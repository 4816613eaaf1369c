#include "record/RpcClassAliasUtil.h"

#include "record/dto/CondstDto.h"
#include "record/dto/LoginAppDto.h"
#include "record/dto/OrderPageDto.h"
#include "record/dto/POSInterfaceScanDto.h"
#include "record/dto/PosCheckOutInfoDto.h"
#include "record/dto/PosMasterDto.h"
#include "record/dto/PosPluDto.h"
#include "record/dto/PosReceiptListDto.h"
#include "record/dto/SessionDto.h"
#include "record/dto/UserDto.h"
#include "record/entity/App.h"
#include "record/entity/CodeBase.h"
#include "record/entity/CodeCache.h"
#include "record/entity/CodeTransaction.h"
#include "record/entity/EdmVerify.h"
#include "record/entity/Hotel.h"
#include "record/entity/HotelGroup.h"
#include "record/entity/MrtReport.h"
#include "record/entity/PosAccess.h"
#include "record/entity/PosAccount.h"
#include "record/entity/PosConddtl.h"
#include "record/entity/PosCondst.h"
#include "record/entity/PosCouponType.h"
#include "record/entity/PosCouponUserDetail.h"
#include "record/entity/PosDetail.h"
#include "record/entity/PosHotelTransfer.h"
#include "record/entity/PosIp.h"
#include "record/entity/PosMaster.h"
#include "record/entity/PosOpenFoodHistory.h"
#include "record/entity/PosOrder.h"
#include "record/entity/PosPay.h"
#include "record/entity/PosPccodeNote.h"
#include "record/entity/PosPccodeNoteType.h"
#include "record/entity/PosPluAll.h"
#include "record/entity/PosPrinter.h"
#include "record/entity/PosRes.h"
#include "record/entity/PosSortAll.h"
#include "record/entity/PosStation.h"
#include "record/entity/PosVirtualStation.h"
#include "record/entity/SysOption.h"
#include "record/entity/User.h"
#include "record/entity/UserPosAuth.h"
#include "record/entity/UserPosAuthUserAuth.h"
#include "record/entity/WeChatPosMaster.h"
#include "record/entity/WorkStation.h"
#include "record/vo/Column.h"
#include "record/vo/CompressedResult.h"
#include "record/vo/IdColumn.h"
#include "record/vo/LocalStore.h"
#include "record/vo/ROResult.h"
#include "record/vo/Table.h"

namespace zebo {

namespace {

template <class... Records>
void registerPackage(const QString &package)
{
    (registerClassAlias(package + u'.' + Records::staticType().name(), Records::staticType()), ...);
}

} // namespace

void RpcClassAliasUtil::init()
{
    registerPackage<Table, IdColumn, Column, ROResult, CompressedResult>(u"com.morvane.util"_s);
    registerPackage<LocalStore>(u"com.morvane.vo"_s);
    registerPackage<LoginAppDto, UserDto, PosMasterDto, CondstDto, OrderPageDto, PosPluDto, POSInterfaceScanDto,
                    PosCheckOutInfoDto, SessionDto, PosReceiptListDto>(u"com.morvane.dto"_s);
    registerPackage<App, HotelGroup, WorkStation, Hotel, User, CodeTransaction, PosCondst, PosConddtl, PosPccodeNote,
                    PosPccodeNoteType, PosDetail, PosOrder, PosSortAll, PosPluAll, PosAccess, PosStation,
                    PosVirtualStation, CodeBase, CodeCache, SysOption, PosIp, PosAccount, PosPay, PosRes, PosMaster,
                    WeChatPosMaster, MrtReport, PosCouponType, PosCouponUserDetail, EdmVerify, UserPosAuth,
                    UserPosAuthUserAuth, PosHotelTransfer, PosOpenFoodHistory, PosPrinter>(u"com.morvane.entity"_s);
}

} // namespace zebo
