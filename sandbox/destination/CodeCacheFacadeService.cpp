/*
 * Serves the code tables: one call lists the entries of code_cache, the other looks up an entity
 * name there and answers the records of its table, encoded and compressed. Both ask for a login
 * only.
 */
#include "amf/Amf3.h"
#include "amf/Compression.h"
#include "sandbox/destination/Destination.h"

namespace zebo::sandbox {

using amf::Value;

namespace {

Value findAllCodeCaches(const Invocation &call)
{
    return Value::collection(call.db.entities(u"CodeCache"_s, "SELECT * FROM code_cache"));
}

Value findCompressedCache(const Invocation &call)
{
    const QString entity = text(call[1]);
    const QString table = text(call.db.value("SELECT table_name FROM code_cache WHERE entity_name = ?", {entity}));
    if (table.isEmpty())
        throw Error(u"There is no code table %1"_s.arg(entity));
    // The part after the last dot names the entity, so "a.b.Colour" gives "Colour". The table name
    // is read from code_cache, not taken from the caller.
    const amf::Values records = call.db.entities(entity.section(u'.', -1), "SELECT * FROM " + table.toStdString());
    return amf::deflate(amf::encode(Value::collection(records)), amf::Framing::Zlib);
}

} // namespace

Destination codeCacheFacadeService()
{
    return {
        {u"findAllCodeCaches"_s, {findAllCodeCaches, 0, Needs::Login}},
        {u"findCompressedCache"_s, {findCompressedCache, 2, Needs::Login}},
    };
}

} // namespace zebo::sandbox
