#include "platform/AppDescriptor.h"

#include "base/Text.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Xml.h"

namespace zebo {

AppDescriptor AppDescriptor::read()
{
    const XmlElement root = XmlElement::parse(Files::read(Folders::installation() + u"/application.xml"_s));
    return {
        .id = root.childText(u"id"),
        .versionNumber = root.childText(u"versionNumber"),
        .versionLabel = root.childText(u"versionLabel"),
        .description = root.childText(u"description"),
        .updateService = root.childText(u"updateService"),
        .assetService = root.childText(u"assetService"),
        .outsideAddressService = root.childText(u"outsideAddressService"),
    };
}

} // namespace zebo
