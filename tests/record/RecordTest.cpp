#include "record/Record.h"

#include "support/Test.h"

namespace zebo::test {
namespace {

using amf::Value;
using testing::ElementsAre;

class Dish : public Record {
    RECORD(Dish, Record, Id{"id"})
    FIELD(Text, id)
    FIELD(Text, state, "F")
};

class Meal : public Dish {
    RECORD(Meal, Dish, Index{"index_1", "id,count"})
    FIELD(int, count)
    FIELD(QDateTime, date)
    FIELD(Bytes, picture)
    FIELD(Ref<Dish>, first)
    FIELD(OptionalList<Dish>, dishes)
};

TEST(Record, DescribesInheritedThenOwnFields)
{
    QStringList names;
    for (const auto &field : Meal::staticType().fields())
        names.append(field->name());
    EXPECT_THAT(names, ElementsAre("id", "state", "count", "date", "picture", "first", "dishes"));
    EXPECT_EQ(Meal::staticType().annotations<annotation::Id>().size(), 1u);
    EXPECT_TRUE(Dish::staticType().annotations<annotation::Index>().empty());
}

TEST(Record, ReadsWhatTheServerSendsAndKeepsTheOtherDefaults)
{
    registerClassAlias(u"test.Dish"_s, Dish::staticType());
    const Value dish = Value::object({{"state", ""}, {"unknown", 1}, {"id", 3000000001.0}}, u"test.Dish"_s);
    const auto meal = fromValue<Ref<Meal>>(Value::object({{"count", 4.0}, {"dishes", Value::array({dish, {}})}}));
    EXPECT_EQ(meal->id(), Text());
    EXPECT_EQ(meal->state(), "F");
    EXPECT_EQ(meal->count(), 4);
    ASSERT_EQ(orEmpty(meal->dishes()).size(), 1);
    EXPECT_EQ(toValue(meal)[u"dishes"],
              Value::collection({Value::object({{"id", "3000000001"}, {"state", ""}}, u"test.Dish"_s)}));
}

TEST(Record, RefusesValuesOfAnotherType)
{
    registerClassAlias(u"test.Dish"_s, Dish::staticType());
    const amf::Members cases[] = {
        {{"id", Value::array({})}}, {{"count", 1e12}},    {{"date", "today"}},
        {{"picture", 1}},           {{"dishes", "none"}}, {{"first", Value::object({}, u"test.Other"_s)}},
    };
    for (const amf::Members &members : cases)
        EXPECT_THROW(fromValue<Ref<Meal>>(Value::object(members)), WireTypeError) << qPrintable(members[0].first);
}

TEST(Record, AnnouncesRealChangesAndNotThoseOfACopy)
{
    const auto dish = make<Dish>();
    QStringList heard;
    dish->changes().addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, [&](const PropertyChangeEvent &event) {
        heard << event.property << event.oldValue.toText().orEmpty() << event.newValue.toText().orEmpty();
    });
    dish->set_state("F");
    dish->set_state("T");
    copyOf(dish)->set_state("X");
    EXPECT_THAT(heard, ElementsAre("state", "F", "T"));
}

} // namespace
} // namespace zebo::test
