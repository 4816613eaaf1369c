#pragma once

#include "ui/component/CusPanel.h"
#include "ui/toolkit/ButtonBar.h"
#include "workflow/ordering/BillContext.h"
#include "workflow/ordering/BillReader.h"
#include "workflow/ordering/OrderLine.h"

namespace zebo {

class BillHeaderStrip;

/// My order (wode diancai): one open bill with its lines, and the hub from which it is changed.
///
/// Header, lines and head are always those of the bill that `accnt` names. They are blank until it has loaded, and no
/// button acts until then; once a read has failed, or the server has answered that it has no such bill, a tap says
/// so. A reconnect that succeeds reads again a bill whose read failed. A temporary table is the device's own and needs
/// no loading. Other screens come here through "Navigation.h".
class WodeDianCaiView : public CusPanel, public BillContext {
public:
    WodeDianCaiView();

    /// Where the list is scrolled to after each load.
    int canDanListVerticalScrollPosition = 0;

    /// Turns to a bill, forgetting all of the one before, and loads it.
    void open(const BillContext &bill);
    /// Reloads the bill after a short pause.
    void initPage();
    /// Reads the bill at once.
    void getMaster();

protected:
    void backButton_clickHandler() override;
    void showEvent(QShowEvent *event) override;

private:
    using Action = void (WodeDianCaiView::*)();

    BillReader &reader();
    void showBill(const Ref<PosMasterDto> &loaded);
    void tellMissing();
    void readAfterReconnect();
    /// Whether there is a bill to act on; tells the waiter when it could not be read, or the server has none.
    bool hasBill();
    void layOutBar();

    void editHead();
    void order();
    void send();
    void openSendScreen();
    void checkOut();
    void openMore();
    void operateOn(const OrderLine &line);

    BillHeaderStrip *const m_header;
    TouchList<OrderLine> *const m_lines;
    ButtonBar *const m_bar;
    QList<Action> m_actions; // Of the bar's buttons, in their order.
    std::optional<BillReader> m_reader;
    bool m_isInDoubt = false; // A call of a screen above has failed, and may have changed the bill all the same.
    bool m_isMissing = false; // The server has answered that it has no such open bill.
    bool m_isUnread = false;  // The latest read of the bill failed, or was withheld.
};

} // namespace zebo
