#pragma once

namespace zebo {

/// The wire class names of the records: the server's package, then the name of the class.
class RpcClassAliasUtil {
public:
    RpcClassAliasUtil() = delete;

    /// Registers them all. Call it before the first record is read or written; calling it again changes nothing.
    static void init();
};

} // namespace zebo
