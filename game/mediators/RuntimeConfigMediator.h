/*
 * Defines two keys, their names for the type table and the mediator that carries them.
 */
#pragma once

#include <cstdint>

#include "core/mvvm/BaseViewMediator.h"

namespace Mediator {

enum class RuntimeConfigMediation : int32_t { Hud, RntSettings };

// A renamed or added key has to be changed here too.
inline void DescribeType(TypeTable<RuntimeConfigMediation>& type) {
    type.Values({{"Hud", RuntimeConfigMediation::Hud}, {"RntSettings", RuntimeConfigMediation::RntSettings}});
}

/// Opens and closes the design tuning screen.
class RuntimeConfigMediator : public Halvor::MvvM::Mediator::BaseViewMediator<RuntimeConfigMediation> {};

}  // namespace Mediator
