#pragma once

#include "amf/Amf3.h"

#include <QHash>

namespace zebo::amf {

/// Writes AMF3 values that share their reference tables. See Amf3.h for the format.
///
/// Strings and classes are written once and referred to afterwards. Lists and objects are written out wherever they
/// stand, since a value has no identity.
class Writer {
public:
    explicit Writer(ByteWriter &out)
        : m_out(out)
    {
    }

    void write(const Value &value);

private:
    enum class Form { Sealed = 0b0011, Externalizable = 0b0111, Dynamic = 0b1011 };

    struct Class {
        QStringList names;
        Form form;
        qsizetype index;
    };

    void writeMarker(Marker marker);
    void writeU29(qsizetype number);
    void writeLength(qsizetype length);
    void writeNumber(const Value &number);
    void writeString(const QString &text);
    void writeList(const Value &list);
    void writeObject(const Value &object);
    void writeClass(const QString &className, const QStringList &names, Form form);

    ByteWriter &m_out;
    QHash<QString, qsizetype> m_strings;
    QHash<QString, Class> m_classes; ///< The latest of each class name.
    qsizetype m_classCount = 0;
};

} // namespace zebo::amf
