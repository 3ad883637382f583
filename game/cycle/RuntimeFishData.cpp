/*
 * Registers the fish state under its interface and limits its health.
 */
#include "game/cycle/RuntimeFishData.h"

#include <algorithm>

namespace Data {

void RuntimeFishData::Describe(TypeTable<RuntimeFishData>& type) {
    type.Implements<IRuntimeFishData>();
}

// With a maximum of 50, 70 is stored as 50 and -3 as 0.
void RuntimeFishData::SetCurrentHealth(float health) {
    _currentHealth = health < 0 ? 0 : std::min(health, _maxHealth);
}

}  // namespace Data
