#pragma once

#include <cstdint>

#include "runtime/Event.h"

namespace UI::Lib::PickSys {

/// One of the choices of a `PickSystem`.
class IPickItem {
public:
    virtual ~IPickItem() = default;

    /// Raised with the item's id when it is tapped.
    virtual Event<uint16_t>& OnSelect() = 0;

    virtual void Init(uint16_t id) = 0;
    virtual void Select() = 0;
    virtual void Deselect() = 0;
};

}  // namespace UI::Lib::PickSys
