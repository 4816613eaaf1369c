#pragma once

#include "ui/component/CusPanel.h"
#include "ui/toolkit/TouchList.h"
#include "workflow/ordering/BillContext.h"
#include "workflow/ordering/OrderLine.h"

namespace zebo {

class BatchUpdateShuliangView;
class ItemTextInput;

/// The send screen (xiadan: placing the order): this work station's pending lines, on their way to the kitchen.
class XiadanView : public CusPanel, public BillContext {
public:
    XiadanView();

    /// Shows `xiadanArr` with none selected, and empties the remark.
    void initDate();

    List<PosOrder> xiadanArr;

protected:
    void backButton_clickHandler() override;

private:
    void editRemark();
    void openBatchChange();
    void confirmSend();

    TouchList<OrderLine> *m_lines;
    ItemTextInput *m_remark;
    QPointer<BatchUpdateShuliangView> m_batchChange;
    bool m_billChanged = false;
};

} // namespace zebo
