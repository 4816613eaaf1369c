#pragma once

#include "base/EventDispatcher.h"
#include "base/Text.h"

namespace zebo {

/// An event of the whole application: above all, the start and the end of a busy period.
struct AppEvent {
    static inline const QString APP_LOGOUT = u"appLogout"_s;
    static inline const QString APP_LOGIN = u"appLogin"_s;
    static inline const QString MASK_ADD = u"maskAdd"_s;
    static inline const QString MASK_REMOVE = u"maskRemove"_s;

    QString type;
    QString text{};    ///< The message on the busy mask.
    double value = -1; ///< Progress in percent; negative for none.
};

/// Where the application events travel.
class AppEventDispatcher : public EventDispatcher<AppEvent> {
public:
    static AppEventDispatcher &getInstance()
    {
        static AppEventDispatcher instance;
        return instance;
    }

private:
    AppEventDispatcher() = default;
    Q_DISABLE_COPY_MOVE(AppEventDispatcher)
};

} // namespace zebo
