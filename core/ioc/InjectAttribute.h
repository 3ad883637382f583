#pragma once

namespace Halvor::IOC::Injector {

/// Marks the method through which a registered scene component is given its services when the container is built:
/// `type.Method<&Rod::Inject>("Inject").With(InjectAttribute{});`
struct InjectAttribute {};

}  // namespace Halvor::IOC::Injector
