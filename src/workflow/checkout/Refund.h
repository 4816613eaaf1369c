#pragma once

#include "record/Wire.h"

namespace zebo {

class PosAccount;
class PosMasterDto;

/// The one payment of a bill that is shown and can be refunded; none for a bill without payments.
Ref<PosAccount> firstPaymentOf(const PosMasterDto &bill);

/// "WEIXIN", "ALIPAY" or "ROOM"; absent for any other way to pay.
Text payMethodOf(const PosAccount &payment);

/// Why nothing of a payment can be refunded here; absent when something can.
Text refundRefusal(const Ref<PosAccount> &payment);

/// A typed amount as it is sent, with two decimals; absent unless that is above zero. Whether it exceeds the payment
/// is for the server to say.
Text refundAmount(const Text &typed);

} // namespace zebo
