#pragma once

#include <exception>
#include <functional>
#include <string_view>

/// The program's log: one flushed line an entry on stderr, unless a sink is set. Safe on any thread.
namespace EngineLog {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Info(std::string_view message);
void Warning(std::string_view message);
/// The line starts with "[error]".
void Error(std::string_view message);
/// Logs a failure, and those it wraps, as an error.
void Exception(const std::exception_ptr& failure);

/// Sends entries to `sink` instead of stderr (an empty one restores stderr) and returns the sink it replaces.
Sink SetSink(Sink sink);

/// Writes an entry to stderr whatever the sink, for sinks that only want to watch.
void Print(Level level, std::string_view message);

/// Runs `action` and logs its failure instead of passing it on.
template <class Action>
void Guard(Action&& action) {
    try {
        action();
    } catch (...) {
        Exception(std::current_exception());
    }
}

}  // namespace EngineLog
