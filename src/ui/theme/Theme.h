/*
 * Holds compile-time constants for colours, font sizes and measures, which widgets read straight
 * from the Theme namespace. The rgb helper turns a hex literal into an opaque QColor, while the
 * two translucent colours give their channels directly, because rgb takes no alpha. Nothing here
 * changes at run time, so a new value reaches a widget only when the code that includes it is
 * rebuilt.
 */
#pragma once

#include <QColor>

namespace zebo {

/// The opaque colour 0xRRGGBB.
constexpr QColor rgb(int value)
{
    // The shifts bind tighter than the masks, so each channel is moved down and then cut to a
    // byte: 0x307AFB gives 0x30, 0x7A and 0xFB, that is 48, 122 and 251. Bits above the lowest 24
    // are dropped, so an alpha byte in front of the colour would be lost.
    return {value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF};
}

/// The colours and sizes that screens share. Sizes are in units of a 320-dpi screen.
namespace Theme {

inline constexpr QColor DEFAULT_COLOR_WHITE = rgb(0xFFFFFF);
inline constexpr QColor DEFAULT_COLOR_BLACK = rgb(0x000000);
inline constexpr QColor DEFAULT_COLOR_GRAY = rgb(0xD9DCDE);
inline constexpr QColor THEME_COLOR_BLUE = rgb(0x307AFB);
inline constexpr QColor THEME_FOOD_COLOR_BLUE = rgb(0x2894FF);
inline constexpr QColor HEADER_BAR_BACKGROUND_COLOR = rgb(0xE3E8EE);
inline constexpr QColor FOOTER_BAR_BACKGROUND_COLOR = rgb(0xFFFFFF);
inline constexpr QColor BUTTON_BAR_BACKGROUND_COLOR = rgb(0xF1F5F8);
inline constexpr QColor TIP_BACKGROUND_COLOR = rgb(0xFF0000);
inline constexpr QColor BUTTON_YES_BACKGROUND_COLOR = rgb(0x2878FB);
inline constexpr QColor TABLE_STATUS_COLOR_ALL = rgb(0xCCCCCC);
inline constexpr QColor TABLE_STATUS_BORDER_ALL = rgb(0x9A9A9A);
// The BLUE ending does not tell the hue: FREE holds greens, USE oranges and BOOK purples, so go by
// the value.
inline constexpr QColor TABLE_STATUS_COLOR_FREE_BLUE = rgb(0x80C269);
inline constexpr QColor TABLE_STATUS_BORDER_FREE_BLUE = rgb(0x3A7E35);
inline constexpr QColor TABLE_STATUS_TABLE_FREE_BLUE = rgb(0xB6DDA8);
inline constexpr QColor TABLE_STATUS_TABLE_FREE_BOTTOM_BLUE = rgb(0xA2CD5A);
inline constexpr QColor TABLE_STATUS_COLOR_USE_BLUE = rgb(0xFFB399);
inline constexpr QColor TABLE_STATUS_BORDER_USE_BLUE = rgb(0xFF6C0B);
inline constexpr QColor TABLE_STATUS_TABLE_USE_BLUE = rgb(0xFFBA86);
inline constexpr QColor TABLE_STATUS_TABLE_USE_BOTTOM_BLUE = rgb(0xEE9572);
inline constexpr QColor TABLE_STATUS_COLOR_BOOK_BLUE = rgb(0xC07AB8);
inline constexpr QColor TABLE_STATUS_BORDER_BOOK_BLUE = rgb(0xC07AB8);
inline constexpr QColor TABLE_STATUS_TABLE_BOOK_BLUE = rgb(0xD2A2CC);
inline constexpr QColor TABLE_STATUS_TABLE_BOOK_BOTTOM_BLUE = rgb(0xC07AB8);
inline constexpr QColor TABLE_STATUS_SELECT_COLOR_BLUE = rgb(0x338FEE);
inline constexpr QColor TABLE_STATUS_SELECT_BORDER_BLUE = rgb(0x007AFB);
inline constexpr QColor OPERATION_SELECT_COLOR_BLUE = rgb(0x006BDD);
inline constexpr QColor OPERATION_SELECT_BORDER_BLUE = rgb(0x0055AF);

inline constexpr QColor TextColor = rgb(0x676767);
inline constexpr QColor PromptColor = rgb(0x6C6C6C);
inline constexpr QColor ChosenTextColor = rgb(0x7391C0);
inline constexpr QColor AttentionColor = rgb(0xFF0000); ///< Totals, amounts due and lines not yet sent.
inline constexpr QColor PrimaryColor = rgb(0x4776B3);   ///< The title bar and the button that confirms.
inline constexpr QColor SecondaryColor = rgb(0xECF0F1); ///< The button that cancels.
inline constexpr QColor SearchButtonColor = rgb(0xF8BB4B);
inline constexpr QColor BodyColor = rgb(0xF7F7F7);
inline constexpr QColor RowBorderColor = rgb(0xE7E7E7);
inline constexpr QColor TabBarBorderColor = rgb(0xDBDBDB);
inline constexpr QColor TabUnderlineColor = rgb(0x69A5F0);
inline constexpr QColor ActionBarColor = rgb(0x313131);
inline constexpr QColor GrayKeyColor = rgb(0xECECEC);
inline constexpr QColor WindowBorderColor = rgb(0x777777);
// Black at alpha 20 of 255, about 8 percent. Control lays it over its skin while pressed, so the
// skin's own colour still shows through.
inline constexpr QColor PressedShade{0, 0, 0, 20};
inline constexpr QColor NoticeBoxColor{0, 0, 0, 204}; ///< The toast and the busy mask.

inline constexpr int SmallFontSize = 18;
inline constexpr int FontSize = 25;
inline constexpr int LargeFontSize = 30;

inline constexpr int DesignDensity = 326;
inline constexpr int RowHeight = 100;
inline constexpr int BottomBarHeight = 95;
inline constexpr int StateTabsHeight = 55;
// Button takes this as its height with a fixed vertical policy, so a change here resizes buttons
// too.
inline constexpr int FieldHeight = 60;
inline constexpr int CornerRadius = 5;
inline constexpr int PopUpCornerRadius = 10;

} // namespace Theme

} // namespace zebo
