#include "core/extensions/logging/InternalLog.h"

#include "core/extensions/logging/Log.h"

namespace Halvor::Logger {

void InternalLog::Init(std::shared_ptr<ILog> logger) {
    const std::lock_guard lock(_lock);
    _logger.swap(logger);
}

std::shared_ptr<ILog> InternalLog::CurrentLogger() const {
    const std::lock_guard lock(_lock);
    return _logger;
}

std::shared_ptr<ILog> InternalLog::LoggerFor(LogLevel level) const {
    if (std::shared_ptr<ILog> logger = CurrentLogger()) {
        return LogLevelExt::Contains(logger->Level(), level) ? logger : nullptr;
    }
    if (const std::shared_ptr<ILog> facade = Log::InternalLog().CurrentLogger()) {
        const std::array args{Box(_namespaceString)};
        ILogWriterExt::Log(facade->Writer(), LogLevel::Warn, "InternalLog not initialized in namespace: '{0}'", args);
    }
    return nullptr;
}

}  // namespace Halvor::Logger
