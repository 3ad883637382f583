#pragma once

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string_view>

/// The program's log: one flushed line an entry on stderr, unless a sink is set, and in the file of a `FileCopy`.
/// Safe on any thread.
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

/// Keeps a copy of the log in a file while it lives, so that a run started without a terminal leaves its log behind.
/// Entries still go to the sink, or else to stderr, as well. Each line reaches the file as it is logged, so a run that
/// crashes keeps all it said. One exists at a time.
class FileCopy {
public:
    /// Moves the file of the run before from `path` to `previous`, which it replaces, and starts `path` anew, making
    /// its folder. What cannot be done is logged as a warning, and without the file the log simply goes on as before:
    /// the program must start whatever its data folder allows.
    FileCopy(const std::filesystem::path& path, const std::filesystem::path& previous);
    FileCopy(const FileCopy&) = delete;
    FileCopy& operator=(const FileCopy&) = delete;
    ~FileCopy();

private:
    std::FILE* _file = nullptr;
};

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
