#pragma once

#include "base/Error.h"
#include "base/Text.h"

#include <QtEndian>

namespace zebo::amf {

/// Bytes are damaged, cut short, of a form that is not read, or beyond a bound.
class DecodeError : public Error {
public:
    using Error::Error;
};

/// Walks through bytes that it does not own. Reading past their end throws `DecodeError`.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView bytes)
        : m_rest(bytes)
    {
    }

    qsizetype remaining() const { return m_rest.size(); }

    QByteArrayView bytes(qsizetype count)
    {
        if (count > m_rest.size())
            throw DecodeError(u"The data ends too early"_s);
        const QByteArrayView taken = m_rest.first(count);
        m_rest = m_rest.sliced(count);
        return taken;
    }

    /// A big-endian number.
    template <class T>
    T number()
    {
        return qFromBigEndian<T>(bytes(sizeof(T)).data());
    }

    /// UTF-8, in which a character beyond U+FFFF may also stand as its two surrogates of three bytes each, as the JVM
    /// writes it. Whatever is malformed reads as U+FFFD.
    QString text(qsizetype byteCount);

private:
    QByteArrayView m_rest;
};

/// Collects bytes.
class ByteWriter {
public:
    const QByteArray &written() const { return m_bytes; }

    void bytes(QByteArrayView bytes) { m_bytes.append(bytes); }

    /// A big-endian number.
    template <class T>
    void number(std::type_identity_t<T> value)
    {
        char buffer[sizeof(T)];
        qToBigEndian(value, buffer);
        m_bytes.append(buffer, sizeof(T));
    }

private:
    QByteArray m_bytes;
};

} // namespace zebo::amf
