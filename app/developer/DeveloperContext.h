#pragma once

#include <memory>

#include "core/ioc/ScriptedContext.h"
#include "engine/assets/Template.h"

namespace App::Test {

/// The parent of the developer scenes' containers. It supplies what the game gets from its boot and location scenes:
/// the analytics daemon, the mediators and the data services.
class DeveloperContext : public Halvor::IOC::Injector::ScriptedContext {
public:
    static void Describe(TypeTable<DeveloperContext>& type);

protected:
    void Initialize(Halvor::IOC::ContextBuilder& builder) override;

private:
    std::shared_ptr<Engine::Template> _analytics;
};

}  // namespace App::Test
