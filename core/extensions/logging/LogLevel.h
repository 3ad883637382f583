#pragma once

#include <cstdint>

namespace Halvor::Logger {

/// One level, or a mask of several.
enum class LogLevel : int32_t {
    None = 0,
    Debug = 1,
    Info = 2,
    Warn = 4,
    Error = 8,
    Fatal = 16,
    ErrorFatal = Error | Fatal,
    WarnError = Warn | ErrorFatal,
    InfoWarnError = Info | WarnError,
    All = Debug | InfoWarnError,
};

constexpr LogLevel operator|(LogLevel left, LogLevel right) {
    return static_cast<LogLevel>(static_cast<int32_t>(left) | static_cast<int32_t>(right));
}

namespace LogLevelExt {

/// Whether every bit of `logLevel` is set in `innerLogLevel`.
constexpr bool Contains(LogLevel innerLogLevel, LogLevel logLevel) {
    return (innerLogLevel | logLevel) == innerLogLevel;
}

}  // namespace LogLevelExt
}  // namespace Halvor::Logger
