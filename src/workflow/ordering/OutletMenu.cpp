/*
 * Loads an outlet's categories and items from the local tables once, then answers category
 * switches and text searches. The constructor fills the full item list and, beside it, a list of
 * lower-case search keys. Opening a category replaces just the list on show, while a search runs
 * over the full list whichever category is open.
 */
#include "workflow/ordering/OutletMenu.h"

#include "record/entity/PosPluAll.h"
#include "record/entity/PosSortAll.h"
#include "store/PosIpUtil.h"

#include <QStringBuilder>

namespace zebo {

namespace {

/// A line break cannot be typed into the search field, so no match runs from one text into the next.
QString searchKey(const PosPluAll &item)
{
    return QString(item.helpcode().orEmpty() % u'\n' % item.code().orEmpty() % u'\n' % item.descript().orEmpty())
        .toLower();
}

Ref<PosSortAll> allCategories()
{
    auto category = make<PosSortAll>();
    category->set_code("");
    category->set_descript(u"所有"_s);
    return category;
}

} // namespace

OutletMenu::OutletMenu(const Text &pcCode)
    : m_categories(orEmpty(PosIpUtil::getPosSortAllByPccode(pcCode)))
{
    QStringList codes;
    for (const Ref<PosSortAll> &category : std::as_const(m_categories))
        codes.append(category->code().orEmpty());
    // The codes are collected before this entry goes in, so its empty code is not passed to the
    // item query.
    m_categories.prepend(allCategories());

    m_nowPlu = m_orgPlu = orEmpty(PosIpUtil::getPosPluAllByCodeInit(codes));
    m_searchKeys.reserve(m_orgPlu.size());
    for (const Ref<PosPluAll> &item : std::as_const(m_orgPlu))
        m_searchKeys.append(searchKey(*item));
}

void OutletMenu::open(const PosSortAll &category)
{
    m_nowPlu = category.code().orEmpty().isEmpty() ? m_orgPlu : orEmpty(PosIpUtil::getPosPluAllByCode(category.code()));
}

List<PosPluAll> OutletMenu::search(const QString &text) const
{
    if (text.isEmpty() || m_orgPlu.isEmpty())
        return m_nowPlu;
    const QString wanted = text.toLower();
    List<PosPluAll> found;
    for (qsizetype index = 0; index < m_orgPlu.size(); ++index) {
        // The key at an index belongs to the item at the same index, so both lists must keep the
        // same length and order.
        if (m_searchKeys[index].contains(wanted))
            found.append(m_orgPlu[index]);
    }
    return found;
}

} // namespace zebo
