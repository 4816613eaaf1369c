#include "record/RecordType.h"

namespace zebo {

RecordType::RecordType(const char *name, const RecordType *base, std::initializer_list<annotation::Any> annotations,
                       Factory factory)
    : m_name(QString::fromLatin1(name))
    , m_base(base)
    , m_factory(factory)
{
    if (base) {
        m_annotations = base->m_annotations;
        m_fields = base->m_fields;
        m_fieldsByName = base->m_fieldsByName;
    }
    m_annotations.insert(m_annotations.end(), annotations);
}

bool RecordType::isA(const RecordType &other) const
{
    return this == &other || (m_base && m_base->isA(other));
}

void RecordType::add(const Field *field)
{
    m_fields.emplace_back(field);
    m_fieldsByName.insert(field->name(), field);
}

} // namespace zebo
