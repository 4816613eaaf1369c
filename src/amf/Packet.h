#pragma once

#include "amf/Value.h"

namespace zebo::amf {

/// The envelope of a remoting request or reply. All numbers are big-endian:
///
///     u16 version (3)
///     u16 count, then each header:   name, u8 must-understand, u32 length, value
///     u16 count, then each body:     target, response, u32 length, value
///
/// Names, targets and responses are a u16 length and UTF-8. The lengths of values are written truly and ignored when
/// read, since a broker's are false. Each value starts with empty reference tables and is in AMF0, of which the
/// envelope needs only these markers:
///
///     00 double   01 boolean, one byte   02 string, u16 length   0C string, u32 length   05 null   06 undefined
///     0A plain array, u32 count and its values, none of them again an array
///     11 one AMF3 value
struct Packet {
    struct Header {
        QString name;
        Value value;
    };

    struct Body {
        QString target;
        QString response;
        Value value;
        qsizetype size = 0; ///< How many bytes the value took when it was read.
    };

    std::vector<Header> headers;
    std::vector<Body> bodies;
};

/// Throws `DecodeError`. The bounds of `decode` hold for all values of the packet together.
Packet readPacket(QByteArrayView bytes);

QByteArray writePacket(const Packet &packet);

} // namespace zebo::amf
