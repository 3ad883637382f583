/*
 * Holds one log for the whole process, built by the first call on whichever thread that comes.
 */
#include "dataformat/InternalLog.h"

#include <utility>

namespace Halvor::ByteParser::InternalLog {

Logger::InternalLog& Log() {
    static Logger::InternalLog gate("Halvor.ByteParser");
    return gate;
}

void Init(std::shared_ptr<Logger::ILog> logger) {
    Log().Init(std::move(logger));
}

}  // namespace Halvor::ByteParser::InternalLog
