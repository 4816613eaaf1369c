#pragma once

#include "store/mapper/ListCast.h"
#include "store/mapper/LocalEntityManager.h"

namespace zebo {

/// The operations of `LocalEntityManager`, each with the name of its file.
class SrcDataUtil {
public:
    SrcDataUtil() = delete;

    /// A `hotelGroupId` or `hotelId` that is still "0" becomes the session's first.
    static qint64 save(Record &value, const QString &dbName);
    static int remove(const Record &o, const QString &dbName) { return manager(dbName).remove(o); }

    template <class T>
    static OptionalList<T> findAll(const QString &dbName)
    {
        return listCast<T>(manager(dbName).findAll(T::staticType()));
    }

    template <class T>
    static OptionalList<T> findNativeSQL(const QString &sql, const QString &dbName, const amf::Values &values = {})
    {
        return listCast<T>(manager(dbName).findByNativeSQL(sql, T::staticType(), values));
    }

    template <class T>
    static PlainRows execNativeSQL(const QString &sql, const QString &dbName, const amf::Values &values = {})
    {
        return manager(dbName).execByNativeSQL(sql, T::staticType(), values);
    }

    static inline const QString MOR_VANE = u"Morvane"_s;

    // The names of files that start anew every day.
    static QString QX_PHONE() { return ofToday(u"QX_Phone_"_s); }
    static QString QX_GONGAN() { return ofToday(u"QX_GongAn_"_s); }
    static QString QX_FangKong() { return ofToday(u"QX_FangKong_"_s); }
    static QString QX_TCL() { return ofToday(u"QX_TCL_"_s); }
    static QString QX_WASUTV() { return ofToday(u"QX_WasuTV"_s); }
    static QString QX_INT() { return ofToday(u"QX_INT"_s); }

private:
    static LocalEntityManager &manager(const QString &dbName)
    {
        return LocalSQLConnection::getLocalEntityManager(dbName);
    }
    static QString ofToday(const QString &prefix);
};

} // namespace zebo
