#pragma once

#include "engine/scene/Component.h"

namespace UI::Lib::ActionComponent {

/// The base of a plain list entry that stands for a value. What `Set` does with it is the subclass's business.
template <class T>
class AItem : public Engine::Component {
public:
    static void Describe(TypeTable<AItem>& type) { type.template Base<Engine::Component>(); }

    const T& Id() const { return _id; }
    virtual void Set(T /*id*/) {}

private:
    T _id{};
};

}  // namespace UI::Lib::ActionComponent
