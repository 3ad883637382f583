/*
 * Brings up the cloud in a fixed order: network check, suite, consents, remote configuration. A
 * step that throws ends the sequence, so the later ones do not run.
 */
#include "app/cloud/CloudServiceCore.h"

#include <utility>

#include "core/extensions/game/NubrelException.h"
#include "runtime/EngineLog.h"
#include "sdk/Services.h"

namespace App::CloudService {

using Extension::Exception::NubrelException;
using Extension::Exception::NubrelExceptionsCode;

CloudServiceCore::CloudServiceCore(std::shared_ptr<CloudRemoteConfig> remote) : _remote(std::move(remote)) {}

Task<> CloudServiceCore::InitializeAsync() {
    EngineLog::Info("Starting the cloud services core.");
    // The coroutine keeps its own shared pointer, so the service stays alive across the waits
    // below.
    const std::shared_ptr<Sdk::ICloud> cloud = Sdk::Services::Current().Cloud;
    if (!cloud->IsInternetReachable()) {
        throw NubrelException(NubrelExceptionsCode::InternetConnectionNotAllowed, "InternetConnectionNotAllowed");
    }
    co_await cloud->InitializeAsync();
    co_await cloud->CheckRequiredConsentsAsync();
    co_await _remote->InitializeRemoteConfigAsync();
}

}  // namespace App::CloudService
