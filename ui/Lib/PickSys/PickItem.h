#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"
#include "runtime/Event.h"
#include "ui/Lib/PickSys/IPickItem.h"

namespace UI::Lib::PickSys {

/// A choice that is picked by a tap. Subclasses show their state in `Select` and `Deselect`.
class PickItem : public Engine::Component,
                 public IPickItem,
                 public virtual Engine::IPointerDownHandler,
                 public virtual Engine::IPointerUpHandler {
public:
    static void Describe(TypeTable<PickItem>& type);

    bool Interactive() const;

    Event<uint16_t>& OnSelect() override { return _onSelect; }
    void Init(uint16_t id) override { _id = id; }
    void Select() override {}
    void Deselect() override {}

    /// Taking the press is what brings the release here.
    void OnPointerDown(const Engine::PointerEvent&) override {}
    void OnPointerUp(const Engine::PointerEvent& event) override;

protected:
    void OnDestroy() override;

    Ref<Engine::Graphic> _targetGraphic;

private:
    Event<uint16_t> _onSelect;
    uint16_t _id = 0;
};

}  // namespace UI::Lib::PickSys
