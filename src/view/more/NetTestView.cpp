#include "view/more/NetTestView.h"

#include "platform/HttpClient.h"
#include "store/SettingsLookup.h"
#include "workflow/login/LoginTestServlet.h"

namespace zebo {

NetTestView::NetTestView()
    : CusPanel(u"网络测试"_s, BackButton)
{
    auto *start = ItemLable::button(u"测 试"_s);
    m_status->setEditAble(false);
    setContent(VBox{margins(0, AddressRow::Spacing, 0, 0), spacing(AddressRow::Spacing), m_address, m_status, start});
    listen(start, &Control::clicked, this, &NetTestView::test);
}

void NetTestView::initData()
{
    m_test.renew();
    m_address->setText(SettingsLookup::getUrlFromLocalDB(SettingsLookup::POS_URL));
    m_status->setText({});
}

void NetTestView::test()
{
    m_test.renew();
    ask(u"pos"_s, [this] { ask(u"varnel"_s, [this] { m_status->setText("不通畅"); }); });
}

void NetTestView::ask(const QString &context, const Callback<> &failed)
{
    HttpClient::get(LoginTestServlet::testPage(m_address->text() + u'/' + context),
                    {m_test, [this] { m_status->setText("通畅"); }}, {m_test, failed});
}

} // namespace zebo
