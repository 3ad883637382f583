#include "core/extensions/general/ExceptionExt.h"

#include <typeinfo>

#include <fmt/core.h>

#include "runtime/Errors.h"
#include "runtime/TypeNames.h"

namespace Halvor::Extensions::ExceptionExt {
namespace {

std::string Headline(const std::exception& failure) {
    return fmt::format("Exception of type '{0}': {1}\n", TypeNames::Short(TypeNames::Full(typeid(failure))),
                       failure.what());
}

}  // namespace

std::string ToFullString(const std::exception_ptr& ex) {
    if (!ex) return {};
    try {
        std::rethrow_exception(ex);
    } catch (const Error& error) {
        return Headline(error) + (error.Inner() ? ToFullString(error.Inner()) + "\n" : "");
    } catch (const std::exception& failure) {
        return Headline(failure);
    } catch (...) {
        return "Exception of unknown type\n";
    }
}

}  // namespace Halvor::Extensions::ExceptionExt
