/*
 * Pairs an error message with a code, so that whoever catches it can tell the cases apart without
 * reading the text.
 */
#pragma once

#include <string>

#include "runtime/Errors.h"

namespace Halvor::MvvM::Exception {

enum class MvvmMessageErrorCode { None, FactoryNotFound, MediatorActionNull };

class MvvmException : public Error {
public:
    MvvmException(MvvmMessageErrorCode code, const std::string& message) : Error(message), _code(code) {}

    MvvmMessageErrorCode Code() const { return _code; }

private:
    MvvmMessageErrorCode _code;
};

}  // namespace Halvor::MvvM::Exception
