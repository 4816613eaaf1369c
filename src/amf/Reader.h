#pragma once

#include "amf/Amf3.h"

#include <deque>

namespace zebo::amf {

/// Reads AMF3 values that share their reference tables, within one `MaxDecodedSize`. See Amf3.h for the format.
/// After a `DecodeError` it is of no further use.
class Reader {
public:
    explicit Reader(ByteReader &in)
        : m_in(in)
    {
    }

    Value read();
    /// Empties the reference tables; what has been read so far still counts against the bound.
    void forgetReferences();
    /// An empty list with room for that many values, once it is certain that the input and the bound allow them.
    Values roomFor(qsizetype count);

private:
    /// Something that a reference may stand for, with what it adds to the value wherever it does.
    struct Referent {
        Value value;
        qint64 size = 0;
        int height = 0;
    };

    struct Class {
        std::shared_ptr<const Traits> traits;
        bool isDynamic = false;
        bool isExternalizable = false;
        qint64 namesSize = 0;
        std::shared_ptr<const Traits> extended; ///< With the dynamic names of the last object that had any.
    };

    quint32 readU29();
    QString readString();
    Value readReferable(Marker marker);
    Value readContent(Marker marker, quint32 header);
    double readDouble();
    Value readDate();
    Value readArray(qsizetype count);
    Value readVector(Marker marker, qsizetype count);
    Value readVectorItem(Marker marker);
    Value readDictionary(qsizetype count);
    Value readObject(quint32 header);
    Class &readClass(quint32 header);
    Value readExternalizable(const QString &className);
    QStringList readPairs(Values &values);

    void spend(qint64 size);
    void reach(int depth);

    ByteReader &m_in;
    std::vector<QString> m_strings;
    std::vector<Referent> m_referents;
    std::deque<Class> m_classes; // Stays in place while an object's members add more.
    qint64 m_size = 0;
    int m_depth = 0;
    int m_deepest = 0; ///< Within the referent being read.
};

} // namespace zebo::amf
