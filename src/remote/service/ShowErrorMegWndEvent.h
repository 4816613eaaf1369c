#pragma once

#include "remote/service/ServiceErrorEvent.h"

namespace zebo {

/// Asks for a message window about a fault. Raised on `ExceptUtil::dispatcher` when the business date has changed.
struct ShowErrorMegWndEvent {
    static inline const QString SHOW_MSG_BIZ_WND = u"show_msg_biz_wnd"_s;
    static inline const QString SHOW_MSG_WND = u"show_msg_wnd"_s;

    QString type;
    QString title;
    ServiceErrorEvent serviceErrorEvent;
    ErrorMessage errorMessage;
    Text faultString;
    Text faultDetail = "";
    bool onlyOne = false;
};

} // namespace zebo
