#pragma once

#include <QString>

namespace zebo::UUIDUtil {

/// The device identifier, by which the server knows a phone or tablet: "IOS-", on every platform, and a unique id.
/// Made at the first call and kept until the program's data are removed. Throws an `Error` when a new one cannot be
/// stored, since an identifier that changes would register a new work station at every login.
QString getUUID();

} // namespace zebo::UUIDUtil
