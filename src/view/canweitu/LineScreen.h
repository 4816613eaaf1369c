#pragma once

#include "ui/component/CusPanel.h"
#include "workflow/ordering/BillContext.h"
#include "workflow/ordering/OrderLine.h"

namespace zebo {

/// Where the line lies that an editor changes.
enum class EditMode {
    Server, ///< On a bill: the server changes it, and the editor returns to the my-order screen.
    Local,  ///< In the menu's batch: it changes on the device, and the editor closes.
};

/// A screen about one line. Its opener sets the bill and `selItem`, then calls its init method.
class LineScreen : public CusPanel, public BillContext {
public:
    OrderLine selItem;

protected:
    /// Between the rows of a short form.
    static constexpr int RowGap = 20;

    explicit LineScreen(const QString &title)
        : CusPanel(title, BackButton)
    {
    }
};

} // namespace zebo
