/*
 * Finds assets by key or label in the folders that the AddressableGroups asset lists. The public
 * functions check the key at once, then hand the lookup to detail::Start, which runs it later
 * through the scheduler. A missing list therefore surfaces within the operation and not at the
 * call.
 */
#include "engine/assets/Addressables.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/AddressableGroups.h"
#include "engine/assets/Resources.h"

namespace Engine::Addressables {
namespace {

const AddressableGroups& Groups() {
    const auto groups = Resources::Load<AddressableGroups>("Addressables");
    if (!groups) throw AssetError("Addressables.yaml: is missing");
    return *groups;
}

}  // namespace

void detail::CheckKey(const std::string& key) {
    if (key.empty()) throw ArgumentError("An addressable key or label must not be empty.");
}

std::shared_ptr<Asset> detail::LoadByKey(const std::string& key) {
    const size_t bracket = key.ends_with(']') ? key.find('[') : std::string::npos;
    const bool inAtlas = bracket != std::string::npos;
    // For "ui[coin]" the bracket is at 2, so the name is the 8 - 2 - 2 = 4 characters from 3 on:
    // "coin".
    const std::string name = inAtlas ? key.substr(bracket + 1, key.size() - bracket - 2) : key;
    for (const auto& [folder, labels] : Groups().Folders) {
        // Only the last part of the folder's path is compared, so "art/ui" serves the atlas "ui".
        if (inAtlas && std::filesystem::path(folder).filename() != key.substr(0, bracket)) continue;
        if (auto asset = AssetDatabase::Current().Load(fmt::format("{}/{}", folder, name))) return asset;
    }
    return nullptr;
}

std::vector<std::shared_ptr<Asset>> detail::LoadByLabel(const std::string& label) {
    std::vector<std::shared_ptr<Asset>> assets;
    for (const auto& [folder, labels] : Groups().Folders) {
        if (std::ranges::find(labels, label) == labels.end()) continue;
        std::ranges::move(Resources::LoadAll<Asset>(folder), std::back_inserter(assets));
    }
    return assets;
}

AsyncOperationHandle<Ref<SceneObject>> InstantiateAsync(const std::string& key, Ref<Transform> parent) {
    detail::CheckKey(key);
    // Noted now because a parent that is destroyed before the load runs looks the same as none,
    // and the copy would be made without one.
    const bool needsParent = static_cast<bool>(parent);
    return detail::Start<Ref<SceneObject>>([key, parent, needsParent](Ref<SceneObject>& instance) {
        // The cast gives null for an asset that is not a template, so the operation fails.
        const auto source = std::dynamic_pointer_cast<Template>(detail::LoadByKey(key));
        if (source && (parent || !needsParent)) instance = source->Instantiate(parent);
        return static_cast<bool>(instance);
    });
}

void ReleaseInstance(const Ref<SceneObject>& instance) {
    if (instance) instance->Destroy();
}

}  // namespace Engine::Addressables
