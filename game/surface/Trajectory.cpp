#include "game/surface/Trajectory.h"

namespace Game::Surface {

void TrajectoryPoint::Describe(TypeTable<TrajectoryPoint>& type) {
    type.Field("Point", &TrajectoryPoint::Point).Required();
    // A fish at no speed would never reach the point.
    type.Field("FishSpeed", &TrajectoryPoint::FishSpeed).Required().Range(0.001, 100);
}

void Trajectory::Describe(TypeTable<Trajectory>& type) {
    type.Base<Engine::Component>();
    type.Field("Points", &Trajectory::Points);
}

}  // namespace Game::Surface
