/*
 * Pins down the edge cases of small helpers for names, numbers, sequences and scenes, mostly as
 * tables of input and expected output. The scene tests build objects from short YAML texts and
 * look at what the loader or helper did to them. Gauge and Square describe their members in a type
 * table, which is how the loader and the property accessors reach them by name or by mark.
 */
#include <climits>

#include "core/extensions/accessors/PropertyInfoHelper.h"
#include "core/extensions/game/CommonExtensions.h"
#include "core/extensions/types/StructRecord.h"
#include "core/extensions/utility/DropdownExtension.h"
#include "core/extensions/utility/GraphicExtension.h"
#include "core/extensions/utility/InspectorAttributes.h"
#include "core/extensions/utility/NumberExtensions.h"
#include "core/extensions/utility/SceneExtensions.h"
#include "core/extensions/utility/SequenceExtensions.h"
#include "core/extensions/utility/StringExtension.h"
#include "core/extensions/utility/VectorExtension.h"
#include "runtime/Assembly.h"
#include "tests/support/engine/EngineTest.h"

namespace {

using namespace Extension::CommonExtensions;
using namespace Tamsk::Attributes;
using namespace Tamsk::Extensions;
using CustomExtension::VectorExtension::BasicDirections;

TEST(Utility, ChangesTheCaseOfNames) {
    // A run of capitals counts as one word up to the capital that starts the next, so HUDScreen
    // splits into HUD and Screen. An underscore separates words in camel case but leaves the
    // spaced form untouched, and a name without letters turns into the text "null".
    const struct {
        const char* name;
        const char* camel;
        const char* spaced;
    } cases[] = {{"MaxBeforeBitesDelay", "maxBeforeBitesDelay", "Max Before Bites Delay"},
                 {"HUDScreen", "hudScreen", "HUD Screen"},
                 {"MAX_Value", "maxValue", "MAX_Value"},
                 {"PlayerID", "playerId", "Player ID"},
                 {"_", "null", "_"}};
    for (const auto& [name, camel, spaced] : cases) {
        EXPECT_EQ(StringExtension::ToCamelCase(name), camel);
        EXPECT_EQ(StringExtension::CamelCaseToSpace(name), spaced);
    }
    // The second argument is a set of separator characters, not a phrase. Empty pieces are
    // dropped, so only a and b are left to join.
    EXPECT_EQ(StringExtension::Replace(";a,,b;", ",;", " + "), "a + b");
}

TEST(Utility, NumbersKeepToTheirRanges) {
    EXPECT_EQ(IntegerExtension::Mod(-1, 5), 4);
    // In C++ the plain expression INT_MIN % -1 is undefined, because the matching quotient does
    // not fit an int, so this pair needs a case of its own.
    EXPECT_EQ(IntegerExtension::Mod(INT_MIN, -1), 0);
    EXPECT_THROW(IntegerExtension::Mod(1, 0), DivideByZeroError);
    // Digits start at the left and unused places stay 0, so the array for 7 does not tell it from
    // 70.
    const std::pair<uint8_t, std::array<uint8_t, 3>> digits[] = {
        {0, {0, 0, 0}}, {7, {7, 0, 0}}, {42, {4, 2, 0}}, {100, {1, 0, 0}}, {255, {2, 5, 5}}};
    for (const auto& [number, separated] : digits) EXPECT_EQ(IntegerExtension::SeparateDigits(number), separated);
    // Channels are clamped to 0 to 1 first, and the fraction is cut off: 0.5 * 255 = 127.5 becomes
    // 127, or 7F. Alpha does not appear in the text.
    EXPECT_EQ(GraphicExtension::ToRGBHex({2, 0.5F, -1, 0}), "#FF7F00");
    // Angles are compared as turns either side of zero and returned within 0 to 360. So 300 means
    // -60, is raised to -30 and comes back as 330, while -200 means 160 and is lowered to 30.
    for (const auto& [angle, clamped] :
         {std::pair<float, float>{350, 350}, {300, 330}, {-10, 350}, {45, 30}, {-200, 30}}) {
        EXPECT_EQ(ClampAngle(angle, -30, 30), clamped) << angle;
    }
}

TEST(Utility, PicksFromSequences) {
    const std::vector numbers{3, 17, 7, 4, 5};
    const auto lastDigit = [](int number) { return number % 10; };
    // 17 and 7 share the highest last digit, and the earlier of the two wins.
    EXPECT_EQ(WhereMax(numbers, lastDigit), 17);
    EXPECT_THROW(WhereMax(std::vector<int>(), lastDigit), InvalidOperationError);
    // A negative end counts back from the end of the list, and the end itself is excluded, so this
    // takes indexes 1 to 3.
    EXPECT_EQ(ArrayExtension::Slice(numbers, 1, -1), (std::vector{17, 7, 4}));
    EXPECT_THROW(ArrayExtension::Slice(numbers, 2, 6), OutOfRangeError);
    EXPECT_EQ(EnumExtension::Next(BasicDirections::Up), BasicDirections::Bottom);
    EXPECT_EQ(EnumExtension::Next(BasicDirections::Right), BasicDirections::Forward);
}

struct Gauge : Engine::Component {
    static void Describe(TypeTable<Gauge>& type) {
        type.Base<Component>();
        type.Field("level", &Gauge::Level).With(RequiredFieldAttribute{}).With(MinMaxSliderAttribute{0, 5});
    }

    float Level = 0;
};

using SceneUtility = EngineTest;

TEST_F(SceneUtility, TheLoaderEnforcesInspectorMarks) {
    Assembly::Named("UtilityTest").Add<Gauge>();
    // Leaving level out is an error even though its default of 0 lies within the slider's range.
    // The upper bound is inclusive: 6 is refused here and 5 is accepted below.
    EXPECT_THROW(Place("components: {Gauge: {}}"), Engine::AssetError);
    EXPECT_THROW(Place("components: {Gauge: {level: 6}}"), Engine::AssetError);

    const auto boat = Place("{name: Boat, children: [{name: Tank, components: {Gauge: {level: 5}}}]}");
    const auto fields = ReflectionUtility::GetFieldsWithAttributeFromType<RequiredFieldAttribute>(TypeOf<Gauge>());
    ASSERT_EQ(fields.size(), 1U);
    EXPECT_EQ(RequiredFieldViolation(*fields[0], *boat->GetComponentsInChildren<Gauge>()[0]).FullName(), "Boat/Tank");
}

TEST_F(SceneUtility, RefillingADropdownReplacesItsListener) {
    const auto dropdown = Place("use: Widgets/Dropdown")->GetComponent<Engine::Dropdown>();
    std::vector<int> picked;
    const Delegate<int> note = [&](int item) { picked.push_back(item); };
    DropdownExtension::InitDp<int>(*dropdown, {1, 2}, note);
    DropdownExtension::InitDp<int>(*dropdown, {10, 20, 30}, note);
    // Index 2 exists just in the second list. A listener left over from the first call would add
    // another entry to picked, and old options left in place would put "1" in front.
    dropdown->SetValue(2);
    EXPECT_EQ(picked, std::vector{30});
    EXPECT_EQ(dropdown->Options().front(), "10");
}

TEST_F(SceneUtility, ALayerReachesTheInactiveChildrenOnlyWhenAskedTo) {
    const auto boat = Place("{name: Boat, children: [{name: Hold, active: false, children: [{name: Crate}]}]}");
    const auto layers = [&] {
        const Engine::SceneObject& hold = *boat->Children().front();
        return std::vector{boat->Layer, hold.Layer, hold.Children().front()->Layer};
    };
    SceneObjectExtension::SetLayer(*boat, 3, false);
    // Hold is inactive and is skipped together with Crate, although Crate itself is not switched
    // off.
    EXPECT_EQ(layers(), (std::vector{3, 0, 0}));
    SceneObjectExtension::SetLayer(*boat, 5, true);
    EXPECT_EQ(layers(), (std::vector{5, 5, 5}));
}

using InsideTheEngine = EngineTest;

TEST_F(InsideTheEngine, AnySequenceIsShuffledAnewAtEachReading) {
    using Halvor::Extensions::ToList;
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    const auto shuffled = EnumerableExtension::Shuffle(letters);
    EXPECT_TRUE(std::ranges::is_permutation(ToList(shuffled), letters));
    // The shuffled sequence draws a new order whenever it is read. With 26 letters there are about
    // 4e26 orders, so two equal readings by chance can be ruled out.
    EXPECT_NE(ToList(shuffled), ToList(shuffled));
    EXPECT_EQ(ToList(EnumerableExtension::PickRandom(letters, 3)).size(), 3U);
    EXPECT_THROW(EnumerableExtension::PickRandom(std::string()), InvalidOperationError);
}

struct Square {
    int Side = 2;

    static void Describe(TypeTable<Square>& type) {
        type.With(Halvor::Types::StructRecord{});
        type.Field("Side", &Square::Side);
        type.Property(
            "Area", [](const Square& square) { return square.Side * square.Side; }, nullptr);
    }
};

TEST_F(InsideTheEngine, AStructRecordRefusesAWriteWithoutASetter) {
    using Halvor::Extensions::PropertyInfoHelper::GetAccessor;
    const auto members = TypeOf<Square>().Members();
    const AnyValue square = AnyValue::From(Square());
    // The write has to reach the record inside the AnyValue and not a copy, or Area would still be
    // 2 * 2 = 4 instead of 9.
    GetAccessor(*members[0]).SetValue(square, AnyValue::From(3));
    EXPECT_EQ(GetAccessor(*members[1]).GetValue(square).As<int>(), 9);
    EXPECT_THROW(GetAccessor(*members[1]).SetValue(square, AnyValue::From(4)), ArgumentError);
}

}  // namespace
