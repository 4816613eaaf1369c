/*
 * Shows the stored print server address for editing; the confirm button stores it and reports
 * success, and the screen stays open.
 */
#include "view/more/PrintSettingView.h"

#include "base/AlertTitles.h"
#include "store/EncryptedLocalStoreUtil.h"
#include "store/SettingsLookup.h"
#include "ui/component/Alert.h"
#include "view/more/AddressRow.h"

namespace zebo {

PrintSettingView::PrintSettingView()
    : CusPanel(u"打印设置"_s, BackButton)
{
    auto *address = new AddressRow;
    auto *confirm = ItemLable::button(u"确   定"_s);
    setContent(VBox{margins(0, AddressRow::Spacing, 0, 0), spacing(AddressRow::Spacing), address, confirm});

    address->setText(SettingsLookup::getUrlFromLocalDB(SettingsLookup::SYS_PRINT_SERVER));
    // The row is captured as a pointer and read at the tap, so the text of that moment is stored.
    listen(confirm, &Control::clicked, this, [address] {
        EncryptedLocalStoreUtil::setItem(SettingsLookup::SYS_PRINT_SERVER, address->text());
        AlertForWarn::show("设置成功！", AlertTitle::Hint);
    });
}

} // namespace zebo
