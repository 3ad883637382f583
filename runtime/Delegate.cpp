#include "runtime/Delegate.h"

std::string_view detail::DelegateTarget::MethodName() const {
    if (!method) return "lambda";
    // The compiler's text ends "[... Method = &Namespace::Class::Name]".
    std::string_view text = method();
    text = text.substr(0, text.rfind(']'));
    return text.substr(text.rfind(':') + 1);
}
