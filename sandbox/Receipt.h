#pragma once

#include "sandbox/Database.h"

namespace zebo::sandbox {

/// A bill's sent lines, figures and payments for a till roll. Throws a business fault when there is no such bill.
QStringList receiptLines(Database &db, const amf::Value &accnt);

/// The lines as a PDF of one narrow page. It names the Chinese font that PDF readers bring with them (Poppler in the
/// package poppler-data), so making it needs no fonts and no display.
QByteArray receiptPdf(const QStringList &lines);

} // namespace zebo::sandbox
