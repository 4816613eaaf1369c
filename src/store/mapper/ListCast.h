#pragma once

#include "record/Record.h"

namespace zebo {

/// The records that a mapper made for the class `T`, as that class.
template <class T>
OptionalList<T> listCast(OptionalList<Record> records)
{
    if (!records)
        return {};
    List<T> typed;
    typed.reserve(records->size());
    for (Ref<Record> &record : *records)
        typed.append(std::static_pointer_cast<T>(std::move(record)));
    return typed;
}

} // namespace zebo
