/*
 * Checks the folder-backed services that Sdk::Services sets up: events are appended to
 * events.jsonl, and the configuration is read from remote-config.json. The work runs as jobs, so a
 * test sees a result only after scheduler.FinishJobs(). The fixture listens to FetchCompleted and
 * gathers the origin of each answer, which tells defaults and file apart.
 */
#include <gmock/gmock.h>

#include "runtime/Scheduler.h"
#include "sdk/Services.h"
#include "tests/support/common/LogCapture.h"
#include "tests/support/common/TempFolder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalServices : public testing::Test {
protected:
    LocalServices() {
        services.RemoteConfig->FetchCompleted.Add(
            [this](Sdk::ConfigResponse response) { origins.push_back(response.RequestOrigin); });
    }

    // Result() throws when the fetch failed, so GetBool() runs only after a good one. Its false is
    // the fallback for a flag that is absent or not a boolean.
    bool FetchFlag() {
        const Task<> fetch = services.RemoteConfig->FetchAsync({}, {});
        scheduler.FinishJobs();
        fetch.Result();
        return services.RemoteConfig->GetBool("Flag", false);
    }

    LogCapture log;
    TempFolder folder;
    // Takes its path from folder, so it must be declared after it.
    Sdk::Services services{folder.Path()};
    Scheduler scheduler;
    std::vector<Sdk::ConfigOrigin> origins;
};

TEST_F(LocalServices, AppendEventsAsJsonLines) {
    folder.Write("events.jsonl", "earlier\n");
    services.Attribution->SendEvent("Quest", {{"Name", "\"Big\"\none"}, {"2", "sec."}});
    services.Analytics->LogLogin();
    scheduler.FinishJobs();
    EXPECT_EQ(folder.Read("events.jsonl"),
              "earlier\n"
              R"({"library":"attribution","event":"Quest","params":{"Name":"\"Big\"\none","2":"sec."}})"
              "\n"
              R"({"library":"analytics","event":"login","params":{}})"
              "\n");
}

TEST_F(LocalServices, OnlyWarnWhenAnEventCannotBeKept) {
    // A file below this path turns events.jsonl into a folder, so the append has to fail.
    folder.Write("events.jsonl/in the way", "");
    services.Analytics->LogLogin();
    scheduler.FinishJobs();
    EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("events.jsonl")));
}

TEST_F(LocalServices, AnswerWithTheConfigurationFileOrWithDefaults) {
    EXPECT_FALSE(FetchFlag());
    folder.Write("remote-config.json", "{\n\"Flag\": true, \"Other\": [1, {}]}\n");
    EXPECT_TRUE(FetchFlag());
    // The first line break comes back as a space, and the last one is dropped.
    EXPECT_EQ(services.RemoteConfig->ConfigText(), R"({ "Flag": true, "Other": [1, {}]})");
    folder.Write("remote-config.json", R"({"Flag": "true"})");
    EXPECT_FALSE(FetchFlag());

    using enum Sdk::ConfigOrigin;
    EXPECT_THAT(origins, ElementsAre(Default, Remote, Remote));
}

TEST_F(LocalServices, FailTheFetchOfAMalformedFile) {
    // The 200'000 open brackets must end in a FormatError too, not in an exhausted stack.
    for (const std::string& text : {std::string(), std::string("{Flag: true}"), std::string("[true]"),
                                    std::string("{} {}"), std::string(200'000, '[')}) {
        folder.Write("remote-config.json", text);
        EXPECT_THAT([this] { FetchFlag(); }, testing::ThrowsMessage<FormatError>(HasSubstr("remote-config.json")));
    }
    EXPECT_TRUE(origins.empty());
}

}  // namespace
