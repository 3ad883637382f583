/*
 * Keeps one process-wide list of named assemblies and searches it by assembly, type or name. A
 * single mutex guards both the list and the types in each assembly. Searches that find several
 * types return a copied list, which stays usable after the lock is released.
 */
#include "runtime/Assembly.h"

#include <algorithm>
#include <deque>
#include <mutex>

namespace {

// Not recursive: code that holds it must not call a member that locks it again.
std::mutex assembliesLock;

// The caller must hold `assembliesLock`. A deque leaves its elements in place when one is added at
// the end, so the references given out by `Named` stay valid.
std::deque<Assembly>& All() {
    static std::deque<Assembly> assemblies;
    return assemblies;
}

// The character before the match must be a dot, so "Surface.Trajectory" finds
// "Game.Surface.Trajectory" but "jectory" does not.
bool IsCalled(std::string_view fullName, std::string_view name) {
    return fullName.ends_with(name) &&
           (fullName.size() == name.size() || fullName[fullName.size() - name.size() - 1] == '.');
}

}  // namespace

Assembly& Assembly::Named(std::string_view name) {
    const std::lock_guard lock(assembliesLock);
    const auto found = std::ranges::find(All(), name, &Assembly::_name);
    // The constructor is private, so the assembly is built here and moved in; the deque could not
    // call it.
    return found != All().end() ? *found : All().emplace_back(Assembly(name));
}

const Assembly* Assembly::Of(const TypeInfo& type) {
    const std::lock_guard lock(assembliesLock);
    for (const Assembly& assembly : All()) {
        if (std::ranges::find(assembly._types, &type) != assembly._types.end()) return &assembly;
    }
    return nullptr;
}

const TypeInfo* Assembly::FindType(std::string_view assemblyName, std::string_view fullName) {
    const std::lock_guard lock(assembliesLock);
    const auto assembly = std::ranges::find(All(), assemblyName, &Assembly::_name);
    if (assembly == All().end()) return nullptr;
    const auto type = std::ranges::find(assembly->_types, fullName, &TypeInfo::FullName);
    return type == assembly->_types.end() ? nullptr : *type;
}

std::vector<const TypeInfo*> Assembly::TypesCalled(std::string_view name) {
    const std::lock_guard lock(assembliesLock);
    std::vector<const TypeInfo*> matches;
    for (const Assembly& assembly : All()) {
        for (const TypeInfo* type : assembly._types) {
            if (IsCalled(type->FullName, name)) matches.push_back(type);
        }
    }
    return matches;
}

std::vector<const TypeInfo*> Assembly::Types() const {
    const std::lock_guard lock(assembliesLock);
    return _types;
}

Assembly& Assembly::Add(const TypeInfo& type) {
    const std::lock_guard lock(assembliesLock);
    if (std::ranges::find(_types, &type) == _types.end()) _types.push_back(&type);
    return *this;
}
