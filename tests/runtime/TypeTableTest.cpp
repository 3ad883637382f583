/*
 * Checks how described types are reached at run time: their members, methods and interfaces, their
 * lookup by name and the conversions of values. The small types here describe themselves through
 * Describe or DescribeType, and the tests then work through TypeOf and AnyValue, as code does that
 * does not know the C++ type.
 */
#include <gmock/gmock.h>

#include "runtime/Assembly.h"
#include "runtime/TypeTable.h"

namespace Harbour {
namespace {

using testing::ElementsAre;

enum class Tide { Low, High };

void DescribeType(TypeTable<Tide>& type) {
    type.Values({{"Low", Tide::Low}, {"High", Tide::High}});
}

struct IFloating {
    virtual ~IFloating() = default;
    int draught = 3;
};

struct Hull : Object {
    static void Describe(TypeTable<Hull>& type) { type.Field("name", &Hull::name); }
    std::string name;
};

// The virtual base means that a pointer to IFloating cannot be turned into one to Boat by a static
// cast, which makes this a hard case for finding the whole object.
struct Boat : Hull, virtual IFloating {
    static void Describe(TypeTable<Boat>& type) {
        type.Base<Hull>().Implements<IFloating>();
        type.Field("tenders", &Boat::tenders).Required();
        type.Method<&Boat::Moor>("Moor");
    }

    void Moor(int berth, const std::string& side) { name = side + std::to_string(berth); }

    std::vector<Ref<Boat>> tenders;
};

TEST(TypeTable, ReachesInheritedMembersAndInterfacesOfAValueHeldThroughItsBase) {
    const auto boat = New<Boat>();
    // Stored through the interface, yet the value must report Boat, the type of the object itself.
    const AnyValue value = AnyValue::From<std::shared_ptr<IFloating>>(boat);
    ASSERT_EQ(value.Type(), &TypeOf<Boat>());
    EXPECT_THAT(value.Type()->Interfaces(), ElementsAre(&TypeOf<IFloating>()));
    EXPECT_EQ(value.As<Ref<IFloating>>()->draught, 3);

    // The inherited member comes first, ahead of Boat's own. Set needs the address of the part
    // that declares it, hence the conversion to DeclaringType.
    const MemberInfo& name = *value.Type()->Members().front();
    name.Set(value.AddressAs(*name.DeclaringType), AnyValue::From("Tern"));
    EXPECT_EQ(boat->name, "Tern");
    EXPECT_THROW(name.Set(value.AddressAs(*name.DeclaringType), AnyValue::From(1)), InvalidCastError);
    EXPECT_EQ(value.Type()->FindMember("tenders")->Type().Name, "List<Boat>");
}

TEST(TypeTable, AsksForAMethodsArgumentsInOrder) {
    const auto boat = New<Boat>();
    std::vector<std::string> asked;
    // The callback is asked for one argument at a time. The text 7 becomes the number 7 for berth
    // and the string 7 for side, and Moor joins them to 77.
    TypeOf<Boat>().Methods().front()->Invoke(boat.get(), [&](const TypeInfo& parameter) {
        asked.push_back(parameter.Name);
        return parameter.Parse("7");
    });
    EXPECT_THAT(asked, ElementsAre("Int32", "String"));
    EXPECT_EQ(boat->name, "77");
}

TEST(TypeTable, FindsRegisteredTypesByTheEndOfTheirName) {
    Assembly::Named("Harbour").Add<Boat, Tide>();
    EXPECT_THAT(Assembly::TypesCalled("Boat"), ElementsAre(&TypeOf<Boat>()));
    // Only a whole name matches, not just any ending of it.
    EXPECT_TRUE(Assembly::TypesCalled("oat").empty());
    EXPECT_EQ(Assembly::FindType("Harbour", "Harbour.Tide"), &TypeOf<Tide>());
}

TEST(AnyValue, NullConvertsOnlyToTypesThatCanBeEmpty) {
    // An empty optional becomes a plain null that no longer insists on int, so it also converts to
    // an empty pointer.
    const AnyValue null = AnyValue::From(std::optional<int>());
    EXPECT_EQ(null.As<std::optional<int>>(), std::nullopt);
    EXPECT_EQ(null.As<std::shared_ptr<Boat>>(), nullptr);
    EXPECT_THROW(null.As<int>(), InvalidCastError);
    EXPECT_EQ(AnyValue::From(Tide::High).ToString(), "High");
    // A value without a name in the table is written as its number.
    EXPECT_EQ(AnyValue::From(static_cast<Tide>(7)).ToString(), "7");
}

}  // namespace
}  // namespace Harbour
