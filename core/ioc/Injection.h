#pragma once

#include "core/ioc/ContextBuilder.h"
#include "core/ioc/InjectAttribute.h"
#include "engine/scene/Component.h"

namespace Halvor::IOC::Injector {

namespace ObjectsInjectionExtension {

/// Registers the object under its run-time type and its interfaces, and has its first method marked with
/// `InjectAttribute` called when the container is built.
TypeRegistrationBuilder& RegisterObjects(ContextBuilder& builder, const Ref<Object>& object);

}  // namespace ObjectsInjectionExtension

namespace ComponentsInjectionExtension {

inline TypeRegistrationBuilder& RegisterComponent(ContextBuilder& builder, const Ref<Engine::Component>& component) {
    return ObjectsInjectionExtension::RegisterObjects(builder, component);
}

}  // namespace ComponentsInjectionExtension

}  // namespace Halvor::IOC::Injector
