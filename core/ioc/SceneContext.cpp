/*
 * Drives a scene's container through three engine callbacks: creation fills a builder, start turns
 * it into the container, and destruction drops both. The parent comes from the serialized
 * reference, with the global context as the fallback. Subclasses hook in through the virtual
 * methods, which run between these steps.
 */
#include "core/ioc/SceneContext.h"

#include <utility>

#include "core/ioc/ScriptedContext.h"

namespace Halvor::IOC {

void SceneContext::Describe(TypeTable<SceneContext>& type) {
    type.Base<Engine::Component>();
    type.Field("scriptedContextReference", &SceneContext::_scriptedContextReference);
    type.Field("sceneBindings", &SceneContext::_sceneBindings);
}

std::shared_ptr<IContext> SceneContext::GetParentContext() const {
    return Injector::ScriptedContext::ContextOf(_scriptedContextReference);
}

ContextBuilder SceneContext::CreateContextBuilder() {
    return Injector::ScriptedContext::BuilderBelow(_scriptedContextReference);
}

void SceneContext::OnCreate() {
    ContextBuilder& builder = _contextBuilder.emplace(CreateContextBuilder());
    Install(builder);
    // The listed components are registered after whatever Install has added to the same builder.
    for (const auto& binding : _sceneBindings)
        Injector::ComponentsInjectionExtension::RegisterComponent(builder, binding);
}

void SceneContext::OnStart() {
    if (!_contextBuilder) throw Error("Something goes very wrong! SceneContext context builder was not created!");
    _context = _contextBuilder->Build();
    OnContextBuilt(*_context);
}

void SceneContext::OnDestroy() {
    // Both may own this very component, so neither can wait for the destructor.
    _contextBuilder.reset();
    if (!_context) return;
    BeforeContextDispose(*_context);
    // The member is already null while Dispose runs, so code that reads Context() during disposal
    // gets null.
    std::exchange(_context, nullptr)->Dispose();
}

}  // namespace Halvor::IOC
