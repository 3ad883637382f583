#pragma once

#include <memory>

#include "core/extensions/logging/InternalLog.h"

/// The logging facade of the packages: `Log::Warn("Lost {0} of {1}", lost, all)` or `Log::Info(object)`.
/// It is silent until it is given a logger. The program's own log is `EngineLog`.
namespace Halvor::Logger::Log {

/// The facade's own gate.
Halvor::Logger::InternalLog& InternalLog();

void SetLogger(std::shared_ptr<ILog> logger);
bool ShouldLog(LogLevel logLevel);

/// Takes what `InternalLog::ByLevel` takes after the level.
template <LogLevel Level>
struct AtLevel {
    template <class... Args>
    void operator()(const Args&... args) const {
        InternalLog().ByLevel(Level, args...);
    }
};

inline constexpr AtLevel<LogLevel::Debug> Debug, d;
inline constexpr AtLevel<LogLevel::Info> Info, i;
inline constexpr AtLevel<LogLevel::Warn> Warn, w;
inline constexpr AtLevel<LogLevel::Error> Error, e;
inline constexpr AtLevel<LogLevel::Fatal> Fatal;

}  // namespace Halvor::Logger::Log
