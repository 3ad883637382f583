/*
 * Sends each log entry to one sink, or to stderr when none is set, and also to a file while a
 * FileCopy has one open. The level functions and Exception all pass through Write, which holds one
 * mutex for the whole entry, so its entries reach the outputs one at a time. The same mutex guards
 * the sink and the file pointer.
 */
#include "runtime/EngineLog.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>

#include "runtime/Errors.h"

namespace EngineLog {
namespace {

/// One line, marked with its level unless that is `Info`.
std::string LineOf(Level level, std::string_view message) {
    std::string line = level == Level::Error ? "[error] " : level == Level::Warning ? "[warning] " : "";
    line += message;
    std::ranges::replace_if(
        line, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    // Added after the replacement, which would turn it into a space too.
    line += '\n';
    return line;
}

std::mutex sinkLock;
Sink currentSink;
std::FILE* copy = nullptr;  // Of the `FileCopy` that lives.

void Write(Level level, std::string_view message) {
    const std::lock_guard lock(sinkLock);
    if (currentSink) {
        // The sink runs with the lock held, so it must not log through Write or call SetSink,
        // which would wait for the same lock. Print takes no lock and can be used from a sink.
        currentSink(level, message);
    } else {
        Print(level, message);
    }
    if (copy) {
        const std::string line = LineOf(level, message);
        std::fwrite(line.data(), 1, line.size(), copy);
        std::fflush(copy);
    }
}

}  // namespace

void Info(std::string_view message) {
    Write(Level::Info, message);
}

void Warning(std::string_view message) {
    Write(Level::Warning, message);
}

void Error(std::string_view message) {
    Write(Level::Error, message);
}

void Exception(const std::exception_ptr& failure) {
    Write(Level::Error, ErrorText(failure));
}

Sink SetSink(Sink sink) {
    const std::lock_guard lock(sinkLock);
    return std::exchange(currentSink, std::move(sink));
}

void Print(Level level, std::string_view message) {
    const std::string line = LineOf(level, message);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

FileCopy::FileCopy(const std::filesystem::path& path, const std::filesystem::path& previous) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(path.parent_path(), error);  // What fails here makes the opening below fail.
    if (fs::exists(path, error)) {
        fs::rename(path, previous, error);
        if (error) Warning("The log of the run before is not kept as " + previous.string() + ": " + error.message());
    }

    // Mode "w" also empties an old log that could not be moved away.
    _file = std::fopen(path.c_str(), "w");
    if (!_file) {
        Warning("The log is not kept in " + path.string() + ": " + std::strerror(errno));
        return;
    }
    // Taken only here because Warning above takes the same lock.
    const std::lock_guard lock(sinkLock);
    copy = _file;
}

FileCopy::~FileCopy() {
    if (!_file) return;
    {
        // Write uses the file only under this lock, so no thread can still be writing to it when
        // it is closed below.
        const std::lock_guard lock(sinkLock);
        copy = nullptr;
    }
    std::fclose(_file);
}

}  // namespace EngineLog
