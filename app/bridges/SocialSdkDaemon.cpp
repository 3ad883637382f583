/*
 * Starts the social-network library once, however many scenes contain this component.
 */
#include "app/bridges/SocialSdkDaemon.h"

#include "runtime/EngineLog.h"
#include "sdk/Services.h"

namespace App {

void SocialSdkDaemon::Describe(TypeTable<SocialSdkDaemon>& type) {
    type.Base<Component>();
}

void SocialSdkDaemon::OnCreate() {
    Sdk::ISocialNetwork& library = *Sdk::Services::Current().SocialNetwork;
    if (library.IsInitialized()) return;
    // The callback captures the library and not the component, so it may run after this object is
    // gone.
    library.Initialize([&library] {
        EngineLog::Info(library.IsInitialized() ? "The social-network library is initialised."
                                                : "The social-network library failed to initialise.");
    });
}

}  // namespace App
