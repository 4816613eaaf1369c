#pragma once

#include <QPixmap>

namespace zebo {

/// The icons that all screens share, drawn from "assets/icons" and built into the program.
///
/// They are null until `initBitmapData()`, and again once the application object is gone. Each has as many pixels as
/// the screen is dense, so lay it out by `deviceIndependentSize()`, never by `size()`, `width()` or `height()`. The
/// sizes below are in those units.
class AssetsBitmapData {
    // The statics are made before the application object, when QPixmap's default constructor aborts the program.
    static constexpr QPlatformPixmap *NoData = nullptr;

public:
    AssetsBitmapData() = delete;

    /// Renders all icons. Needs the application object.
    static void initBitmapData();

    /// 56 x 28: the state of a table in words, flush with the top right corner of its tile.
    static inline QPixmap reserveIcon{NoData}, freeIcon{NoData}, occupyIcon{NoData};
    /// 84 x 56: the table on a tile. A white shape without inner colours, to be tinted.
    static inline QPixmap tableIcon{NoData};

    /// 96 x 80, with caption, for the light tab bar: table map, reservations, bills and more. 2 is the selected tab.
    static inline QPixmap canWeiTuIcon1{NoData}, canWeiTuIcon2{NoData}, dingDanIcon1{NoData}, dingDanIcon2{NoData},
        zhangDanIcon1{NoData}, zhangDanIcon2{NoData}, moreIcon1{NoData}, moreIcon2{NoData};
    /// 96 x 80, with caption, for the dark order bar: more, bill head, checkout, order and send.
    static inline QPixmap moreIcon{NoData}, zhudanIcon{NoData}, jiezhangIcon{NoData}, diancaiIcon{NoData},
        xiadanIcon{NoData};

    /// 40 x 36: outlet, user and total. For the title bar and for white alike; the gap before a label is included.
    static inline QPixmap weiZhiIcon{NoData}, userIcon{NoData}, moneyIcon{NoData};

    /// 28 x 36, white, for the title bar.
    static inline QPixmap leftArrowIcon{NoData};
    /// 28 x 36, grey, for the end of a row.
    static inline QPixmap rightArrowIcon{NoData};
    /// 36 x 36: an empty ring, a ticked disc, the check mark of a chosen row, and a ticked box.
    static inline QPixmap selectedIcon1{NoData}, selectedIcon2{NoData}, selectedIcon3{NoData}, selectedIcon4{NoData};

    /// 44 x 44: the buttons of the stepper.
    static inline QPixmap incrementIcon{NoData}, decrementIcon{NoData};
    /// 40 x 40, grey, for the right end of a white search field; the margin is included.
    static inline QPixmap searchIcon{NoData}, closeicon{NoData};

    /// 130 x 130: a dish cover that carries the white count in its middle. Only the middle 80 of the height are drawn
    /// on.
    static inline QPixmap totalBgIcon{NoData};
    /// 60 x 26: the badge of a category, wide enough for a white "88.00" of size 18.
    static inline QPixmap iconnumber{NoData};

    /// 56 x 56, for the start of a white row.
    static inline QPixmap moreViewUserCenter{NoData}, moreViewDaYinJi{NoData}, moreViewUpdate{NoData},
        moreViewNetTest{NoData}, moreViewVersion{NoData}, moreViewLinkSetting{NoData};

    /// 72 x 64, for the alert boxes; the gap before the text is included.
    static inline QPixmap alertOk{NoData}, alertError{NoData}, alertWarn{NoData};

    /// 48 x 48, for white rows.
    static inline QPixmap deleteIcon{NoData}, dingdanprintIcon{NoData};
};

} // namespace zebo
