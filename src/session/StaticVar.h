#pragma once

#include "record/Wire.h"

namespace zebo {

class PosRoleDiscounts;
class QRCodeRSDto;

} // namespace zebo

/// Process-wide values beside the session.
namespace zebo::StaticVar {

/// The code and the name of the shift chosen after login.
inline Text cashierCode;
inline Text cashierDescript;

// No screen of the handheld depends on the rest.
inline bool useSoftKeyBoard = false;
inline amf::Value foodList;
inline Ref<QRCodeRSDto> curLinkQRDto;
inline Ref<PosRoleDiscounts> posRoleDiscounts;
inline bool testLogin = false;
inline bool hasLoginIn = false;
inline bool isCloud = false;
inline bool isPrint = false;
inline bool isLock = false;
inline bool isMultiLanguage = false;
inline bool payCancel = false;
inline bool socket303 = false;
inline bool wxHasLink = false;
inline bool hasDeployMobile = false;
inline Text serverCode = "";
inline Text serverUrl = "";
inline Text passWord = "";
inline Text userCode = "";
inline Text pcrec = "";
inline Text roleDiscounts = "F";

/// Kept on the device; absent when it is missing or empty.
Text korbPlatformURL();
/// Writes it at once. Throws an `Error` when that fails.
void setKorbPlatformURL(const Text &url);

} // namespace zebo::StaticVar
