/*
 * Turns the compiler's type names into dotted, readable ones, and shortens those by cutting
 * qualifiers. The shortening relies on the dots that the first step writes.
 */
#include "runtime/TypeNames.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace TypeNames {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // Resumes behind the inserted text, so a replacement is never scanned again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string Full(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    // Must come first: the later replacements would break up the " >" and "::" in this pattern.
    ReplaceAll(name, "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >", "String");
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, " >", ">");
    ReplaceAll(name, "::", ".");
    return name;
}

std::string Short(std::string_view fullName) {
    std::string name;
    size_t wordStart = 0;
    for (const char c : fullName) {
        if (c == '.') {
            // Drops the qualifier just read, back to the last '<', '(' or space:
            // "Game.Box<Game.Rod.Line>" gives "Box<Line>".
            name.resize(wordStart);
            continue;
        }
        name += c;
        if (c == '<' || c == ' ' || c == '(') wordStart = name.size();
    }
    return name;
}

}  // namespace TypeNames
