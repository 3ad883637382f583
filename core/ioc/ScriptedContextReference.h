#pragma once

#include <memory>
#include <string>

#include "runtime/TypeTable.h"

namespace Halvor::IOC::Injector {

class ScriptedContext;

/// Names an asset context, either directly or by a path that is looked up only when it is needed.
class ScriptedContextReference {
public:
    enum class ReferenceType { Direct, Resource };

    static void Describe(TypeTable<ScriptedContextReference>& type);

    /// Null when the reference is empty or its path names no asset context.
    std::shared_ptr<Injector::ScriptedContext> ScriptedContext() const;

private:
    ReferenceType _referenceType = ReferenceType::Direct;
    std::shared_ptr<Injector::ScriptedContext> _scriptedContext;
    std::string _resourcePath;
};

void DescribeType(TypeTable<ScriptedContextReference::ReferenceType>& type);

}  // namespace Halvor::IOC::Injector
