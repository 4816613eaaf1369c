#pragma once

#include "record/Wire.h"

namespace zebo {

class LocalStore;

/// The device's own settings: pairs of a key and a text, the same for every hotel and user.
///
/// Despite the name they lie unencrypted in "LocalStore.db", so this is no place for a user's secrets. Every call goes
/// to the file and throws a `DatabaseError` when that fails. Yes and no are "true" and "false".
class EncryptedLocalStoreUtil {
public:
    EncryptedLocalStoreUtil() = delete;

    /// The empty text for a key that was never written; absent only when an absent value was stored.
    static Text getItem(const Text &name);
    /// An absent name is not written.
    static void setItem(const Text &name, const Text &value);

    /// The settings whose key is like the item followed by anything; all of them for an empty item.
    static OptionalList<LocalStore> getItemList(const Text &item);
    /// The settings that hold the item as their value; all of them for an empty item.
    static OptionalList<LocalStore> getItemListByValue(const Text &item);
    /// Empties the platform's secret store, unless the last reset was given the same text.
    static void reset(const QString &checkStr = {});

    /// "true" makes the next login download every code table again.
    static inline const QString DB_BUILD_FLAG = u"db_build_flag"_s;
    /// The hotel group of the last login.
    static inline const QString LAST_GROUP_CODE = u"lastGroupCode"_s;
    /// The code that was typed at the last login.
    static inline const QString HOTEL_OR_GROUP_CODE = u"hotelOrGroupCode"_s;
    /// Whether the code tables came from the training server.
    static inline const QString LAST_IS_TRAIN = u"last_is_train"_s;
    /// "true" once the stored menus are whole: earlier programs kept only those of the day of their download.
    static inline const QString MENUS_KEPT_WHOLE = u"menus_kept_whole"_s;
    static inline const QString PRINTER = u"printer"_s;
    static inline const QString FLASHPRINT = u"flashprint"_s;

    // Reserved keys, which this program neither reads nor writes.
    static inline const QString HOTEL_USERNAME = u"hotelUsername"_s;
    static inline const QString HOTEL_PASSWORD = u"hotelPassword"_s;
    static inline const QString HOTEL_FONTSCALE = u"hotelFontScale"_s;
    static inline const QString ASSETS_AUTO_UPDATE = u"assetsAutoUpdate"_s;
    static inline const QString USE_ENGLISH_LANGUAGE = u"useEnglishLanguage"_s;
    static inline const QString USE_LEVEL_MENU = u"useLevelMenu"_s;
    static inline const QString HOTEL_FOODCOLUMN = u"hotelFoodColumn"_s;
    static inline const QString HOTEL_FOODROW = u"hotelFoodRow"_s;
    static inline const QString HOTEL_FOODIMAGESOURCE = u"hotelFoodImageSource"_s;
    static inline const QString TPMAP_AUTO_REFRESH = u"tpmapAutoRefresh"_s;
    static inline const QString TPMAP_REFRESH_TIME = u"tpmapRefreshTime"_s;
    static inline const QString IS_KEY_BOARD = u"isKeyBoard"_s;
    static inline const QString IS_HOTEL = u"isHotel"_s;
    static inline const QString IS_KUAICAN = u"isKuaiCan"_s;
    static inline const QString KAICAN_PCCODE = u"kaiCanPccode"_s;
    static inline const QString KAICAN_ORDER_NUM = u"KAICAN_ORDER_NUM"_s;
    static inline const QString POS_LIST_NUM = u"posListNum"_s;
    static inline const QString POS_BILL_NUM = u"posBillNum"_s;
    static inline const QString NOT_ARROW_ORDER = u"NOT_ARROW_ORDER"_s;
    static inline const QString IS_TOUCH_ORDER = u"IS_TOUCH_ORDER"_s;
    static inline const QString IS_AUTO_KC = u"IS_AUTO_KC"_s;
    static inline const QString IS_AUTO_RD = u"IS_AUTO_RD"_s;
    static inline const QString IS_USER_OWNER_KEYBORD = u"IS_USER_OWNER_KEYBORD"_s;
    static inline const QString PLU_COLUMNS = u"PLU_COLUMNS"_s;
    static inline const QString AUTO_READ_CARD_MODE = u"AUTO_READ_CARD_MODE"_s;
    static inline const QString IDLE_TIMES = u"IDLE_TIMES"_s;
    static inline const QString NOBORDER = u"noborder"_s;

    // Reserved keys of the logged-in user: a prefix followed by the user's code.
    static QString SKIN() { return userKey(u"skin_"_s); }
    static QString BCKALPHA() { return userKey(u"bckAlpha_"_s); }
    static QString BCKIMG() { return userKey(u"bckImg_"_s); }
    static QString FONT() { return userKey(u"font_"_s); }
    static QString FONT_SIZE() { return userKey(u"font_size_"_s); }

private:
    static QString userKey(const QString &prefix);
};

} // namespace zebo
