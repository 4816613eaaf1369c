/*
 * Makes up dish records, and packs the list of them as AMF and then zlib. The generator has a
 * fixed seed, so the same count gives the same dishes in every run, and a smaller block holds the
 * first dishes of a larger one. Each dish draws its values in the order of the setters, so another
 * order or an extra draw changes the dishes after it too.
 */
#include "bench/Dishes.h"

#include "amf/Amf3.h"
#include "amf/Compression.h"
#include "record/RpcClassAliasUtil.h"
#include "record/entity/PosPluAll.h"

#include <QRandomGenerator>

namespace zebo::bench {

namespace {

Ref<PosPluAll> madeUpDish(int number, QRandomGenerator &random)
{
    const auto word = [&](int length, char16_t first, int choices) {
        QString text;
        while (text.size() < length)
            text += QChar(first + random.bounded(choices));
        return text;
    };
    const QDateTime created = QDateTime::fromSecsSinceEpoch(1'600'000'000 + random.bounded(30'000'000));

    auto dish = make<PosPluAll>();
    dish->set_id(QString::number(500 + number));
    dish->set_hotelGroupId("2");
    dish->set_hotelId("9");
    // Six digits that begin with 1 for every number below 100,000. MenuScreen::typeKey needs this
    // for its key to match all dishes.
    dish->set_code(QString::number(100'000 + number));
    // Fifty dishes share a sort: numbers 0 to 49 get 100, 50 to 99 get 101.
    dish->set_sortCode(QString::number(100 + number / 50));
    dish->set_descript(word(5, u'一', 2000));
    dish->set_descriptEn(word(20, u'a', 26));
    dish->set_helpcode(word(5, u'A', 26));
    dish->set_price(u"%1.00"_s.arg(random.bounded(500)));
    dish->set_costPrice(u"%1.50"_s.arg(random.bounded(200)));
    dish->set_unit("份");
    dish->set_menu("11111");
    dish->set_flag(word(6, u'0', 2).leftJustified(30, u'0'));
    dish->set_isHalt("F");
    dish->set_listOrder(QString::number(number));
    dish->set_createUser("ADMIN");
    dish->set_createDatetime(created);
    dish->set_modifyUser("ADMIN");
    dish->set_modifyDatetime(created.addSecs(random.bounded(1'000'000)));
    return dish;
}

} // namespace

QByteArray blockOfDishes(int count)
{
    RpcClassAliasUtil::init();
    QRandomGenerator random(1);
    List<PosPluAll> dishes;
    for (int number = 0; number < count; ++number)
        dishes.append(madeUpDish(number, random));
    return amf::deflate(amf::encode(toValue(dishes)), amf::Framing::Zlib);
}

} // namespace zebo::bench
