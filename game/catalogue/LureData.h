#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/catalogue/BaseDataObjectService.h"
#include "game/content/ElementSets.h"
#include "game/content/LureSO.h"

namespace Service {

/// The catalogue of lures. It is empty until `LoadAll` has run.
class LureData : public BaseDataObjectService<Scriptable::Element::LureSO> {
public:
    using LureSO = Scriptable::Element::LureSO;

    explicit LureData(std::shared_ptr<Scriptable::Registry::LureSet> set) : _set(std::move(set)) {}

    std::string_view ElementPath() const override { return "DataObjects/Elements/Lure/"; }

    Task<> LoadAll() { return Fill(&_allures, _set->ElementNames); }
    Task<std::shared_ptr<LureSO>> LoadLure(std::string lureName) { return Load(std::move(lureName)); }

    /// Whether the game has such a lure. Needs no `LoadAll`.
    bool IsListed(const std::string& lureName) const { return _set->Contains(lureName); }

    /// Null when it is not in the catalogue.
    std::shared_ptr<LureSO> GetLureByName(const std::string& lureName) const {
        const std::shared_ptr<LureSO>* lure = _allures.Find(lureName);
        return lure ? *lure : nullptr;
    }

private:
    std::shared_ptr<Scriptable::Registry::LureSet> _set;
    Catalogue _allures;
};

}  // namespace Service
