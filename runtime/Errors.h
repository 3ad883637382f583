#pragma once

#include <exception>
#include <stdexcept>
#include <string>

/// The base of every failure that our own code raises. It may wrap the failure that caused it.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, std::exception_ptr inner = nullptr);

    /// The wrapped failure, or null.
    const std::exception_ptr& Inner() const { return _inner; }

private:
    std::exception_ptr _inner;
};

// clang-format off
struct ArgumentError : Error { using Error::Error; };
struct DivideByZeroError : Error { using Error::Error; };
struct DuplicateKeyError : Error { using Error::Error; };
struct FormatError : Error { using Error::Error; };
struct InvalidCastError : Error { using Error::Error; };
struct InvalidOperationError : Error { using Error::Error; };
struct IoError : Error { using Error::Error; };
struct KeyNotFoundError : Error { using Error::Error; };
struct NullReferenceError : Error { using Error::Error; };
struct ObjectDisposedError : Error { using Error::Error; };
struct OutOfRangeError : Error { using Error::Error; };
struct OverflowError : Error { using Error::Error; };
// clang-format on

struct ArgumentNullError : ArgumentError {
    explicit ArgumentNullError(const std::string& parameter);
};

/// A task that ends with this failure counts as cancelled rather than failed.
struct OperationCancelledError : Error {
    OperationCancelledError();
};

/// One line for the log: "Kind: message ---> InnerKind: inner message".
std::string ErrorText(const std::exception_ptr& failure);
