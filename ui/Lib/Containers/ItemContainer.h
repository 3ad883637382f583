#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "core/extensions/async/ResRefHolderExtensions.h"
#include "engine/assets/Template.h"

namespace UI::Lib::Containers {

/// Creates list entries from a template below one parent, and keeps them in order.
/// An index out of range fails with `OutOfRangeError`, and an entry that is not the T asked for with
/// `InvalidCastError`. Objects are destroyed at the end of the frame, but their entries leave the list at once.
class ItemContainer : public Engine::Component, public Extension::IResourceReferenceHolder {
public:
    static void Describe(TypeTable<ItemContainer>& type);

    int Count() const { return static_cast<int>(_entries.size()); }
    Ref<Engine::Component> operator[](int index) const;

    template <class T>
    Ref<T> Add() {
        return Cast<T>(AddTo(TypeOf<T>(), _container));
    }

    template <class T>
    Ref<T> Get(int index) const {
        return Cast<T>((*this)[index]);
    }

    /// An entry that is not a T is given as null.
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> all;
        all.reserve(_entries.size());
        for (const auto& entry : _entries) all.emplace_back(dynamic_cast<T*>(entry.Get()));
        return all;
    }

    /// Of the first entry that matches, or -1.
    template <class T, class Predicate>
    int FindIndex(Predicate match) const {
        const auto found = std::ranges::find_if(_entries, [&](const auto& entry) { return match(*Cast<T>(entry)); });
        return found == _entries.end() ? -1 : static_cast<int>(found - _entries.begin());
    }

    template <class T, class Predicate>
    Ref<T> Find(Predicate match) const {
        const int index = FindIndex<T>(match);
        return index < 0 ? nullptr : Get<T>(index);
    }

    /// Sorts the entries by `less`. Their objects follow, in reverse unless `fromTop`.
    template <class T, class Less>
    void Sort(Less less, bool fromTop) {
        std::ranges::sort(_entries, [&](const auto& a, const auto& b) { return less(*Cast<T>(a), *Cast<T>(b)); });
        ReorderObjects(fromTop);
    }

    template <class T, class Predicate>
    bool RemoveFirst(Predicate match) {
        const int index = FindIndex<T>(match);
        if (index >= 0) Destroy(index);
        return index >= 0;
    }

    using Component::Destroy;
    void Destroy(int index) { Remove((*this)[index]); }

    template <class T>
    void DestroyRange(const std::vector<Ref<T>>& entries) {
        for (const Ref<T>& entry : entries) Remove(entry);
    }

    /// Destroys every child of the parent, be it an entry or not.
    virtual void DestroyAll();

protected:
    /// Appends the component of that type of a new copy of `TemplateFor(type)`, made below `parent`.
    virtual Ref<Engine::Component> AddTo(const TypeInfo& type, const Ref<Engine::Transform>& parent);
    virtual const Engine::Template& TemplateFor(const TypeInfo& type) const;

private:
    template <class T>
    static Ref<T> Cast(const Ref<Engine::Component>& entry) {
        return AnyValue::From(entry).As<Ref<T>>();
    }

    void Remove(const Ref<Engine::Component>& entry);
    void ReorderObjects(bool fromTop) const;

    Ref<Engine::Transform> _container;
    std::shared_ptr<Engine::Template> _itemTemplate;
    std::vector<Ref<Engine::Component>> _entries;
};

}  // namespace UI::Lib::Containers
