#pragma once

#include <string>
#include <vector>

#include "runtime/EngineLog.h"

/// Collects the engine's log while it lives. Errors that the test does not take fail it.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    /// Every entry so far, errors included.
    const std::vector<std::string>& Lines() const { return _lines; }

    /// The errors since the last call.
    std::vector<std::string> TakeErrors();

private:
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    EngineLog::Sink _previous;
};
