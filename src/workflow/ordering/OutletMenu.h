#pragma once

#include "record/Wire.h"

namespace zebo {

class PosPluAll;
class PosSortAll;

/// What an outlet offers, as the local tables had it when this was made, and the category that is open.
class OutletMenu {
public:
    OutletMenu() = default;
    /// Reads the categories and their items, and opens "所有". An outlet without categories offers the whole hotel's.
    explicit OutletMenu(const Text &pcCode);

    /// "所有", which has the empty code, and then the outlet's own.
    const List<PosSortAll> &categories() const { return m_categories; }
    void open(const PosSortAll &category);

    /// The items of the open category.
    const List<PosPluAll> &nowPlu() const { return m_nowPlu; }
    /// The items of all categories whose help code, code or name holds the text, in either case. Without a text or
    /// anything to search, those of the open category.
    List<PosPluAll> search(const QString &text) const;

private:
    List<PosSortAll> m_categories;
    List<PosPluAll> m_orgPlu;
    List<PosPluAll> m_nowPlu;
    QStringList m_searchKeys; // One for each of m_orgPlu, in lower case.
};

} // namespace zebo
