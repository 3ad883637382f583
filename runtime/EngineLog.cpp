#include "runtime/EngineLog.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

#include "runtime/Errors.h"

namespace EngineLog {
namespace {

std::mutex sinkLock;
Sink currentSink;

void Write(Level level, std::string_view message) {
    const std::lock_guard lock(sinkLock);
    if (currentSink) {
        currentSink(level, message);
    } else {
        Print(level, message);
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
    std::string line = level == Level::Error ? "[error] " : level == Level::Warning ? "[warning] " : "";
    line += message;
    std::ranges::replace_if(
        line, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace EngineLog
