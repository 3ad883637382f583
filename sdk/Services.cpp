/*
 * Builds the local implementations of the outside services and registers the finished set as the
 * one that the static accessor returns. Attribution and analytics share one journal file.
 */
#include "sdk/Services.h"

#include "runtime/Errors.h"
#include "runtime/TypeTable.h"
#include "sdk/local/LocalAnalytics.h"
#include "sdk/local/LocalAttribution.h"
#include "sdk/local/LocalCloud.h"
#include "sdk/local/LocalPushMessages.h"
#include "sdk/local/LocalRemoteConfig.h"
#include "sdk/local/LocalSocialNetwork.h"

namespace Sdk {
namespace {

Services* current = nullptr;

}  // namespace

Services::Services(const std::filesystem::path& dataFolder, bool offline) {
    // Throwing here leaves the registered set in place, because no destructor runs for an object
    // whose constructor failed.
    if (current) throw InvalidOperationError("The outside services exist already.");

    const EventJournal journal(dataFolder / "events.jsonl");
    Attribution = New<LocalAttribution>(journal);
    Analytics = New<LocalAnalytics>(journal);
    PushMessages = New<LocalPushMessages>();
    SocialNetwork = New<LocalSocialNetwork>();
    Cloud = New<LocalCloud>(offline);
    RemoteConfig = New<LocalRemoteConfig>(dataFolder / "remote-config.json");
    // Set last, so a failure above leaves nothing registered.
    current = this;
}

Services::~Services() {
    // Runs before the members are released, so `Current` already throws while they are destroyed.
    current = nullptr;
}

Services& Services::Current() {
    if (!current) throw InvalidOperationError("There are no outside services.");
    return *current;
}

}  // namespace Sdk
