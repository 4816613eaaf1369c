#pragma once

#include <QPixmap>

namespace zebo {

/// The icons that all screens share, drawn from "assets/icons" and built into the program.
///
/// They are null until `initBitmapData()`, and again once the application object is gone. Each has as many pixels as
/// the screen is dense, so lay it out by `deviceIndependentSize()`, never by `size()`, `width()` or `height()`. The
/// sizes below are in those units.
class AssetsBitmapData {
public:
    AssetsBitmapData() = delete;

    /// Renders all icons. Needs the application object.
    static void initBitmapData();

    /// 56 x 28: the state of a table in words, flush with the top right corner of its tile.
    static inline QPixmap reserveIcon, freeIcon, occupyIcon;
    /// 84 x 56: the table on a tile. A white shape without inner colours, to be tinted.
    static inline QPixmap tableIcon;

    /// 96 x 80, with caption, for the light tab bar: table map, reservations, bills and more. 2 is the selected tab.
    static inline QPixmap canWeiTuIcon1, canWeiTuIcon2, dingDanIcon1, dingDanIcon2, zhangDanIcon1, zhangDanIcon2,
        moreIcon1, moreIcon2;
    /// 96 x 80, with caption, for the dark order bar: more, bill head, checkout, order and send.
    static inline QPixmap moreIcon, zhudanIcon, jiezhangIcon, diancaiIcon, xiadanIcon;

    /// 40 x 36: outlet, user and total. For the title bar and for white alike; the gap before a label is included.
    static inline QPixmap weiZhiIcon, userIcon, moneyIcon;

    /// 28 x 36, white, for the title bar.
    static inline QPixmap leftArrowIcon;
    /// 28 x 36, grey, for the end of a row.
    static inline QPixmap rightArrowIcon;
    /// 36 x 36: an empty ring, a ticked disc, the check mark of a chosen row, and a ticked box.
    static inline QPixmap selectedIcon1, selectedIcon2, selectedIcon3, selectedIcon4;

    /// 44 x 44: the buttons of the stepper.
    static inline QPixmap incrementIcon, decrementIcon;
    /// 40 x 40, grey, for the right end of a white search field; the margin is included.
    static inline QPixmap searchIcon, closeicon;

    /// 130 x 130: a dish cover that carries the white count in its middle. Only the middle 80 of the height are drawn
    /// on.
    static inline QPixmap totalBgIcon;
    /// 60 x 26: the badge of a category, wide enough for a white "88.00" of size 18.
    static inline QPixmap iconnumber;

    /// 56 x 56, for the start of a white row.
    static inline QPixmap moreViewUserCenter, moreViewDaYinJi, moreViewUpdate, moreViewNetTest, moreViewVersion,
        moreViewLinkSetting;

    /// 72 x 64, for the alert boxes; the gap before the text is included.
    static inline QPixmap alertOk, alertError, alertWarn;

    /// 48 x 48, for white rows.
    static inline QPixmap deleteIcon, dingdanprintIcon;
};

} // namespace zebo
