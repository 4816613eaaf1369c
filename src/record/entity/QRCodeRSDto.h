/*
 * Carries a reply and no stored row: it derives from `Record` directly, so it has no `toJson` and
 * declares its hotel fields itself.
 */
#pragma once

#include "record/Record.h"

namespace zebo {

/// The server's reply about a QR code.
class QRCodeRSDto : public Record {
    // `req` is a generic `amf::Value`, so its content must be checked before use.
    RECORD(QRCodeRSDto, Record)
    FIELD(int, resultCode)
    FIELD(Text, resultMessage)
    FIELD(int, expireSeconds)
    FIELD(int, sceneId)
    FIELD(Text, url)
    FIELD(Bytes, qrCodeByte)
    FIELD(Text, token)
    FIELD(Text, openId)
    FIELD(Text, userCode)
    FIELD(Text, qrcodeId)
    FIELD(Text, message)
    FIELD(amf::Value, req)
    FIELD(Text, status)
    FIELD(Text, code)
    FIELD(Text, selectCashier)
    FIELD(Text, hotelGroupCode)
    FIELD(Text, hotelCode)
    FIELD(Text, hotelGroupId)
    FIELD(Text, hotelId)
    FIELD(Text, type)
    FIELD(QDateTime, createDatetime)
};

} // namespace zebo
