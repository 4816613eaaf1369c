#pragma once

#include "sandbox/Database.h"

namespace zebo::sandbox {

/// A bill's sent lines and figures for a till roll. Throws a business fault when there is no such bill.
QStringList receiptLines(Database &db, const amf::Value &accnt);

/// The lines as a PDF of one narrow page. Its characters are embedded, so any reader shows them; making it takes a
/// `QGuiApplication` and an installed Chinese font.
QByteArray receiptPdf(const QStringList &lines);

} // namespace zebo::sandbox
