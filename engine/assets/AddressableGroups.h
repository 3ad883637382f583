#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

/// The asset "Addressables": the folders whose files can be loaded by key, each with the labels that they carry.
class AddressableGroups : public Asset {
public:
    static void Describe(TypeTable<AddressableGroups>& type) {
        type.Base<Asset>();
        type.Field("folders", &AddressableGroups::Folders);
    }

    Dictionary<std::string, std::vector<std::string>> Folders;
};

}  // namespace Engine
