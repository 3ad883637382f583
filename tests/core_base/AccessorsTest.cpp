/*
 * Tests access to described members through cached property lists, and the checked casts of
 * CastTo. Boat and Trawler mark their members with Rank, and a list gathers the members that carry
 * one kind of mark, those of the base included. The caller may pass a function that reworks the
 * list before it is stored. After that the same list is handed out again.
 */
#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include <gmock/gmock.h>

#include "core/extensions/accessors/CastTo.h"
#include "core/extensions/accessors/TypeExt.h"
#include "runtime/TypeTable.h"

namespace {

using namespace Halvor::Extensions;
using TypeExt::GetCachedProperties;
using TypeExt::PropertyList;

/// Each test takes a kind of its own, because lists are kept for the whole process.
template <int Kind>
struct Rank {
    int Order;
};

struct Boat {
    int Length = 4;

    static void Describe(TypeTable<Boat>& type) {
        // One mark for each kind in use: 0 for sorting, 1 for reading and writing, 2 for a plain
        // list and 3 for threads.
        type.Field("Length", &Boat::Length).With(Rank<0>{2}).With(Rank<1>{}).With(Rank<2>{}).With(Rank<3>{});
    }
};

struct Named {
    std::string Name;
};

// Boat comes after Named, so its part normally does not start at the Trawler's own address, and
// access to Length has to allow for that.
struct Trawler : Named, Boat {
    static void Describe(TypeTable<Trawler>& type) {
        type.Base<Boat>();
        type.Property(
                "Crew", [](const Trawler&) { return 3; }, nullptr)
            .With(Rank<0>{1})
            .With(Rank<1>{});
        type.Property<std::string>("Name", nullptr,
                                   [](Trawler& boat, std::string name) { boat.Name = std::move(name); })
            .With(Rank<1>{});
    }
};

TEST(CachedProperties, KeepTheFirstListThatCouldBeMade) {
    using List = PropertyList<Rank<0>>;
    // A function that throws must leave nothing stored, or the next call could not sort the list.
    EXPECT_THROW(GetCachedProperties<Rank<0>>(TypeOf<Trawler>(), [](const List&) -> List { throw Error("no"); }),
                 Error);

    const List& sorted = GetCachedProperties<Rank<0>>(TypeOf<Trawler>(), [](List list) {
        std::ranges::sort(list, {}, [](const auto& property) { return property.AttributeT().Order; });
        return list;
    });
    ASSERT_EQ(sorted.size(), 2U);
    EXPECT_EQ(sorted[0].PropertyName(), "Crew");
    // The list exists by now, so this function's empty result is not used and the same object
    // comes back.
    EXPECT_EQ(&GetCachedProperties<Rank<0>>(TypeOf<Trawler>(), [](const List&) { return List(); }), &sorted);
    EXPECT_EQ(GetCachedProperties<Rank<2>>(TypeOf<Trawler>()).size(), 1U);
}

TEST(CachedProperties, ChangeTheRecordInPlace) {
    const auto& properties = GetCachedProperties<Rank<1>>(TypeOf<Trawler>());
    ASSERT_EQ(properties.size(), 3U);
    // Without sorting, the base's members come first, then the type's own in the order described.
    const CachedProperty& length = properties[0];
    const CachedProperty& crew = properties[1];
    const CachedProperty& name = properties[2];

    const AnyValue boat = AnyValue::From(Trawler());
    length.SetValue(boat, AnyValue::From(12));
    name.SetValue(boat, AnyValue::From("Gull"));
    // Crew has no setter. The write is ignored without an error, whereas reading Name, which has
    // no getter, throws.
    crew.SetValue(boat, AnyValue::From(9));
    EXPECT_EQ(boat.As<Trawler>().Length, 12);
    EXPECT_EQ(boat.As<Trawler>().Name, "Gull");
    EXPECT_EQ(crew.GetValue(boat).As<int>(), 3);

    EXPECT_THAT([&] { name.GetValue(boat); }, testing::ThrowsMessage<Error>(testing::StrEq("Missing getter method")));
    EXPECT_THROW(length.SetValue(boat, AnyValue::From("long")), InvalidCastError);
    EXPECT_THROW(crew.GetValue(AnyValue::From(Boat())), InvalidCastError);
}

TEST(CachedProperties, AreListedOnceForManyThreads) {
    std::atomic<int> updates = 0;
    const auto ask = [&updates] {
        const auto& properties = GetCachedProperties<Rank<3>>(TypeOf<Trawler>(), [&updates](auto list) {
            ++updates;
            return list;
        });
        EXPECT_EQ(properties.at(0).GetValue(AnyValue::From(Trawler())).As<int>(), 4);
    };
    std::vector<std::jthread> threads(8);
    for (std::jthread& thread : threads) thread = std::jthread(ask);
    // Destroying a jthread joins it, so all eight have finished before the count is read.
    threads.clear();
    EXPECT_EQ(updates, 1);
}

TEST(CastTo, RefusesWhatDoesNotFit) {
    enum class Small : uint8_t {};
    EXPECT_EQ(CastTo<uint8_t>::From(200), 200);
    // The fraction is cut off before the range is checked, so -0.9 becomes 0 and fits.
    EXPECT_EQ(CastTo<uint8_t>::From(-0.9), 0);
    EXPECT_EQ(CastTo<int>::From(CastTo<Small>::From(255)), 255);
    EXPECT_THROW(CastTo<Small>::From(300), OverflowError);
    EXPECT_THROW(CastTo<uint64_t>::From(-1), OverflowError);
    // The value is 2^31, one more than an int32_t holds. A float cannot represent 2147483647 and
    // rounds it to this very number, so comparing with the limit as a float would let it pass.
    EXPECT_THROW(CastTo<int32_t>::From(2147483648.0F), OverflowError);
    // NaN compares false with every bound, so a check that looks just for values outside the range
    // would miss it.
    EXPECT_THROW(CastTo<int32_t>::From(std::nan("")), OverflowError);
}

}  // namespace
