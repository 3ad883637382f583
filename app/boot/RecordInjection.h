#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "core/ioc/Construction.h"
#include "core/ioc/InjectAttribute.h"
#include "runtime/TypeTable.h"

namespace App::Boot {

/// States the injection method of a component that needs too many services for a list of parameters. `Method` takes
/// the `Records` instead: plain structs, every member of which the container fills.
template <auto Method, class... Records, class T>
void InjectRecords(TypeTable<T>& type, std::string name) {
    MethodInfo method{std::move(name), &type.Info()};
    method.Attributes.Add(Halvor::IOC::Injector::InjectAttribute{});
    method.Invoke = [](void* object, const ArgumentSource& source) {
        std::tuple<Records...> records{Halvor::IOC::Construction::Make<Records>(source)...};  // Braces keep the order.
        (static_cast<T*>(object)->*Method)(std::move(std::get<Records>(records))...);
    };
    type.Info().OwnMethods.push_back(std::move(method));
}

}  // namespace App::Boot
