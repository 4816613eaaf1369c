#pragma once

#include "view/canweitu/LineScreen.h"
#include "view/canweitu/ResultEvents.h"

namespace zebo {

class ItemTextArea;
class RequirementPicker;

/// The cooking requirements and the note of one line of my order (wode diancai), picked or pending.
class WodeDianCaiNoteView : public LineScreen {
    Q_OBJECT

public:
    WodeDianCaiNoteView();

    void initData();

    EditMode mianType = EditMode::Server;
    int canDanListVerticalScrollPosition = 0; ///< Handed back to the my-order screen.

signals:
    /// The result in local mode, for the opener to write into the line.
    void detailOpraEventSeven(const zebo::DetailOpraEventSeven &event);

private:
    void confirm();

    RequirementPicker *m_picker;
    ItemTextArea *m_note;
};

} // namespace zebo
