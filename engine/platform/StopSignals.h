#pragma once

/// SIGINT and SIGTERM ask a frame loop to end, so that the process takes the orderly exit (pending saves written, the
/// play session closed) instead of dying where it stands. The handler only sets a flag; the loop reads it between
/// frames.
namespace Engine::StopSignals {

/// Catches both signals from now on. Unless they were caught already, it forgets any that came before, so a program
/// may catch them from its first moment and its frame loop again later without losing one in between.
void Catch();

/// Whether one has arrived since they were first caught. Safe to call from any thread.
bool Arrived();

}  // namespace Engine::StopSignals
