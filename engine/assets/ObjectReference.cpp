/*
 * Finds the scene object or component that a text in a data file refers to. FindObject searches
 * below the referring object, then below each of its ancestors in turn, and last below all the
 * roots, so the nearest match wins. Two matches at the same depth are reported rather than chosen
 * between. ResolveObjectReference then picks a component of the object found, unless the object
 * itself is wanted.
 */
#include "engine/assets/ObjectReference.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "engine/scene/Component.h"
#include "runtime/Assembly.h"

namespace Engine {
namespace {

// Compares from the right: "Mast/Lamp" needs an object Lamp whose parent is Mast, but Mast itself
// may stand anywhere.
bool Matches(const SceneObject& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.Name == path;
    return object.Name == path.substr(slash + 1) && object.Parent() && Matches(*object.Parent(), path.substr(0, slash));
}

/// The match nearest to the objects of `level`, searching downwards.
SceneObject* FindBelow(std::vector<SceneObject*> level, std::string_view path, const DataNode& node) {
    while (!level.empty()) {
        SceneObject* match = nullptr;
        std::vector<SceneObject*> below;
        for (SceneObject* object : level) {
            // The exchange stores this object and yields the previous match, so the condition
            // first holds at the second match of a level.
            if (Matches(*object, path) && std::exchange(match, object)) {
                node.Fail(fmt::format("more than one object is called {}", path));
            }
            for (const auto& child : object->Children()) below.push_back(child.get());
        }
        // Tested only after the whole level, so that a duplicate beside the match is noticed,
        // while one further down is ignored.
        if (match) return match;
        level = std::move(below);
    }
    return nullptr;
}

SceneObject& FindObject(std::string_view path, const DataNode& node, SceneObject& from,
                        const std::vector<std::shared_ptr<SceneObject>>& roots) {
    if (path == ".") return from;
    // The search includes top itself, so an ancestor can be named as well as anything below it.
    for (SceneObject* top = &from; top; top = top->Parent()) {
        if (SceneObject* match = FindBelow({top}, path, node)) return *match;
    }
    // The roots have no common parent to climb to, so they are searched together as one level,
    // where equal names clash.
    std::vector<SceneObject*> tops(roots.size());
    std::ranges::transform(roots, tops.begin(), [](const auto& root) { return root.get(); });
    SceneObject* match = FindBelow(std::move(tops), path, node);
    if (!match) node.Fail(fmt::format("there is no object called {}", path));
    return *match;
}

}  // namespace

AnyValue ResolveObjectReference(const DataNode& node, const TypeInfo& target, SceneObject& from,
                                const std::vector<std::shared_ptr<SceneObject>>& roots) {
    const std::string_view text = node.AsText();
    // For "Camera@Lamp" the sign is at 6, leaving the type "Camera" and the path "Lamp". Without a
    // sign the whole text is the path, and the field's type decides the component.
    const size_t at = text.find('@');
    const bool namesType = at != std::string_view::npos;
    SceneObject& object = FindObject(namesType ? text.substr(at + 1) : text, node, from, roots);
    if (target == TypeOf<SceneObject>()) return AnyValue::From(Ref(&object));

    const std::string_view typeName = namesType ? text.substr(0, at) : target.Name;
    const std::vector<const TypeInfo*> wanted = namesType ? Assembly::TypesCalled(typeName) : std::vector{&target};
    for (const auto& component : object.Components()) {
        const TypeInfo& type = component->GetType();
        const bool isWanted = std::ranges::any_of(wanted, [&](const TypeInfo* each) { return type.Is(*each); });
        // A named type must also fit the field, since the name may belong to several types or to
        // one the field cannot hold. The first fitting component wins.
        if (isWanted && type.Is(target)) return AnyValue::From(component);
    }
    node.Fail(fmt::format("{} has no {}", object.Name, typeName));
}

}  // namespace Engine
