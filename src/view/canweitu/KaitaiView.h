#pragma once

#include "record/Wire.h"
#include "ui/component/CusPanel.h"

namespace zebo {

class ItemLable;
class ItemTextInput;
class PosMaster;
struct HeadForm;

/// The form that opens a table (kaitai), and that changes the guests, waiters and statistics code of an open bill.
class KaitaiView : public CusPanel {
public:
    KaitaiView();

    bool isEdit = false;
    /// The table to open.
    Text tableNo = "";
    Text pccode;
    Text pcCodeDesc;
    /// The head to edit; it is only read.
    Ref<PosMaster> posMaster;

    void initData();
    /// Opens the table with that head, and goes on to its bill. After a refusal the form stays as it is.
    void savePosMaster(const Ref<PosMaster> &head);

private:
    template <class Chooser, class Signal>
    void choose(ItemLable *row, Signal chosen);
    void fillForm(const Text &table, const HeadForm &form);
    void clearForm();
    void confirm();
    void open(const HeadForm &form);

    ItemLable *const m_table;
    ItemTextInput *const m_guests;
    ItemLable *const m_waiters;
    ItemLable *const m_statisticsCode;
    ItemLable *const m_action;
    bool m_needsStatisticsCode = false;
    Lifetime m_visit;
};

} // namespace zebo
