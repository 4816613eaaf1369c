#pragma once

#include "record/vo/CodeRow.h"
#include "ui/component/CusPanel.h"
#include "ui/toolkit/TouchList.h"

namespace zebo {

/// The chooser of the outlet (canting: restaurant) and the table type that the table map shows. One tap changes one of
/// the two and returns to the map.
class CanTingSelectView : public CusPanel {
public:
    CanTingSelectView();

    /// Loads each list that is still empty, and selects in it the code that the map shows. A new login empties both.
    void initData(const Text &pcode, const Text &typeCode);

private:
    using CodeList = TouchList<Ref<CodeRow>>;

    void loadOutlets(const Text &pcode);
    void loadTypes(const Text &typeCode);
    void choose();

    CodeList *const m_outlets;
    CodeList *const m_types;
    Lifetime m_requests;
};

} // namespace zebo
