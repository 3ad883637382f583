#include "game/surface/Trajectory.h"

namespace Game::Surface {

void TrajectoryPoint::Describe(TypeTable<TrajectoryPoint>& type) {
    type.Field("Point", &TrajectoryPoint::Point).Required();
    type.Field("FishSpeed", &TrajectoryPoint::FishSpeed);
}

void Trajectory::Describe(TypeTable<Trajectory>& type) {
    type.Base<Engine::Component>();
    type.Field("Points", &Trajectory::Points);
}

}  // namespace Game::Surface
