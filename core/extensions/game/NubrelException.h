#pragma once

#include <exception>
#include <string>
#include <utility>

#include "runtime/Errors.h"

namespace Extension::Exception {

enum class NubrelExceptionsCode { FishWithNameIsNotExists, InternetConnectionNotAllowed };

class NubrelException : public Error {
public:
    NubrelException(NubrelExceptionsCode code, const std::string& message, std::exception_ptr inner = nullptr)
        : Error(message, std::move(inner)), _code(code) {}

    NubrelExceptionsCode Code() const { return _code; }

private:
    NubrelExceptionsCode _code;
};

}  // namespace Extension::Exception
