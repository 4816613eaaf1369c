#pragma once

#include "base/Text.h"

/// The server's codes for the ways to pay.
namespace zebo::PayCode {

inline const QString WeChat = u"PUN_WEIXIN"_s;
inline const QString Alipay = u"PUN_ALIPAY"_s;
inline const QString Room = u"PUN_ROOM"_s;

/// Whether the guest pays by showing a payment code.
inline bool isScan(const Text &code)
{
    return code == WeChat || code == Alipay;
}

} // namespace zebo::PayCode
