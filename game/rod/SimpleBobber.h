#pragma once

#include "engine/scene/Transform.h"
#include "runtime/Cancellation.h"
#include "runtime/Task.h"

namespace Game::Rod {

/// Tilts a float.
class SimpleBobber : public Engine::Component {
public:
    static void Describe(TypeTable<SimpleBobber>& type) { type.Base<Engine::Component>(); }

    /// Faces `target`, leaning by at most 16 degrees.
    Task<> Slope(Engine::Vector3 target);
    Task<> ResetSlope();

protected:
    void OnDestroy() override { _cts.Cancel(); }

private:
    Task<> TurnTo(Engine::Quaternion rotation, float duration);

    CancellationSource _cts;
};

}  // namespace Game::Rod
