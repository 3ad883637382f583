#pragma once

#include <memory>

#include "core/extensions/logging/InternalLog.h"

/// The log of the whole data format. It is silent until `Init` gives it a logger.
namespace Halvor::ByteParser::InternalLog {

Logger::InternalLog& Log();
void Init(std::shared_ptr<Logger::ILog> logger);

}  // namespace Halvor::ByteParser::InternalLog
