/*
 * Parses a YAML text and picks the kind of result from its top-level fields: "asset" is tested
 * first, then "scene", and whatever has neither is read as a template.
 */
#include "engine/assets/YamlAssets.h"

#include <filesystem>

#include "engine/assets/DataReader.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/Template.h"

namespace Engine::YamlAssets {

std::shared_ptr<Asset> Parse(const std::string& file, const std::string& text) {
    const DataNode root = DataNode::Parse(file, text);
    // The stem drops folder and extension: "Scenes/Hawaii.yaml" gives "Hawaii".
    const std::string name = std::filesystem::path(file).stem();
    if (root.kind == DataNode::Kind::Null) root.Fail("the file is empty");
    if (root.Find("asset")) return DataReader().ReadAsset(root, TypeOf<Asset>(), name);

    if (const DataNode* objects = root.Find("scene")) {
        for (const DataNode& entry : root.items) {
            // Comparing addresses spares the entry that Find returned; any field beside it is an
            // error.
            if (&entry != objects) entry.Fail("is not a field of a scene");
        }
        const auto scene = New<SceneFile>();
        scene->Name = name;
        for (const DataNode& object : objects->AsList()) scene->Roots.push_back(ObjectPlan::From(object));
        return scene;
    }
    const auto made = New<Template>(std::make_shared<const ObjectPlan>(ObjectPlan::From(root, name)));
    made->Name = name;
    return made;
}

}  // namespace Engine::YamlAssets
