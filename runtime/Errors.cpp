/*
 * Builds error messages and turns a caught failure, with those it wraps, into one line of text.
 */
#include "runtime/Errors.h"

#include <utility>

#include "runtime/TypeNames.h"

Error::Error(const std::string& message, std::exception_ptr inner) : runtime_error(message), _inner(std::move(inner)) {}

ArgumentNullError::ArgumentNullError(const std::string& parameter)
    : ArgumentError("Value cannot be null. Parameter name: " + parameter) {}

OperationCancelledError::OperationCancelledError() : Error("The operation was cancelled.") {}

std::string ErrorText(const std::exception_ptr& failure) {
    if (!failure) return {};
    try {
        // Rethrowing is the way to reach the type and message behind the pointer.
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        std::string text = TypeNames::Short(TypeNames::Full(typeid(exception))) + ": " + exception.what();
        const auto* error = dynamic_cast<const Error*>(&exception);
        // Recurses from the outermost failure inwards; one that is not an Error carries no inner
        // failure and ends the chain.
        if (error && error->Inner()) text += " ---> " + ErrorText(error->Inner());
        return text;
    } catch (...) {
        return "Unknown failure";
    }
}
