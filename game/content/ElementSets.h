#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace Scriptable::Element {
class BaseElementSO;
class BaseQuestSO;
class FishingLocationSO;
class LureSO;
}  // namespace Scriptable::Element

namespace Scriptable::Registry {

/// The file names of the elements of kind T that the game may load.
template <class T>
class BaseElementSet : public Engine::Asset {
public:
    bool Contains(std::string_view name) const { return std::ranges::find(ElementNames, name) != ElementNames.end(); }

    std::vector<std::string> ElementNames;

    static void Describe(TypeTable<BaseElementSet>& type) {
        type.template Base<Engine::Asset>();
        type.Field("ElementNames", &BaseElementSet::ElementNames);
    }
};

class FishSet : public BaseElementSet<Element::BaseElementSO> {
public:
    static void Describe(TypeTable<FishSet>& type) { type.Base<BaseElementSet>(); }
};

class LureSet : public BaseElementSet<Element::LureSO> {
public:
    static void Describe(TypeTable<LureSet>& type) { type.Base<BaseElementSet>(); }
};

/// Locations follow each other in the order of this set.
class FishingLocationSet : public BaseElementSet<Element::FishingLocationSO> {
public:
    static void Describe(TypeTable<FishingLocationSet>& type) { type.Base<BaseElementSet>(); }
};

class QuestSet : public BaseElementSet<Element::BaseQuestSO> {
public:
    static void Describe(TypeTable<QuestSet>& type) { type.Base<BaseElementSet>(); }
};

}  // namespace Scriptable::Registry
