#pragma once

#include "ui/toolkit/TouchList.h"
#include "workflow/ordering/BillContext.h"
#include "workflow/ordering/OrderLine.h"
#include "workflow/ordering/Sending.h"

namespace zebo {

class TextInputWithPrompt;

/// The send screen's pop-up that multiplies or divides the quantities (shuliang) of the selected lines.
class BatchUpdateShuliangView : public Control, public BillContext {
    Q_OBJECT

public:
    BatchUpdateShuliangView();

    /// The size that it takes over a screen of that size.
    static QSize sizeOver(const QSize &screen);

    void initPage();

    const TouchList<OrderLine> *canDanList = nullptr; ///< The send screen's lines.

signals:
    /// The server has accepted one line's change, and the pop-up has closed. The lines are to be shown anew with none
    /// selected: when other lines of the same change fail, another tap must not multiply this one again.
    void refreshorder();

private:
    void change(BatchChange::Operator op);

    TextInputWithPrompt *m_factor;
};

} // namespace zebo
