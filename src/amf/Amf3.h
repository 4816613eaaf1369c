#pragma once

#include "amf/ByteStream.h"
#include "amf/Value.h"

/// The AMF3 form of one value.
///
/// A value is a marker byte and what follows it. A U29 is an unsigned number in one to four bytes, most significant
/// first: the first three hold seven bits each and have the top bit set when another follows, the fourth holds eight.
///
///     00 undefined, 01 null, 02 false, 03 true
///     04 integer   U29, as a 29-bit two's complement
///     05 double    eight bytes, big-endian
///     06 string    U29 length << 1 | 1, UTF-8
///     07, 0B XML   like a string; read as its text
///     08 date      U29 1, a double of milliseconds since 1970 UTC
///     09 array     U29 count << 1 | 1, name-value pairs up to an empty name, the items
///     0A object    U29 count << 4 | dynamic << 3 | externalizable << 2 | 3, the class name, the member names, their
///                  values and, if dynamic, name-value pairs up to an empty name. A U29 of index << 2 | 1 stands for
///                  everything up to the values, as an earlier object gave it.
///     0C bytes     U29 length << 1 | 1, the bytes
///     0D-0F vector U29 count << 1 | 1, a byte for "fixed", the items as i32, u32 or doubles
///     10 vector    U29 count << 1 | 1, a byte for "fixed", the name of the items' class, the items
///     11 map       a dictionary: U29 count << 1 | 1, a byte for "weak keys", a key and a value for each entry
///
/// Names are strings without the marker. Where the leading U29 is even, it is index << 1 of something read before:
/// strings that are not empty are counted in one table, the kinds from 07 on in another. Only its class knows the form
/// of an externalizable; the list collection and the object proxy each hold one value, and no other is read. An array
/// with named items reads as a plain object, and so does a dictionary, by the texts of its keys; a vector reads as a
/// plain array.
namespace zebo::amf {

enum class Marker : quint8 {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
    IntVector,
    UintVector,
    DoubleVector,
    ObjectVector,
    Dictionary
};

inline const QString CollectionClass = u"flex.messaging.io.ArrayCollection"_s;
inline const QString ProxyClass = u"flex.messaging.io.ObjectProxy"_s;

/// How many lists and objects may lie inside each other.
inline constexpr int MaxDepth = 64;
/// About how many bytes of memory a decoded value may take if every reference were a copy of what it stands for. That
/// bounds what reading allocates, and also the work of whoever walks or writes the value.
/// A menu of 100,000 dishes has to fit.
inline constexpr qint64 MaxDecodedSize = 512 << 20;

/// Reads the value at the start of the bytes, in time linear in their size; throws `DecodeError`.
///
/// A reference to a list or object that is still being read gives null, which keeps values free of cycles: an
/// exception that is its own cause still decodes.
Value decode(QByteArrayView bytes);

QByteArray encode(const Value &value);

} // namespace zebo::amf
