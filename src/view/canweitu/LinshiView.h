#pragma once

#include "ui/toolkit/TouchList.h"
#include "view/canweitu/LineScreen.h"
#include "view/canweitu/ResultEvents.h"

namespace zebo {

class ItemTextInput;

/// The editor of an open item (linshi cai: a dish that is not on the menu): its name, quantity and unit price.
class LinshiView : public LineScreen {
    Q_OBJECT

public:
    LinshiView();

    /// Takes the two modes for this opening, and leaves them at their defaults for the next.
    void initPage();

    EditMode mianType = EditMode::Server;
    bool isModify = false; ///< The waiter first chooses which line of `dataList` to correct.
    List<PosOrder> dataList;

signals:
    /// The typed values were accepted: written into the line, or on their way to the server.
    void finished(const zebo::EventForApp &event);

private:
    void edit(const OrderLine &line);
    void confirm();

    EditMode m_mode = EditMode::Server;
    ItemTextInput *m_name;
    ItemTextInput *m_quantity;
    ItemTextInput *m_price;
    TouchList<OrderLine> *m_lines;
};

} // namespace zebo
