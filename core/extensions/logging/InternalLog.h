#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "core/extensions/logging/Logger.h"
#include "runtime/TypeTable.h"

namespace Halvor::Logger {

/// The gate through which one package logs. It writes nothing until it is given a logger. Safe on any thread.
class InternalLog {
public:
    explicit InternalLog(std::string namespaceString = {}) : _namespaceString(std::move(namespaceString)) {}

    /// Sets or replaces the logger; null takes it away.
    void Init(std::shared_ptr<ILog> logger);

    /// A gate without a logger answers false, and warns of that through the `Log` facade's logger if there is one.
    bool ShouldLog(LogLevel logLevel) const { return LoggerFor(logLevel) != nullptr; }

    /// Writes a format text ("{0}", "{1}", ...) with its arguments.
    template <class... Args>
    void ByLevel(LogLevel level, std::string_view format, const Args&... args) const {
        if (const std::shared_ptr<ILog> logger = LoggerFor(level)) {
            const std::array<AnyValue, sizeof...(Args)> boxed{Box(args)...};
            ILogWriterExt::Log(logger->Writer(), level, format, boxed);
        }
    }

    /// Writes the text form of one object, or "null".
    template <class T>
        requires(!std::convertible_to<T, std::string_view>)
    void ByLevel(LogLevel level, const T& obj) const {
        if (const std::shared_ptr<ILog> logger = LoggerFor(level)) {
            const AnyValue boxed = Box(obj);
            ILogWriterExt::Log(logger->Writer(), level, boxed.IsNull() ? "null" : boxed.ToString());
        }
    }

private:
    template <class T>
    static AnyValue Box(const T& value) {
        if constexpr (std::convertible_to<T, std::string_view>) {
            return AnyValue::From(std::string(value));
        } else {
            return AnyValue::From(value);
        }
    }

    std::shared_ptr<ILog> CurrentLogger() const;

    /// The logger, when it wants `level`.
    std::shared_ptr<ILog> LoggerFor(LogLevel level) const;

    std::string _namespaceString;
    mutable std::mutex _lock;
    std::shared_ptr<ILog> _logger;
};

}  // namespace Halvor::Logger
