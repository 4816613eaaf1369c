/*
 * Lists codes for marking and hands the marked ones back as one text. The subclasses supply the
 * statement to fetch with and the form of the result, and the base class does the rest. Every
 * change of rows goes through `showRows`, which marks them by `selIds`.
 */
#include "view/canweitu/KaitaiChoosers.h"

#include "remote/facade/PosSystemFacade.h"
#include "session/AppUtil.h"
#include "ui/renderer/ChoiceRows.h"
#include "workflow/ordering/CodeChoice.h"
#include "workflow/ordering/ServerStatements.h"

namespace zebo {

CodeChooserView::CodeChooserView(const QString &title)
    : CusPanel(title)
    , m_list(new TouchList<Ref<CodeRow>>(ItemRendererForKouwei()))
{
    setContent(VBox{m_list});
    m_list->onTap(this, [this](const Ref<CodeRow> &row) {
        CodeChoice::toggle(*row);
        m_list->update();
    });
    AppUtil::onNewLogin({this, [this] { showRows({}); }});
}

void CodeChooserView::initData()
{
    // Marks the rows kept from an earlier opening. It also renews `m_request`, so it has to come
    // before the fetch that is bound to it.
    showRows(m_list->items());
    if (m_list->count() == 0) {
        PosSystemFacade::getDataBySql(statement(),
                                      {m_request, [this](const Rows &rows) { showRows(CodeChoice::fromRows(rows)); }});
    }
}

void CodeChooserView::doButton_clickHandler()
{
    handBack(CodeChoice::markedCodes(m_list->items()));
    popView();
}

void CodeChooserView::showRows(const List<CodeRow> &rows)
{
    CodeChoice::mark(rows, selIds);
    m_list->setItems(rows);
    // An answer still awaited must not replace the rows just set, such as after a new login.
    m_request.renew();
}

KaitaiWaiterView::KaitaiWaiterView()
    : CodeChooserView(u"选择服务员"_s)
{
}

QString KaitaiWaiterView::statement() const
{
    return ServerStatements::waiters();
}

void KaitaiWaiterView::handBack(const QStringList &codes)
{
    // Codes A and B give "A,B,"; with no mark the text is empty, without a lone comma.
    emit chooseEmpids({.descript = codes.isEmpty() ? QString() : codes.join(u',') + u','});
}

KaitaiStaticView::KaitaiStaticView()
    : CodeChooserView({})
{
}

QString KaitaiStaticView::statement() const
{
    return ServerStatements::statisticsCodes(pccode);
}

void KaitaiStaticView::handBack(const QStringList &codes)
{
    // `value(0)` gives an empty text when no code is marked.
    emit chooseStatic({.descript = codes.value(0)});
}

} // namespace zebo
