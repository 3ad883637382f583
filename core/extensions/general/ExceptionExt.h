#pragma once

#include <exception>
#include <string>

namespace Halvor::Extensions::ExceptionExt {

/// A line with the type and message of the failure, and then the same for the one it wraps; empty for null.
std::string ToFullString(const std::exception_ptr& ex);

}  // namespace Halvor::Extensions::ExceptionExt
