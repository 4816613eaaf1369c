#pragma once

#include "finger/Finger.h"
#include "support/Test.h"
#include "ui/component/CusPanel.h"
#include "ui/theme/AssetsBitmapData.h"
#include "ui/toolkit/Stage.h"

#include <deque>

namespace zebo::test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A screen that a test fills from outside.
class OpenPanel : public CusPanel {
public:
    using CusPanel::addRawChild;
    using CusPanel::CusPanel;
    using CusPanel::doButton;
    using CusPanel::setContent;
};

/// A shown stage with an empty view stack.
class OnStage : public testing::Test {
protected:
    OnStage()
    {
        AssetsBitmapData::initBitmapData();
        stage.setContent(navigator);
    }

    OpenPanel *showScreen(const Box &content)
    {
        auto *screen = navigator->pushView<OpenPanel>();
        screen->setContent(content);
        finger.settle();
        return screen;
    }

    /// Counts how often the signal is raised from now on.
    template <class Sender, class Signal>
    const int &countOf(Sender *sender, Signal signal)
    {
        int &count = m_counts.emplace_back();
        listen(sender, signal, sender, [&count] { ++count; });
        return count;
    }

private:
    std::deque<int> m_counts;

protected:
    ManualClock clock;
    Stage stage;
    ViewNavigator *navigator = new ViewNavigator;
    Finger finger{clock};
};

} // namespace zebo::test
