/*
 * Pairs a mask of levels with a shared writer, both set at construction and only read afterwards
 * through the interface.
 */
#pragma once

#include <memory>
#include <utility>

#include "core/extensions/logging/ILogWriter.h"
#include "runtime/Errors.h"

namespace Halvor::Logger {

/// A writer together with the mask of levels that it wants.
class ILog {
public:
    virtual ~ILog() = default;

    virtual LogLevel Level() const = 0;
    virtual ILogWriter& Writer() const = 0;
};

class Logger final : public ILog {
public:
    Logger(LogLevel level, std::shared_ptr<ILogWriter> writer) : _level(level), _writer(std::move(writer)) {
        // Refused here because Writer() dereferences the pointer without a check of its own.
        if (!_writer) throw ArgumentNullError("writer");
    }

    LogLevel Level() const override { return _level; }
    ILogWriter& Writer() const override { return *_writer; }

private:
    LogLevel _level;
    std::shared_ptr<ILogWriter> _writer;
};

}  // namespace Halvor::Logger
