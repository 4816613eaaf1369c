#pragma once

#include <QString>

namespace zebo::test {

enum class CodeKind { QrCode, Code128 };

/// A guest holds a code in front of the camera: every scan from now on sees its picture.
void holdUpCode(const QString &text, CodeKind kind = CodeKind::QrCode);

} // namespace zebo::test
