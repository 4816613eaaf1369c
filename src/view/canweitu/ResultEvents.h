#pragma once

#include "base/Text.h"
#include "record/Wire.h"
#include "workflow/ordering/RequirementChoice.h"

namespace zebo {

/// The result of the open-item editor.
struct EventForApp {
    static inline const QString OK = u"ok"_s;
    static inline const QString CANCEL = u"cancel"_s;

    QString type;
    QVariant data;
};

/// The result of the cooking-requirement screen and, with only its `remark`, of the whole-order remark screen.
struct DetailOpraEventSeven : Cooking {
    bool addFlag = true;
    List<PosConddtl> cookList;
};

} // namespace zebo
