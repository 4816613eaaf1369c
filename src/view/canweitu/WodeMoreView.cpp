/*
 * Offers one row that, after a yes, prints the bill of the table.
 */
#include "view/canweitu/WodeMoreView.h"

#include "ui/component/Alert.h"
#include "ui/component/FormRows.h"
#include "ui/theme/AssetsBitmapData.h"
#include "workflow/printing/BillUtil.h"

namespace zebo {

WodeMoreView::WodeMoreView()
    : CusPanel(u"更多"_s, BackButton)
{
    auto *print = ItemLable::link(u"打印账单"_s, AssetsBitmapData::moreViewUserCenter);
    setContent(VBox{print});
    listen(print, &Control::clicked, this, [this] {
        // Copied at the tap, because the caller sets these fields only after construction.
        askYesNo(u"是否要打印账单?"_s, [accnt = accnt, tableNo = tableNo] { printBillOfTable(accnt, tableNo); });
    });
}

} // namespace zebo
