#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

/// Readable names of C++ types, for messages and data files.
namespace TypeNames {

/// The name with its namespaces, joined by dots: "Game.Rod.RodLine".
std::string Full(const std::type_info& type);

/// A full name without any namespace or enclosing class, also inside template arguments: "RodLine".
std::string Short(std::string_view fullName);

}  // namespace TypeNames
