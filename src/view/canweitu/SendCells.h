#pragma once

#include "ui/renderer/ChoiceRows.h"

namespace zebo {

/// A cell that acts like a button.
struct ActionCell {
    QString descript;
    std::function<void()> run;
};

/// Draws an action with its label centred, and never as selected.
template <int FontSize>
struct ActionRenderer {
    void operator()(Cell &cell, const ActionCell &action) const
    {
        drawRowSkin(cell);
        cell.text(cell.rect(), action.descript, {.size = FontSize, .align = Qt::AlignCenter});
    }
};

/// The actions of the send screen (xiadan), and those of its batch pop-up.
using ItemRendererForXiaDan = ActionRenderer<Theme::LargeFontSize>;
using ItemRendererForUpdateNum = ActionRenderer<20>;

/// A message to the kitchen, and a ready-made remark for the whole order (zhengdan beizhu).
inline constexpr ItemRendererWithSelectedIcon ItemRendererForKitMsg{
    {.size = Theme::LargeFontSize, .align = Qt::AlignCenter}};
inline constexpr ItemRendererWithSelectedIcon ItemRendererForZhengDanBeiZhu{{.size = Theme::LargeFontSize}};

} // namespace zebo
