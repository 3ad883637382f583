#pragma once

#include "engine/scene/Application.h"
#include "runtime/Scheduler.h"

/// The frame clock, in seconds.
namespace Engine::Time {

/// The length of a physics step, and what a tween adds to its elapsed time at each step.
inline constexpr float FixedDeltaTime = 0.02F;

/// Since the start of the run.
inline double Now() {
    return Scheduler::Current().Now();
}

/// Of the current frame.
inline float DeltaTime() {
    return Application::Current().DeltaTime;
}

}  // namespace Engine::Time
