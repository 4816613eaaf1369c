#pragma once

#include "ui/component/CusPanel.h"

namespace zebo {

/// The last tab: the way to the user centre and the device's settings, and the log-out.
class MoreView : public CusPanel {
public:
    MoreView();

private:
    QWidget *link(const QString &title, const QPixmap &icon, void (*action)());
    void logOut();
};

} // namespace zebo
