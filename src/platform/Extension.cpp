#include "platform/Extension.h"

#include "base/Console.h"
#include "base/Text.h"
#include "platform/Folders.h"

#include <QLibrary>

namespace zebo {

Extension::Factory Extension::find(const QString &name)
{
    QLibrary library(u"%1/extensions/%2"_s.arg(Folders::installation(), name));
    const auto factory = reinterpret_cast<Factory>(library.resolve("zeboCreateExtension"));
    if (!factory)
        consoleLine(library.errorString());
    return factory;
}

} // namespace zebo
