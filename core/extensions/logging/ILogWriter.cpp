#include "core/extensions/logging/ILogWriter.h"

namespace Halvor::Logger {

void ILogWriterExt::Log(ILogWriter& logWriter, LogLevel logLevel, std::string_view text, LogArguments args) {
    switch (logLevel) {
        case LogLevel::Debug: return logWriter.LogDebug(text, args);
        case LogLevel::Info: return logWriter.LogInfo(text, args);
        case LogLevel::Warn: return logWriter.LogWarning(text, args);
        case LogLevel::Fatal: return logWriter.LogFatal(text, args);
        default: return logWriter.LogError(text, args);
    }
}

}  // namespace Halvor::Logger
