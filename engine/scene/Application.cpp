/*
 * Keeps a pointer to the one living application, for code that has no reference to it.
 */
#include "engine/scene/Application.h"

namespace Engine {
namespace {

Application* current = nullptr;

}  // namespace

const std::string_view Application::CompanyName = NUBREL_COMPANY;
const std::string_view Application::ProductName = NUBREL_PRODUCT;
const std::string_view Application::Version = NUBREL_VERSION;

Application::Application() {
    // Thrown before `current` changes. No destructor runs for the failed object, so the first
    // application stays registered.
    if (current) throw InvalidOperationError("There is an application already.");
    current = this;
}

Application::~Application() {
    current = nullptr;
}

Application& Application::Current() {
    if (!current) throw InvalidOperationError("There is no application.");
    return *current;
}

}  // namespace Engine
