/*
 * Edits the stored server address and tries out the typed one. The confirm button writes the text
 * and leaves the screen, while testSpeed only measures and reports through showSpeed. m_test ties
 * an answer to the latest test, so one overtaken by another test or by initData shows no alert.
 */
#include "view/more/LinkSettingView.h"

#include "base/AlertTitles.h"
#include "platform/WebAddress.h"
#include "store/EncryptedLocalStoreUtil.h"
#include "store/SettingsLookup.h"
#include "ui/component/Alert.h"
#include "workflow/config/ContextProbe.h"

namespace zebo {

namespace {

void showSpeed(int speed)
{
    // Zero also stands for failure: testSpeed passes 0 when no context gives a usable answer.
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
    // An empty page of "pos" tells no speed, so "varnel" is measured instead.
    const ContextProbe::Asking pos{.counts = [](const ContextProbe::Answer &answer) { return answer.speed() > 0; }};
    m_test.renew();
    // The address is copied now, so typing during the test does not change what is measured. The
    // closing slash is added for the request only; save stores the text as typed.
    ContextProbe::ask([address = m_address->text()] { return WebAddress::withClosingSlash(address); }, pos,
                      {m_test, [](const ContextProbe::Answer &answer) { showSpeed(answer.speed()); }},
                      {m_test, [] { showSpeed(0); }});
}

} // namespace zebo
