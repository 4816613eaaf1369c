#pragma once

#include "base/Clock.h"
#include "session/AppUtil.h"
#include "ui/component/CusPanel.h"
#include "ui/component/TextInputs.h"
#include "ui/toolkit/TouchList.h"

namespace zebo {

/// A tab that lists rows of the business day under a search field. An `Item` tells whether it `matches` a search.
///
/// It loads when it first shows after a login, and at a pull-down. A load shows all its rows, whatever the search field
/// holds; the search works on the device.
template <class Item>
class DayListView : public CusPanel {
protected:
    DayListView(const QString &title, const QString &prompt, TouchList<Item> *list)
        : CusPanel(title, NoButtons)
        , m_list(list)
        , m_search(new TextInputWithSearchIcon(prompt))
    {
        addRawChild(m_search);
        listen(m_search, &TextInput::changed, this, &DayListView::search);
        listen(m_list, &ListView::pulledDown, this, &DayListView::getTheData);
        AppUtil::onNewLogin({this, [this] { dropEarlierLogin(); }});
    }

    TouchList<Item> *list() const { return m_list; }

    /// Asks for the rows, to be handed to `receiver()`.
    virtual void getTheData() = 0;

    /// Takes the rows of a new load. Those of any earlier one no longer arrive.
    Callback<QList<Item>> receiver()
    {
        m_request.renew();
        return {m_request, [this](const QList<Item> &rows) { m_list->setItems(m_orgData = rows); }};
    }

    // Not at the login itself: the next user may lack the right to this tab, and the next server the tab.
    void showEvent(QShowEvent *event) override
    {
        CusPanel::showEvent(event);
        if (std::exchange(m_needsFirstLoad, false))
            Clock::after(FirstLoadPause, {m_request, [this] { getTheData(); }});
    }

private:
    static constexpr milliseconds FirstLoadPause = 300ms;

    void search()
    {
        QList<Item> found = m_orgData;
        found.removeIf([text = m_search->text()](const Item &row) { return !row.matches(text); });
        m_list->setItems(found);
    }

    void dropEarlierLogin()
    {
        m_request.renew();
        m_orgData.clear();
        m_list->setItems({});
        m_search->setText({});
        m_needsFirstLoad = true;
    }

    TouchList<Item> *const m_list;
    TextInputWithSearchIcon *const m_search;
    QList<Item> m_orgData; // The rows of the last load.
    bool m_needsFirstLoad = true;
    Lifetime m_request;
};

} // namespace zebo
