/*
 * Redirects the engine's log into two lists, one of them for errors alone, until the capture is
 * destroyed.
 */
#include "tests/support/common/LogCapture.h"

#include <utility>

#include <gtest/gtest.h>

LogCapture::LogCapture() {
    _previous = EngineLog::SetSink([this](EngineLog::Level level, std::string_view message) {
        _lines.emplace_back(message);
        if (level == EngineLog::Level::Error) _errors.emplace_back(message);
    });
}

LogCapture::~LogCapture() {
    // Put back first, because the current sink captures `this`, which is about to go.
    EngineLog::SetSink(std::move(_previous));
    for (const std::string& error : _errors) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

std::vector<std::string> LogCapture::TakeErrors() {
    return std::exchange(_errors, {});
}
