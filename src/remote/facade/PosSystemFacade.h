#pragma once

#include "remote/service/Operation.h"

namespace zebo {

class User;

/// Statements that the server runs, single records, and the approval of a right by a supervisor.
class PosSystemFacade {
    FACADE(PosSystemFacade, "posSystemFacade");

    /// Runs a SELECT; each row holds its columns in their order.
    OPERATION(getDataBySql, Rows(Text sql), OnlyReads);
    /// Runs an UPDATE.
    OPERATION(updateDataBySql, amf::Value(Text sql));
    /// The full record for one that carries only its keys.
    template <class T>
    static void getCodeDetail(const Ref<T> &object, const std::type_identity_t<Callback<Ref<T>>> &success = {},
                              const FaultCallback &fault = {})
    {
        codeDetail<T>(object, success, fault);
    }
    /// The same, with the short name of the record's class in front.
    template <class T>
    static void getCodeDetailHistory(const Text &ename, const Ref<T> &object,
                                     const std::type_identity_t<Callback<Ref<T>>> &success = {},
                                     const FaultCallback &fault = {})
    {
        codeDetailHistory<T>(ename, object, success, fault);
    }
    /// Has a supervisor approve a right. Exactly "授权成功" grants it; any other text is the reason for the refusal.
    OPERATION(saveLogAndAuthorization, Text(Ref<User> user, Text authCode));

    // Offered by the server; no screen calls them.
    OPERATION(getCodeBaseByParentCode, amf::Value(Text parentCode));
    OPERATION(getCodeList, amf::Value(Text ename, amf::Value object));
    OPERATION(getHotelTree, amf::Value(bool filterR));
    OPERATION(login, amf::Value(Text username, Text password), Secret<1>);
    OPERATION(getCondstDto, amf::Value(Text pccode, Text sortCode));
    OPERATION(updatePosAuditProcess, amf::Value());
    OPERATION(getSyncProperties, amf::Value());
    OPERATION(saveSyncProperties, amf::Value(Text properties));
    OPERATION(saveSyncSpringQuartz, amf::Value(Text tasks));
    OPERATION(updatePosPccodeAuditFlag, amf::Value(Text pcid));
    OPERATION(updateUserPassword, amf::Value(Text userId, Text oldPwd, Text pwd), Secret<1, 2>);
    OPERATION(savePosSelectedObject, amf::Value(Text accnt, Text pcrec, Text mode));
    OPERATION(deletePosSelectedObject, amf::Value());
    OPERATION(getPosSelectedObjectByAccnt, amf::Value(Text accnt, Text pcrec));
    OPERATION(getPassWordCheck, amf::Value(Text userId, Text userCode, Text passWord), Secret<2>);
    OPERATION(getBillDefineCode, amf::Value(Text pccode, Text tableType, Text tableno));
    OPERATION(uploadingPosPrintData, amf::Value(Text serverCode));
    OPERATION(updatePosWecheatUrl, amf::Value(Text serverCode, Text serverIp, Text port));

private:
    template <class T>
    OPERATION(codeDetail, Ref<T>(Ref<T> object), WireName{"getCodeDetail"}, OnlyReads);
    template <class T>
    OPERATION(codeDetailHistory, Ref<T>(Text ename, Ref<T> object), WireName{"getCodeDetailHistory"}, OnlyReads);
};

} // namespace zebo
