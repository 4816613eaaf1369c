#pragma once

#include "record/Record.h"
#include "record/vo/Column.h"
#include "record/vo/IdColumn.h"

namespace zebo {

/// The local table of a record class, with the statements that work on it.
class Table : public Record {
    RECORD(Table, Record)
    FIELD(Text, name)
    FIELD(Text, entity)
    FIELD(Ref<IdColumn>, idColumn)
    FIELD(List<Column>, columns) ///< Without the key.
    FIELD(Text, getSQL)
    FIELD(Text, findAllSQL)
    FIELD(Text, insertSQL)
    FIELD(Text, updateSQL)
    FIELD(Text, deleteSQL)
    FIELD(QList<Text>, indexSQLs)
};

} // namespace zebo
