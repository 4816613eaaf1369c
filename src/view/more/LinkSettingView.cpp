#include "view/more/LinkSettingView.h"

#include "base/AlertTitles.h"
#include "store/EncryptedLocalStoreUtil.h"
#include "store/SettingsLookup.h"
#include "ui/component/Alert.h"
#include "workflow/config/ServerUrlUtil.h"

namespace zebo {

namespace {

void showSpeed(int speed)
{
    if (speed > 0)
        AlertForOk::show(u"地址有效,当前速度为:%1KB/S"_s.arg(speed), AlertTitle::Hint);
    else
        AlertForError::show("地址无效,无法连接到网络！", AlertTitle::Hint);
}

} // namespace

LinkSettingView::LinkSettingView()
    : CusPanel(u"连接设置"_s, BackButton)
{
    auto *confirm = ItemLable::button(u"确  定"_s);
    auto *test = ItemLable::button(u"测  速"_s);
    setContent(VBox{margins(0, AddressRow::Spacing, 0, 0), spacing(AddressRow::Spacing), m_address, confirm, test});
    listen(confirm, &Control::clicked, this, &LinkSettingView::save);
    listen(test, &Control::clicked, this, &LinkSettingView::testSpeed);
}

void LinkSettingView::initData()
{
    m_test.renew();
    m_address->setText(SettingsLookup::getUrlFromLocalDB(SettingsLookup::POS_URL));
    m_address->setFocus();
}

void LinkSettingView::save()
{
    EncryptedLocalStoreUtil::setItem(SettingsLookup::POS_URL, m_address->text());
    popView();
}

void LinkSettingView::testSpeed()
{
    const QString address = m_address->text();
    const auto measured = [this, address](int speed) {
        if (speed > 0)
            showSpeed(speed);
        else
            ServerUrlUtil::testConnetion2(address, {m_test, showSpeed});
    };
    m_test.renew();
    ServerUrlUtil::testConnetion(address, {m_test, measured});
}

} // namespace zebo
