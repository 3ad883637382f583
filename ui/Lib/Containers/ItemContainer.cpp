/*
 * Keeps a list of components next to the scene objects they sit on. `AddTo` copies the template
 * that `TemplateFor` picks and lists the matching component; removal drops the entry and destroys
 * its object. The order of `_entries` decides the indices, and `ReorderObjects` carries it over to
 * the siblings.
 */
#include "ui/Lib/Containers/ItemContainer.h"

#include <string>

#include "core/extensions/utility/SceneExtensions.h"

namespace UI::Lib::Containers {

void ItemContainer::Describe(TypeTable<ItemContainer>& type) {
    type.Base<Engine::Component>().Implements<Extension::IResourceReferenceHolder>();
    type.Field("container", &ItemContainer::_container).Required();
    type.Field("itemTemplate", &ItemContainer::_itemTemplate);
}

Ref<Engine::Component> ItemContainer::operator[](int index) const {
    if (index < 0 || index >= Count()) throw OutOfRangeError("The list has no entry " + std::to_string(index) + ".");
    return _entries[static_cast<size_t>(index)];
}

void ItemContainer::DestroyAll() {
    _entries.clear();
    Tamsk::Extensions::TransformExtension::Clear(*_container);
}

Ref<Engine::Component> ItemContainer::AddTo(const TypeInfo& type, const Ref<Engine::Transform>& parent) {
    const Ref<Engine::SceneObject> object = TemplateFor(type).Instantiate(parent);
    for (const auto& component : object->Components()) {
        // The first component that is of the type, or derived from it, becomes the entry.
        if (component->GetType().Is(type)) return _entries.emplace_back(component);
    }
    // The copy already sits below the parent, so without this it would stay there with no entry to
    // remove it by.
    object->Destroy();
    throw InvalidCastError("The template " + object->Name + " has no " + type.Name + ".");
}

// The type is ignored here, as one template serves all entries; a subclass can choose by it.
const Engine::Template& ItemContainer::TemplateFor(const TypeInfo&) const {
    if (!_itemTemplate) throw NullReferenceError("The list " + GetSceneObject().Name + " has no item template.");
    return *_itemTemplate;
}

void ItemContainer::Remove(const Ref<Engine::Component>& entry) {
    std::erase(_entries, entry);
    // The entry's own object, not the child at its index: those destroyed earlier in the frame are still there.
    if (entry) entry->GetSceneObject().Destroy();
}

void ItemContainer::ReorderObjects(bool fromTop) const {
    for (const Ref<Engine::Component>& entry : _entries) {
        Engine::SceneObject& object = entry->GetSceneObject();
        // Moving each in turn to the end turns A, B, C into the same order; moving each to the
        // front leaves C, B, A.
        fromTop ? object.SetAsLastSibling() : object.SetAsFirstSibling();
    }
}

}  // namespace UI::Lib::Containers
