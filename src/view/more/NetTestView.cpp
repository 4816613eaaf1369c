/*
 * Checks whether a server answers at the typed address and writes the outcome into a read-only
 * row.
 */
#include "view/more/NetTestView.h"

#include "store/SettingsLookup.h"
#include "workflow/config/ContextProbe.h"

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
    // An answer still on its way would otherwise fill the emptied status again.
    m_test.renew();
    m_address->setText(SettingsLookup::getUrlFromLocalDB(SettingsLookup::POS_URL));
    m_status->setText({});
}

void NetTestView::test()
{
    // Drops the answer of an earlier test, so that the status speaks of the latest one.
    m_test.renew();
    ContextProbe::ask([this] { return m_address->text() + u'/'; }, {}, {m_test, [this] { m_status->setText("通畅"); }},
                      {m_test, [this] { m_status->setText("不通畅"); }});
}

} // namespace zebo
