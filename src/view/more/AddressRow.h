#pragma once

#include "ui/component/FormRows.h"
#include "ui/component/TextInputs.h"

namespace zebo {

/// The row in which a server's address is typed.
class AddressRow : public ItemTextInput {
public:
    /// Above and between the rows of the forms that hold one.
    static constexpr int Spacing = 10;

    AddressRow()
        : ItemTextInput(u"地址"_s, Qt::AlignCenter)
    {
        input()->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    }
};

} // namespace zebo
