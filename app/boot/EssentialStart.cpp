/*
 * Catches failures of a scene's composition and of its start sequence, logs them and sets a
 * failing exit status instead of letting them spread.
 */
#include "app/boot/EssentialStart.h"

#include <cstdlib>

#include "engine/scene/Application.h"
#include "runtime/EngineLog.h"

namespace App::Boot {
namespace {

void EndRunWithCurrentFailure() {
    // Works only inside a catch block, since `std::current_exception` gives null elsewhere.
    EngineLog::Exception(std::current_exception());
    Engine::Application::Current().ExitStatus = EXIT_FAILURE;
}

}  // namespace

AsyncHandler EndRunIfFails(Task<> sequence, Ref<Engine::Component> receiver) {
    try {
        co_await sequence;
    } catch (...) {
        // The reference is empty once the receiver is destroyed, so a sequence that throws after
        // that is dropped without a log entry.
        if (receiver) EndRunWithCurrentFailure();
    }
}

void EssentialSceneContext::OnCreate() {
    try {
        SceneContext::OnCreate();
    } catch (...) {
        // A container of half the registrations would only add misleading errors.
        SetEnabled(false);
        EndRunWithCurrentFailure();
    }
}

void EssentialSceneContext::OnStart() {
    try {
        SceneContext::OnStart();
    } catch (...) {
        EndRunWithCurrentFailure();
    }
}

}  // namespace App::Boot
