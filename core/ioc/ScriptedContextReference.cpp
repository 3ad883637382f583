/*
 * Resolves a serialized reference to an asset context: the type field decides whether the stored
 * asset or the resource path is used, and the other field is ignored.
 */
#include "core/ioc/ScriptedContextReference.h"

#include "core/ioc/ScriptedContext.h"
#include "engine/assets/Resources.h"

namespace Halvor::IOC::Injector {

void DescribeType(TypeTable<ScriptedContextReference::ReferenceType>& type) {
    using enum ScriptedContextReference::ReferenceType;
    type.Values({{"Direct", Direct}, {"Resource", Resource}});
}

void ScriptedContextReference::Describe(TypeTable<ScriptedContextReference>& type) {
    type.Field("referenceType", &ScriptedContextReference::_referenceType);
    type.Field("scriptedContext", &ScriptedContextReference::_scriptedContext);
    type.Field("resourcePath", &ScriptedContextReference::_resourcePath);
}

std::shared_ptr<ScriptedContext> ScriptedContextReference::ScriptedContext() const {
    switch (_referenceType) {
        case ReferenceType::Direct: return _scriptedContext;
        // The result is not kept here, so each call asks Resources again.
        case ReferenceType::Resource: return Engine::Resources::Load<Injector::ScriptedContext>(_resourcePath);
    }
    // Reached when the stored value is neither enumerator; ContextOf then falls back to the global
    // context.
    return nullptr;
}

}  // namespace Halvor::IOC::Injector
