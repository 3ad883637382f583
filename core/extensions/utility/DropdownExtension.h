#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ui/Dropdown.h"

namespace Tamsk::Extensions::DropdownExtension {

/// Removes the listeners and the options.
inline void ClearDp(Engine::Dropdown& dropdown) {
    dropdown.ValueChanged.Clear();
    dropdown.SetOptions({});
}

/// Starts afresh with an option for each item; `listener` is told which item was picked.
template <class T>
void InitDp(Engine::Dropdown& dropdown, std::vector<T> items, std::type_identity_t<Delegate<T>> listener) {
    ClearDp(dropdown);
    std::vector<std::string> options;
    options.reserve(items.size());
    for (const T& item : items) options.push_back(ToText(item));
    dropdown.SetOptions(std::move(options));
    dropdown.ValueChanged.Add([items = std::move(items), listener](int index) { listener(items.at(index)); });
}

}  // namespace Tamsk::Extensions::DropdownExtension
