#pragma once

#include "amf/Value.h"

namespace zebo {

/// Prints a bill, on the road that the setting "fserver_print" chooses:
///
/// - "FENNIC": the hotel's server renders a PDF, which is kept as "printTemp/<bill code>.pdf" among the documents and
///   printed by `PrintUtil` on the printer that the server names for the bill.
/// - Anything else is the address of the print server, which gets a print request; the bill head is then updated.
///
/// A failure of the printing goes to `PrintWarning`, a failure of the hotel's server to the error alert.
class BillUtil {
public:
    BillUtil() = delete;

    /// `billCode` names the layout. `params` is an object for the layout, with the bill number as `accnt`.
    static void print(int printCount, const amf::Value &billDataId, const Text &billCode,
                      const amf::Value &listMetaCode = {}, const amf::Value &filterSql = {},
                      const amf::Value &params = {}, const Text &laguage = "");
};

/// All that follows the waiter's "是否要打印账单?": fetches the bill's print fields, updates its head, and prints one
/// copy in the standard layout.
void printBillOfTable(const Text &accnt, const Text &tableNo);

} // namespace zebo
