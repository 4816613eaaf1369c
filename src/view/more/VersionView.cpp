/*
 * Builds its content once, in the constructor: the version line stands at the top, the device
 * identifier in small print at the foot, and the stretch between them takes up the spare height.
 */
#include "view/more/VersionView.h"

#include "platform/AppDescriptor.h"
#include "session/UUIDUtil.h"
#include "ui/component/FormRows.h"
#include "ui/toolkit/Label.h"

namespace zebo {

VersionView::VersionView()
    : CusPanel(u"版本信息"_s, BackButton)
{
    const QString versionLabel = AppDescriptor::read().versionLabel;
    auto *device = new Label(UUIDUtil::getUUID(), {.size = 12, .align = Qt::AlignCenter});
    auto *version = new ItemLable({}, Qt::AlignCenter);
    version->setText(u"Quorvia系统:版本"_s + versionLabel);
    setContent(VBox{version, stretch(), fixed(20, device)});
}

} // namespace zebo
