#pragma once

#include <span>
#include <string_view>

#include "core/extensions/logging/LogLevel.h"
#include "runtime/AnyValue.h"

namespace Halvor::Logger {

/// The values for the "{0}", "{1}", ... of a format text.
using LogArguments = std::span<const AnyValue>;

/// Where log lines go. The writer does the formatting.
class ILogWriter {
public:
    virtual ~ILogWriter() = default;

    virtual void LogDebug(std::string_view format, LogArguments args) = 0;
    virtual void LogInfo(std::string_view format, LogArguments args) = 0;
    virtual void LogWarning(std::string_view format, LogArguments args) = 0;
    virtual void LogError(std::string_view format, LogArguments args) = 0;
    virtual void LogFatal(std::string_view format, LogArguments args) = 0;
};

namespace ILogWriterExt {

/// Calls the writer's operation for `logLevel`. `None` and combinations of levels count as errors.
void Log(ILogWriter& logWriter, LogLevel logLevel, std::string_view text, LogArguments args = {});

}  // namespace ILogWriterExt
}  // namespace Halvor::Logger
