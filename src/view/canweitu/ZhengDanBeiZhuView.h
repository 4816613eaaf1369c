#pragma once

#include "ui/component/CusPanel.h"
#include "ui/toolkit/TouchList.h"
#include "view/canweitu/ResultEvents.h"

namespace zebo {

class ItemTextInput;

/// Composes the remark of a whole order (zhengdan beizhu) from kitchen messages, ready-made remarks and typed text.
class ZhengDanBeiZhuView : public CusPanel {
    Q_OBJECT

public:
    ZhengDanBeiZhuView();

    void initPage();

    QString remarks; ///< What the input shows at first; after "确定", the composed remark.

signals:
    void detailOpraEventSeven(const zebo::DetailOpraEventSeven &event);

private:
    void initData();
    void confirm();

    TouchList<QString> *m_messages;
    ItemTextInput *m_typed;
    TouchList<QString> *m_readyMade;
};

} // namespace zebo
