/*
 * Decodes or encodes one AMF3 value with a Reader or Writer made for that call alone.
 */
#include "amf/Amf3.h"

#include "amf/Reader.h"
#include "amf/Writer.h"

namespace zebo::amf {

Value decode(QByteArrayView bytes)
{
    ByteReader in(bytes);
    return Reader(in).read();
}

QByteArray encode(const Value &value)
{
    ByteWriter out;
    Writer(out).write(value);
    return out.written();
}

} // namespace zebo::amf
