/*
 * Tests containers that create their entries from templates: toggles that share one selection, and
 * rows of settings. The fixture registers `NumberItem`, writes a template for it, restarts the
 * engine over the new file and fetches both containers. Numbers passed to the entries' callbacks
 * collect in `reported`, while `ShownNumbers` reads the objects in the scene, so a test can tell
 * what was announced from what is there.
 */
#include <fstream>
#include <string>
#include <vector>

#include "engine/ui/Axis.h"
#include "runtime/Assembly.h"
#include "tests/support/engine/UiTest.h"
#include "ui/Lib/ActionComponent/ActionBoolToggle.h"
#include "ui/Lib/ActionComponent/ActionDropdown.h"
#include "ui/Lib/ActionComponent/ActionSlider.h"
#include "ui/Lib/Containers/ItemToggleContainer.h"
#include "ui/Lib/Containers/SettingItemsContainer.h"
#include "ui/UiTypes.h"

namespace UI::Lib::Containers {

using namespace ActionComponent;

class NumberItem : public ToggleAItem<int> {
public:
    static void Describe(TypeTable<NumberItem>& type) { type.Base<ToggleAItem>(); }
};

namespace {

class ItemContainerTest : public UiTest {
protected:
    ItemContainerTest() {
        RegisterUiTypes();
        Assembly::Named("Tests").Add<NumberItem>();
        // The temporary stream closes at the end of this statement, so the file is complete when
        // `Restart` runs.
        std::ofstream(extraAssets.Path() / "Number.yaml") << "components: {Toggle: {}, NumberItem: {}}";
        Restart();
        PlaceCanvas(R"(
  - {name: Numbers, components: {ToggleGroup: {}, ItemToggleContainer: {container: ., itemTemplate: Number}}}
  - {name: Rows, components: {ListLayout: {}, SettingItemsContainer: {container: .}}})");
        // Looked up only now, because `Restart` replaces the host.
        numbers = Named<ItemToggleContainer>("Numbers");
        rows = Named<SettingItemsContainer>("Rows");
    }

    void AddNumbers(const std::vector<int>& values) {
        for (const int value : values) {
            numbers->Add<NumberItem>()->Set(value, [this](int chosen) { reported.push_back(chosen); });
        }
    }

    /// In the order of the objects, once the frame has ended.
    std::vector<int> ShownNumbers() {
        Step();
        std::vector<int> shown;
        for (const auto& item : Find("Numbers").GetComponentsInChildren<NumberItem>()) shown.push_back(item->Data());
        return shown;
    }

    Ref<ItemToggleContainer> numbers;
    Ref<SettingItemsContainer> rows;
    std::vector<int> reported;
};

TEST_F(ItemContainerTest, ObjectsFollowTheEntriesThroughSortingAndRemoval) {
    AddNumbers({9});
    numbers->DestroyAll();
    AddNumbers({3, 1, 4, 2, 5});
    // Index 4 of the entries is the 5. Counted among the children 9, 3, 1, 4, 2, 5 it would be the
    // 2.
    numbers->Destroy(4);  // While the 9 is still among the children.
    EXPECT_EQ(ShownNumbers(), (std::vector{3, 1, 4, 2}));

    const auto ascending = [](NumberItem& a, NumberItem& b) { return a.Data() < b.Data(); };
    // `false` turns the order round, giving 4, 3, 2, 1.
    numbers->Sort<NumberItem>(ascending, false);
    EXPECT_EQ(ShownNumbers(), (std::vector{4, 3, 2, 1}));
    numbers->Sort<NumberItem>(ascending, true);

    const auto even = [](NumberItem& item) { return item.Data() % 2 == 0; };
    // After the ascending sort the first even number is 2, so the 4 is left for the next removal.
    EXPECT_TRUE(numbers->RemoveFirst<NumberItem>(even));
    EXPECT_EQ(ShownNumbers(), (std::vector{1, 3, 4}));
    numbers->DestroyRange(std::vector{numbers->Find<NumberItem>(even)});
    EXPECT_FALSE(numbers->RemoveFirst<NumberItem>(even));
    EXPECT_EQ(ShownNumbers(), (std::vector{1, 3}));

    // Two entries are left, so 2 is the first index out of range.
    EXPECT_THROW(numbers->Get<NumberItem>(2), OutOfRangeError);
    EXPECT_THROW(numbers->Get<ActionSlider>(0), InvalidCastError);
    // `Get` throws for an entry of another type, whereas `GetAll` keeps its place with an empty
    // reference.
    EXPECT_FALSE(numbers->GetAll<ActionSlider>().at(0));
}

TEST_F(ItemContainerTest, TheSelectionWrapsAndSkipsDisabledEntries) {
    // With no entries this must do nothing, not even report.
    numbers->GoToPrevToggleIndex(false);
    AddNumbers({10, 11, 12});
    numbers->Get<NumberItem>(0)->Toggle()->SetInteractable(false);
    numbers->GoToPrevToggleIndex(false);
    // `true` skips disabled entries: from 12 it wraps past the disabled 10 to 11. With `false` the
    // next step back does land on 10, and one more wraps to 12.
    numbers->GoToNextToggleIndex(true);
    numbers->GoToPrevToggleIndex(false);
    numbers->GoToPrevToggleIndex(false);
    EXPECT_EQ(reported, (std::vector{12, 11, 10, 12}));

    reported.clear();
    // The second `true` keeps the change silent: `reported` has no 11 ahead of the 13.
    numbers->Get<NumberItem>(1)->SetOn(true, true);
    // No callback is given, yet the 13 is reported below, so the one set earlier stays.
    numbers->Get<NumberItem>(2)->Set(13, numbers->Group, nullptr);
    EXPECT_EQ(numbers->GetToggleOn<NumberItem>()->Data(), 11);
    numbers->GoToNextToggleIndex(false);
    numbers->GoToPrevToggleIndex(false);
    EXPECT_EQ(reported, (std::vector{13, 11}));
}

TEST_F(ItemContainerTest, RowsReportEditsButNotTheirFirstValue) {
    // Rows cannot be added until `Init` has finished.
    EXPECT_THROW(rows->Add<ActionSlider>(), KeyNotFoundError);
    Await(rows->Init());
    std::vector<float> edits;
    rows->Add<ActionSlider>()->Set(
        "Depth", 0.5F, [&](float value) { edits.push_back(value); }, 0.1F, 10);
    rows->Add<ActionBoolToggle>()->Set(true, "Rain", [&](bool on) { edits.push_back(on ? 1 : -1); });
    EXPECT_EQ(Named<Engine::TextLabel>("Value")->Text(), "0.500");

    // The right end of the track stands for the upper limit, 10.
    Tap(PointOn(Find("Track"), {1, 0.5F}));
    // The row began as true, so one tap turns it off and reports -1.
    Tap("Box");
    EXPECT_EQ(edits, (std::vector<float>{10, -1}));
    EXPECT_EQ(Named<Engine::TextLabel>("Value")->Text(), "10.000");
}

TEST_F(ItemContainerTest, ADropdownRowNamesTheValuesOfAnEnumeration) {
    PlaceCanvas("[{name: Row, use: Widgets/ActionDropdown}]");
    const auto row = Named<ActionDropdown>("Row");
    row->Set("Axis", 1, TypeOf<Engine::Axis>(), [this](int index) { reported.push_back(index); });
    EXPECT_EQ(row->GetValueText(), "Vertical");
    Tap("Choice");
    // The first item has index 0 while 1 was set, so this tap is a change and gets reported.
    Tap(PointOn(*Find("Items").Children().front()));
    EXPECT_EQ(reported, std::vector{0});
}

}  // namespace
}  // namespace UI::Lib::Containers
