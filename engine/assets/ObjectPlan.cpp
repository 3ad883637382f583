/*
 * Merges the nodes of a scene or template file into plans, and turns plans into scene objects.
 * Overlay starts from the plan of the template under "use", if there is one, and lays the node's
 * own entries over it, recursing into children. Build works in two passes: MakeTree creates all
 * objects and components, and only then are their fields filled. A field can therefore refer to an
 * object that stands later in the file.
 */
#include "engine/assets/ObjectPlan.h"

#include <algorithm>
#include <utility>

#include "engine/assets/DataReader.h"
#include "engine/assets/ObjectReference.h"
#include "engine/assets/Template.h"

namespace Engine {
namespace {

template <class T>
T ReadAs(const DataNode& node) {
    return DataReader().Read(node, TypeOf<T>()).template As<T>();
}

// Fields are replaced whole, not merged deeper: A 1 and B 2 overlaid with B 3 and C 4 give A 1, B
// 3 and C 4. The kind is set because a component without fields is a null node, in which Find
// would see nothing.
void OverlayFields(DataNode& fields, const DataNode& overlay) {
    fields.kind = DataNode::Kind::Map;
    for (const DataNode& field : overlay.AsMap()) {
        const auto same = std::ranges::find(fields.items, field.key, &DataNode::key);
        (same != fields.items.end() ? *same : fields.items.emplace_back()) = field;
    }
}

void OverlayComponents(std::vector<DataNode>& components, const DataNode& overlay) {
    for (const DataNode& component : overlay.AsMap()) {
        const auto same = std::ranges::find(components, component.key, &DataNode::key);
        // A new component is copied first to bring its key and line along. Laying the same fields
        // over the copy changes no value, but refuses a node that is not a map.
        OverlayFields(same != components.end() ? *same : components.emplace_back(component), component);
    }
}

void Overlay(ObjectPlan& plan, const DataNode& node);

void OverlayChildren(std::vector<ObjectPlan>& children, const DataNode& overlay) {
    // Only inherited children can be matched by name, so new ones with equal names stay separate:
    // Lamp overlaid with Lamp, Rope, Rope gives one changed Lamp and two Ropes.
    const auto inherited = static_cast<std::ptrdiff_t>(children.size());
    for (const DataNode& child : overlay.AsList()) {
        const DataNode* name = child.Find("name");
        // Computed anew for each child, since emplace_back may move the vector's storage.
        const auto end = children.begin() + inherited;
        const auto same = name ? std::ranges::find(children.begin(), end, name->AsText(), &ObjectPlan::name) : end;
        Overlay(same != end ? *same : children.emplace_back(), child);
    }
}

void Overlay(ObjectPlan& plan, const DataNode& node) {
    // Handled before the loop, wherever "use" stands in the map, because it replaces the whole
    // plan, including anything set earlier.
    if (const DataNode* use = node.Find("use")) {
        const auto base = ReadAs<std::shared_ptr<Template>>(*use);
        if (!base) use->Fail("needs the path of a template");
        plan = base->Plan();
    }
    for (const DataNode& entry : node.AsMap()) {
        if (entry.key == "name") {
            plan.name = entry.AsText();
        } else if (entry.key == "active") {
            plan.active = ReadAs<bool>(entry);
        } else if (entry.key == "transform" || entry.key == "rect") {
            // The key decides the type of transform, so changing from "transform" to "rect"
            // discards the inherited fields. Under the same key they are merged.
            if (plan.transform.key != entry.key) plan.transform = entry;
            OverlayFields(plan.transform, entry);
        } else if (entry.key == "components") {
            OverlayComponents(plan.components, entry);
        } else if (entry.key == "children") {
            OverlayChildren(plan.children, entry);
        } else if (entry.key != "use") {
            entry.Fail("is not a field of a scene object");
        }
    }
}

/// A component that exists, but whose fields are set only once everything they can refer to exists too.
struct Unfilled {
    std::shared_ptr<Component> component;
    const DataNode* fields;
};

template <class Base>
std::shared_ptr<Base> Make(std::string_view typeName, const DataNode& fields, std::vector<Unfilled>& unfilled) {
    auto made = DataReader::CreateNamed(typeName, TypeOf<Base>(), fields).template As<std::shared_ptr<Base>>();
    // Keeps a pointer into the plan, which must therefore stay in place until Build has filled the
    // component.
    unfilled.push_back({made, &fields});
    return made;
}

std::shared_ptr<SceneObject> MakeTree(const ObjectPlan& plan, std::vector<Unfilled>& unfilled) {
    std::shared_ptr<Transform> transform;
    if (!plan.transform.key.empty()) {
        const char* typeName = plan.transform.key == "rect" ? "Engine.RectTransform" : "Engine.Transform";
        transform = Make<Transform>(typeName, plan.transform, unfilled);
    }
    auto object = SceneObject::CreateDetached(plan.name, std::move(transform));
    object->SetActive(plan.active);
    for (const DataNode& fields : plan.components) object->AddComponent(Make<Component>(fields.key, fields, unfilled));
    for (const ObjectPlan& child : plan.children) MakeTree(child, unfilled)->SetParent(*object);
    return object;
}

}  // namespace

ObjectPlan ObjectPlan::From(const DataNode& node, const std::string& defaultName) {
    ObjectPlan plan;
    Overlay(plan, node);
    // The default also replaces a name that came from the reused template; only a name in the node
    // itself outranks it.
    if (!defaultName.empty() && !node.Find("name")) plan.name = defaultName;
    return plan;
}

std::vector<std::shared_ptr<SceneObject>> ObjectPlan::Build(std::span<const ObjectPlan> roots) {
    std::vector<Unfilled> unfilled;
    std::vector<std::shared_ptr<SceneObject>> objects;
    for (const ObjectPlan& root : roots) objects.push_back(MakeTree(root, unfilled));

    for (const Unfilled& each : unfilled) {
        // Each component gets its own reader, because references are searched for starting from
        // the object that holds it.
        const DataReader reader([&](const DataNode& node, const TypeInfo& target) {
            return ResolveObjectReference(node, target, each.component->GetSceneObject(), objects);
        });
        reader.Fill(AnyValue::From(each.component), *each.fields);
    }
    return objects;
}

}  // namespace Engine
