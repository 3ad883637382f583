/*
 * Defines the error of the save files, which carries a code beside its message, so that a handler
 * can tell cases apart, as the file service does for a missing file.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "runtime/Errors.h"

namespace Halvor::LocalSave::Exception {

enum class LocalSavesExceptionsCode : int32_t {
    DataTypeMismatch = 0,
    FileIsNotExists = 1,
    SerializationMethodNotFound = 2,
    FileAlreadyQueued = 3,
};

class LocalSavesException : public Error {
public:
    LocalSavesException(LocalSavesExceptionsCode code, const std::string& message, std::exception_ptr inner = nullptr)
        : Error(message, std::move(inner)), _code(code) {}

    LocalSavesExceptionsCode Code() const { return _code; }

private:
    LocalSavesExceptionsCode _code;
};

}  // namespace Halvor::LocalSave::Exception
