/*
 * Routes every call to one gate that is a function-local static, so it is built on first use and
 * shared by all callers.
 */
#include "core/extensions/logging/Log.h"

#include <utility>

namespace Halvor::Logger::Log {

Halvor::Logger::InternalLog& InternalLog() {
    static Halvor::Logger::InternalLog gate("Halvor.Logger");
    return gate;
}

void SetLogger(std::shared_ptr<ILog> logger) {
    InternalLog().Init(std::move(logger));
}

bool ShouldLog(LogLevel logLevel) {
    return InternalLog().ShouldLog(logLevel);
}

}  // namespace Halvor::Logger::Log
