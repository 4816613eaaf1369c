#pragma once

#include "ui/toolkit/TouchList.h"
#include "view/canweitu/LineScreen.h"
#include "workflow/ordering/LineOperations.h"

namespace zebo {

/// The operations (misspelt) on one line of my order (wode diancai).
class WodeDianCaiOpertaionView : public LineScreen {
public:
    WodeDianCaiOpertaionView();

    void initPage();

    int orderListverticalScrollPosition = 0; ///< Where the my-order list stood, to find the line there again.

private:
    /// Pushes the screen, and hands it the bill and the line.
    template <class Screen>
    Screen *open();

    void run(LineOperation operation);
    void deleteLine();
    void returnLine();

    TouchList<LineOperation> *m_operations;
    Lifetime m_opening;
};

} // namespace zebo
