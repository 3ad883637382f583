/*
 * The handler sets one atomic flag, which the frame loop polls.
 */
#include "engine/platform/StopSignals.h"

#include <atomic>
#include <csignal>

namespace Engine::StopSignals {
namespace {

std::atomic<bool> arrived = false;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch a lock-free atomic");

void Note(int /*signal*/) {
    arrived = true;
}

}  // namespace

void Catch() {
    struct sigaction current {};
    sigaction(SIGTERM, nullptr, &current);
    // The installed SIGTERM handler itself records whether signals were caught before; if so, the
    // flag keeps what it has noted.
    if (current.sa_handler != &Note) arrived = false;
    std::signal(SIGINT, Note);
    std::signal(SIGTERM, Note);
}

bool Arrived() {
    return arrived;
}

}  // namespace Engine::StopSignals
