/*
 * Defines sample records whose static Describe tells a TypeTable which fields to serialize, in
 * what order and which are required. Most of them hand their fields to Members, which numbers them
 * by position, while Lure states its numbers itself. Save nests the other records in dictionaries
 * and pointers, and its Played function builds a filled one with fixed contents.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dataformat/DataMember.h"

/// Records for the format's tests, fuzzer and benchmarks.
namespace Samples {

/// States the fields in this order, of which the first `required` are required.
template <class Record, class... Values>
void Members(TypeTable<Record>& type, int required, std::pair<const char*, Values Record::*>... fields) {
    type.template Implements<IBaseDTO>();
    // The fold runs from left to right, so the fields get 0, 1, 2 and so on. With `required` at 2,
    // orders 0 and 1 are required and order 2 is not.
    int order = 0;
    ((type.Field(fields.first, fields.second).With(DataMember{order, order < required}), ++order), ...);
}

struct Lure : IBaseDTO {
    std::optional<std::string> Name;
    uint8_t Count = 0;

    static std::shared_ptr<Lure> Of(std::optional<std::string> name, uint8_t count) {
        auto lure = New<Lure>();
        lure->Name = std::move(name);
        lure->Count = count;
        return lure;
    }

    // States Count before Name although its order is higher, so the order numbers and the order of
    // the statements differ. Members could not express this, nor a required field that follows an
    // optional one.
    static void Describe(TypeTable<Lure>& type) {
        type.Implements<IBaseDTO>();
        type.Field("Count", &Lure::Count).With(DataMember{.Order = 1, .IsRequired = true});
        type.Field("Name", &Lure::Name).With(DataMember{.Order = 0});
    }
};

struct Quest : IBaseDTO {
    std::string Fish;
    uint8_t Progress = 0;
    uint8_t Requirement = 0;
    std::string Name;

    static void Describe(TypeTable<Quest>& type) {
        using std::pair;
        Members(type, 4, pair("Fish", &Quest::Fish), pair("Progress", &Quest::Progress),
                pair("Requirement", &Quest::Requirement), pair("Name", &Quest::Name));
    }
};

/// Shaped like the player's save.
struct Save : IBaseDTO {
    uint32_t Experience = 0;
    uint32_t Money = 0;
    std::string Location;
    std::vector<std::string> Completed;
    Dictionary<std::string, std::shared_ptr<Quest>> Quests;
    Dictionary<std::string, std::shared_ptr<Lure>> Lures;
    std::shared_ptr<Lure> Picked;
    std::vector<std::string> Discovered;
    uint32_t Catches = 0;
    bool Tutorial = false;

    /// Well into the game: 40 completed quests, 2 locations and 6 lures.
    static std::shared_ptr<Save> Played() {
        auto save = New<Save>();
        save->Experience = 4200;
        save->Money = 1300;
        save->Location = "Hawaii";
        // Gives the names Quest0 to Quest39.
        for (int i = 0; i < 40; ++i) save->Completed.push_back("Quest" + std::to_string(i));
        for (const char* location : {"MediterraneanSea", "Hawaii"}) {
            // The quest is added first and filled in afterwards, through a reference to the object
            // that the dictionary's pointer holds.
            Quest& quest = *save->Quests.Add(location, New<Quest>());
            quest.Fish = "Fish0";
            quest.Progress = 1;
            quest.Requirement = 3;
            quest.Name = "Quest0";
        }
        for (int i = 0; i < 6; ++i)
            save->Lures.Add("Lure" + std::to_string(i), Lure::Of("Lure" + std::to_string(i), 5));
        // A separate object with the same contents as the entry under "Lure0", not a second
        // pointer to it.
        save->Picked = Lure::Of("Lure0", 5);
        save->Discovered = {"Hawaii"};
        save->Catches = 120;
        save->Tutorial = true;
        return save;
    }

    static void Describe(TypeTable<Save>& type) {
        using std::pair;
        // Orders 0 to 7, Experience to Discovered, are required; Catches at 8 and Tutorial at 9
        // are optional. A pair inserted in the middle would renumber those after it and shift
        // which ones are required.
        Members(type, 8, pair("Experience", &Save::Experience), pair("Money", &Save::Money),
                pair("Location", &Save::Location), pair("Completed", &Save::Completed), pair("Quests", &Save::Quests),
                pair("Lures", &Save::Lures), pair("Picked", &Save::Picked), pair("Discovered", &Save::Discovered),
                pair("Catches", &Save::Catches), pair("Tutorial", &Save::Tutorial));
    }
};

struct Point : IBaseDTO {
    int16_t X = 0;
    int16_t Y = 0;

    static void Describe(TypeTable<Point>& type) {
        // StructRecord has to be attached to the type here; the other records go without it.
        Members(type.With(Halvor::ByteParser::StructRecord{}), 2, std::pair("X", &Point::X), std::pair("Y", &Point::Y));
    }
};

/// Nests without end, both directly and through a typed value.
struct Node : IBaseDTO {
    // A node without children ends the nesting.
    std::vector<std::shared_ptr<Node>> Children;
    // Can hold another Node, which gives nesting a second path besides Children.
    AnyValue Tag;

    static void Describe(TypeTable<Node>& type) {
        Members(type, 1, std::pair("Children", &Node::Children), std::pair("Tag", &Node::Tag));
    }
};

// The underlying type sets the stored width, two bytes. Values without a name, such as 7, can
// still occur.
enum class Depth : uint16_t { Shallow = 1, Deep = 2 };

// An enum cannot have a static Describe of its own, so a free function names its values.
inline void DescribeType(TypeTable<Depth>& type) {
    type.Values({{"Shallow", Depth::Shallow}, {"Deep", Depth::Deep}});
}

}  // namespace Samples
