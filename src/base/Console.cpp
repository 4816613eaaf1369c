/*
 * Writes at info level, without the quotes Qt puts around strings.
 */
#include "base/Console.h"

#include <QLoggingCategory>

namespace zebo {

void consoleLine(const QString &line)
{
    static const QLoggingCategory category("zebo");
    qCInfo(category).noquote() << line;
}

} // namespace zebo
