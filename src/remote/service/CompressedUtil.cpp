#include "remote/service/CompressedUtil.h"

#include "amf/Amf3.h"
#include "amf/Compression.h"
#include "base/Console.h"
#include "record/vo/CompressedResult.h"
#include "record/vo/ROResult.h"

namespace zebo {

bool CompressedUtil::tryDecompressROResult(const Ref<ROResult> &wrapper)
{
    if (!wrapper || classOfAlias(wrapper->result().className()) != &CompressedResult::staticType())
        return false;

    const auto compressed = fromValue<Ref<CompressedResult>>(wrapper->result());
    Bytes data = compressed->data();
    const amf::Value value = decompressAmf(data);
    compressed->set_data(std::move(data));
    wrapper->set_result(value.isNull() ? toValue(compressed) : value);
    return !value.isNull();
}

amf::Value CompressedUtil::decompressAmf(Bytes &data)
{
    if (!data)
        return {};
    try {
        data = amf::inflate(*data, amf::Framing::Raw);
        return amf::decode(*data);
    } catch (const amf::DecodeError &error) {
        const QString text = u"IOError during decompressing: "_s + error.message();
        consoleLine(text);
        throw Error(text);
    }
}

} // namespace zebo
