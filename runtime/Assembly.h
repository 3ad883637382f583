#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/TypeInfo.h"

/// A named group of types that can be found by name, as data files and stored typed values need. Each layer fills
/// its own in one explicit `Register...Types` function. Safe on any thread.
class Assembly {
public:
    /// The assembly of that name, made on first use and kept for the whole process.
    static Assembly& Named(std::string_view name);

    /// The assembly to which `type` was first added, or null.
    static const Assembly* Of(const TypeInfo& type);

    /// The type with exactly that full name in that assembly, or null.
    static const TypeInfo* FindType(std::string_view assemblyName, std::string_view fullName);

    /// Every type whose full name is `name`, or ends with a dot and `name`.
    static std::vector<const TypeInfo*> TypesCalled(std::string_view name);

    const std::string& Name() const { return _name; }

    /// In the order in which they were added.
    std::vector<const TypeInfo*> Types() const;

    /// Adding a type again changes nothing.
    Assembly& Add(const TypeInfo& type);

    template <class... Types>
    Assembly& Add() {
        (Add(TypeOf<Types>()), ...);
        return *this;
    }

private:
    explicit Assembly(std::string_view name) : _name(name) {}

    std::string _name;
    std::vector<const TypeInfo*> _types;
};
