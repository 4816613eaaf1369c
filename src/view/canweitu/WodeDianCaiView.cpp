#include "view/canweitu/WodeDianCaiView.h"

#include "record/dto/PosMasterDto.h"
#include "remote/service/ExceptUtil.h"
#include "session/AppUtil.h"
#include "ui/component/Alert.h"
#include "ui/renderer/BarButtons.h"
#include "ui/theme/AssetsBitmapData.h"
#include "view/Rights.h"
#include "view/canweitu/BillHeaderStrip.h"
#include "view/canweitu/DianCaiView.h"
#include "view/canweitu/ItemRendererForWodeDianCai.h"
#include "view/canweitu/KaitaiView.h"
#include "view/canweitu/Navigation.h"
#include "view/canweitu/SimphonyPayMethedChooseView.h"
#include "view/canweitu/TableSelView.h"
#include "view/canweitu/WodeDianCaiOpertaionView.h"
#include "view/canweitu/WodeMoreView.h"
#include "view/canweitu/XiadanView.h"
#include "workflow/config/LoadConfig.h"
#include "workflow/login/Reconnect.h"
#include "workflow/ordering/BillLines.h"
#include "workflow/ordering/LocalMenu.h"

namespace zebo {

WodeDianCaiView::WodeDianCaiView()
    : CusPanel(u"我的点菜"_s, BackButton)
    , m_header(new BillHeaderStrip)
    , m_lines(new TouchList<OrderLine>(ItemRendererForWodeDianCai()))
    , m_bar(new ButtonBar(ButtonGroupButtonWithIcon(), Theme::BottomBarHeight, {}, SelectionMode::None))
{
    setContent(VBox{m_header, m_lines, m_bar});
    listen(m_lines, &ListView::pulledDown, this, &WodeDianCaiView::initPage);
    m_lines->onTap(this, [this](const OrderLine &line) { operateOn(line); });
    listen(m_bar, &ListView::tapped, this, [this](int index) {
        if (const Action action = m_actions.at(index); action && hasBill())
            (this->*action)();
    });
    AppUtil::onNewLogin({this, [this] { layOutBar(); }});
    listen(&ExceptUtil::notifier(), &FaultNotifier::clientErrorMsg, this, [this] { m_isInDoubt = isHidden(); });
    listen(&reconnectNotifier(), &ReconnectNotifier::restored, this, &WodeDianCaiView::readAfterReconnect);
    layOutBar();
}

void WodeDianCaiView::open(const BillContext &bill)
{
    m_reader.reset();
    setBill(bill);
    initPage();
}

void WodeDianCaiView::initPage()
{
    m_isInDoubt = false;
    reader().reload();
    // Its lines are on the device, so it does not wait for a server that may not know it.
    if (LocalMenu::isTemporary(accnt))
        showBill({});
}

void WodeDianCaiView::getMaster()
{
    reader().read();
}

void WodeDianCaiView::backButton_clickHandler()
{
    m_reader.reset();
    backToTableMap();
}

/// The waiter was told to check the bill. Lines from before the failure would have them make the change a second time.
void WodeDianCaiView::showEvent(QShowEvent *event)
{
    CusPanel::showEvent(event);
    // Later, because most ways back here start a reload themselves.
    CommitPass::callLater({this, [this] {
                               if (m_isInDoubt)
                                   initPage();
                           }});
}

/// The reader of the bill that the fields name. Nothing of another bill outlives the change to a new one.
BillReader &WodeDianCaiView::reader()
{
    if (!m_reader || !m_reader->serves(accnt, tableNo)) {
        posMatser.reset();
        m_isMissing = false;
        m_isUnread = false;
        m_header->clear();
        m_lines->setItems({});
        const auto show = [this](const Ref<PosMasterDto> &loaded) { showBill(loaded); };
        m_reader.emplace(accnt, tableNo, Callback<Ref<PosMasterDto>>(this, show),
                         Callback<>(this, [this] { tellMissing(); }), Callback<>(this, [this] { m_isUnread = true; }));
    }
    return *m_reader;
}

void WodeDianCaiView::showBill(const Ref<PosMasterDto> &loaded)
{
    m_isMissing = false;
    m_isUnread = false;
    posMatser = loaded ? loaded->posMaster() : nullptr;
    m_lines->setItems(linesOfBill(loaded, accnt));
    m_header->showBill(bill(), m_lines->items());
    CommitPass::callLater({this, [this] {
                               m_lines->setScrollPosition(canDanListVerticalScrollPosition);
                               canDanListVerticalScrollPosition = m_lines->scrollPosition();
                           }});
}

/// What was shown stays on the screen, but nothing acts on it until a read finds the bill again.
void WodeDianCaiView::tellMissing()
{
    // A temporary table is not the server's, so it cannot be missing there.
    if (LocalMenu::isTemporary(accnt))
        return;
    m_isMissing = true;
    m_isUnread = false;
    AlertForWarn::show("没找到该主单信息");
}

/// The session is back, so a bill that could not be read meanwhile can be now; a hidden screen reads it when it shows.
void WodeDianCaiView::readAfterReconnect()
{
    if (!m_isUnread)
        return;
    if (isHidden())
        m_isInDoubt = true;
    else
        initPage();
}

bool WodeDianCaiView::hasBill()
{
    if (LocalMenu::isTemporary(accnt))
        return true;
    // A bill that the last read did not find may be settled or gone: what it showed before is no ground to act on.
    if (m_isMissing)
        AlertForWarn::show("没找到该主单信息");
    else if (!posMatser && m_isUnread)
        AlertForWarn::show("账单未能读取,请下拉刷新");
    return posMatser && !m_isMissing;
}

void WodeDianCaiView::layOutBar()
{
    using Icons = AssetsBitmapData;
    using Self = WodeDianCaiView;
    const BarItem head{u"主单"_s, Icons::zhudanIcon};
    const BarItem checkout{u"结账"_s, Icons::jiezhangIcon};
    const BarItem dishes{u"点菜"_s, Icons::diancaiIcon};
    const BarItem kitchen{u"下单"_s, Icons::xiadanIcon};
    const BarItem more{u"更多"_s, Icons::moreIcon};

    if (LoadConfig::isVarnel()) {
        m_bar->setItems({dishes, kitchen, checkout});
        m_actions = {&Self::order, &Self::send, &Self::checkOut};
    } else {
        // Here the cashier settles the bill, not the handheld.
        m_bar->setItems({head, checkout, dishes, kitchen, more});
        m_actions = {&Self::editHead, nullptr, &Self::order, &Self::send, &Self::openMore};
    }
}

void WodeDianCaiView::editHead()
{
    if (!requireRight(RightCode::MasterEdit))
        return;
    if (LocalMenu::isTemporary(accnt)) {
        AlertForWarn::show("临时餐桌没有主单");
    } else if (posMatser) {
        auto *form = navigator()->pushView<KaitaiView>();
        form->isEdit = true;
        form->posMaster = posMatser;
        form->initData();
    }
}

void WodeDianCaiView::order()
{
    if (!requireRight(RightCode::Order))
        return;
    auto *menu = navigator()->pushView<DianCaiView>();
    menu->setBill(bill());
    menu->initData();
}

void WodeDianCaiView::send()
{
    if (!requireRight(RightCode::Order))
        return;
    if (LocalMenu::isTemporary(accnt)) {
        auto *chooser = navigator()->pushView<TableSelView>();
        chooser->accnt = accnt;
        chooser->initDate();
    } else if (hasZeroAmount(m_lines->items())) {
        askYesNo(u"注意:0价格菜单\n是否确认送单?"_s, {this, [this] { openSendScreen(); }});
    } else {
        openSendScreen();
    }
}

void WodeDianCaiView::openSendScreen()
{
    if (!posMatser)
        return;
    auto *screen = navigator()->pushView<XiadanView>();
    screen->setBill(bill());
    screen->xiadanArr = ownPendingLines(m_lines->items());
    screen->initDate();
}

void WodeDianCaiView::checkOut()
{
    if (LocalMenu::isTemporary(accnt))
        AlertForWarn::show("临时餐桌没有主单");
    else if (posMatser)
        navigator()->pushView<SimphonyPayMethedChooseView>()->setBill(bill());
}

void WodeDianCaiView::openMore()
{
    auto *more = navigator()->pushView<WodeMoreView>();
    more->accnt = accnt;
    more->tableNo = tableNo;
}

void WodeDianCaiView::operateOn(const OrderLine &line)
{
    // A held line of a temporary table opens the operations too, though only its deletion can be done there.
    if (!hasBill())
        return;
    auto *screen = navigator()->pushView<WodeDianCaiOpertaionView>();
    screen->setBill(bill());
    screen->selItem = line;
    screen->orderListverticalScrollPosition = m_lines->scrollPosition();
    screen->initPage();
}

} // namespace zebo
