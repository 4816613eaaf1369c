#pragma once

#include <QString>

namespace zebo {

/// A view that can be asked to draw itself anew.
class IThemeView {
public:
    virtual ~IThemeView() = default;

    virtual void invalidateDisplayList() = 0;
    virtual QString name() const = 0;
};

} // namespace zebo
