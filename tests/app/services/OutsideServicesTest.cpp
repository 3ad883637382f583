/*
 * Runs the app's daemons from start to exit and checks what the outside services were told and
 * what was saved. A test places the analytics daemon with StartDaemon or BootDaemon, may send it
 * events, and closes the session with Restart; TakeEvents then shows the journal and
 * StoredSessions the saved history. Services and the disk can be swapped or made to fail, and this
 * has to be set before the daemon starts if its start is to meet it. They belong to the fixture
 * and not to the host, so the history carries over from one restart to the next.
 */
#include <algorithm>
#include <array>
#include <regex>
#include <sstream>

#include <gmock/gmock.h>

#include "app/analytics/AnalyticsDaemon.h"
#include "app/bridges/AttributionDaemon.h"
#include "app/bridges/PushMessagesReceiver.h"
#include "app/bridges/SocialSdkDaemon.h"
#include "core/extensions/game/TimeUtil.h"
#include "runtime/Assembly.h"
#include "sdk/Services.h"
#include "sdk/local/EventJournal.h"
#include "sdk/local/LocalCloud.h"
#include "storage/localsave/PlainSerializer.h"
#include "tests/support/common/FaultyFileSystem.h"
#include "tests/support/engine/EngineTest.h"

namespace {

using namespace App::Analytics;
using namespace App::CloudService;
using Data::PlaySessionInfo;
using Extension::TimeUtil::DayInSec;
using Extension::TimeUtil::GetUnixTime;
using Halvor::LocalSave::File::RwFileService;
using Halvor::LocalSave::Serialization::PlainSerializer;
using namespace testing;

class OutsideServices : public EngineTest {
protected:
    OutsideServices() {
        Assembly& app = Assembly::Named("App");
        app.Add<AnalyticsDaemon, AppLifetimeComponent, AttributionDaemon, Scriptable::AnalyticsKeyHolder>();
        app.Add<App::SocialSdkDaemon, App::PushMessagesReceiver>();
    }

    // The host has to go first. This body runs before the members are destroyed, so whatever the
    // daemons do at exit still finds the services, the disk and the serializer alive.
    ~OutsideServices() override { host.reset(); }

    // Steps no frame itself, so that a test can choose how far the start gets before an exit. The
    // daemon shares the fixture's serializer, and with it the disk whose failures a test controls.
    void StartDaemon() {
        const ::Ref<Engine::SceneObject> object =
            Place("components: {AnalyticsDaemon: {appLifetimeComponent: Config/AppLifetime}}");
        daemon = object->GetComponent<AnalyticsDaemon>();
        disposer = Engine::SceneObject::Create("Disposer")->AddComponent<Extension::AppLifetimeDisposer>();
        remote = New<CloudRemoteConfig>(disposer);
        daemon->Inject(saves, New<CloudServiceCore>(remote));
    }

    void BootDaemon() {
        StartDaemon();
        Step(10);
    }

    // Reads through the same serializer and key as the daemon, and so through the same disk: it
    // works only while disk->Fails lets the reading pass.
    std::shared_ptr<PlaySessionInfo> StoredSessions() {
        return Await(saves->DeserializeAsync<PlaySessionInfo>("PlaySessionInfo"));
    }

    /// The journal so far, without the punctuation of its JSON.
    std::vector<std::string> TakeEvents() {
        Step();
        std::istringstream journal(dataFolder.Read("events.jsonl"));
        // Emptying the file makes the next call return only what came after this one, which the
        // tests that restart in a loop rely on.
        dataFolder.Write("events.jsonl", "");
        // Strips the field names, quotes and braces but keeps commas and colons. A line
        // {"library":"analytics","event":"login","params":{}} becomes analytics,login, with the
        // last comma left before the empty parameters.
        const std::regex punctuation(R"re(\{"library":|"event":|"params":|["{}])re");
        std::vector<std::string> events;
        for (std::string line; std::getline(journal, line);)
            events.push_back(std::regex_replace(line, punctuation, ""));
        return events;
    }

    Sdk::Services services{dataFolder.Path()};
    const std::shared_ptr<FaultyFileSystem> disk = New<FaultyFileSystem>();
    const std::shared_ptr<PlainSerializer> saves = New<PlainSerializer>(New<RwFileService>("default", "saves", disk));
    ::Ref<AnalyticsDaemon> daemon;
    ::Ref<Extension::AppLifetimeDisposer> disposer;
    std::shared_ptr<CloudRemoteConfig> remote;
};

TEST_F(OutsideServices, HearOfAWholeSessionWhoseCloseIsSavedAtExit) {
    const uint32_t before = GetUnixTime();
    BootDaemon();
    daemon->SendFishingAttempt(1);
    daemon->OnQuestCompleted("Supper");
    Restart();
    EXPECT_THAT(TakeEvents(),
                ElementsAre("attribution,StartPlaySession,SessionNumber:1", "analytics,login,",
                            "attribution,FishingAttempt,AttemptSuccess:1", "analytics,FishingAttempt,AttemptSuccess:1",
                            "attribution,QuestCompleted,QuestName:Supper", "analytics,QuestCompleted,QuestName:Supper",
                            MatchesRegex("attribution,SessionDuration,[0-9]+:sec.")));

    const auto stored = StoredSessions();
    const uint32_t start = stored->InstallTimeStamp;
    EXPECT_GE(start, before);
    // The history holds the session twice: the opening save files it under its number with an end
    // of 0, and the close adds an entry under its start time with both times filled in.
    EXPECT_THAT(stored->PlaySessions,
                ElementsAre(Pair(1, FieldsAre(start, 0)), Pair(start, FieldsAre(start, Ge(start)))));
}

TEST_F(OutsideServices, MarkOnlyASessionOnTheDayAfterTheInstall) {
    // Pairs the age of the install in seconds with the expected mark. The mark covers ages from
    // one full day up to, but not including, two; the 60 seconds below a limit leave room for the
    // clock to move on during the test. The last case is an install 25 hours in the future:
    // without its sign, 90,000 would fall between 86,400 and 172,800 and wrongly earn the mark.
    const std::pair<int32_t, const char*> cases[] = {
        {DayInSec - 60, ""}, {DayInSec, "D1:Y,"}, {2 * DayInSec - 60, "D1:Y,"}, {2 * DayInSec, ""}, {-90'000, ""}};
    for (const auto& [age, mark] : cases) {
        const auto history = New<PlaySessionInfo>();
        history->InstallTimeStamp = GetUnixTime() - age;
        history->SessionNumber = 6;
        Await(saves->SerializeAsync(history, "PlaySessionInfo"));
        BootDaemon();
        Restart();
        EXPECT_THAT(TakeEvents(), Contains("attribution,StartPlaySession," + std::string(mark) + "SessionNumber:7"))
            << age;
    }
}

TEST_F(OutsideServices, LoseOnlyTheStartEventsWithoutANetwork) {
    services.Cloud = New<Sdk::LocalCloud>(/*offline=*/true);
    // The flag is true at the source, so DrawDebugUI staying false below shows that nothing was
    // fetched.
    dataFolder.Write("remote-config.json", R"({"RuntimeDebugUI": true})");
    BootDaemon();
    daemon->SendFishingAttempt(0);

    EXPECT_THAT(log.TakeErrors(), ElementsAre("NubrelException: InternetConnectionNotAllowed"));
    // Both libraries still get the attempt, but neither StartPlaySession nor login is there. The
    // session itself is counted and saved all the same.
    EXPECT_THAT(TakeEvents(), ElementsAre(EndsWith("AttemptSuccess:0"), EndsWith("AttemptSuccess:0")));
    EXPECT_FALSE(services.Cloud->IsSignedIn() || remote->DrawDebugUI);
    EXPECT_EQ(StoredSessions()->SessionNumber, 1U);
}

TEST_F(OutsideServices, TryTheOpeningSaveTwiceWithTheHistoryThatWasRead) {
    const auto history = New<PlaySessionInfo>();
    history->InstallTimeStamp = 1'600'000'000;
    history->SessionNumber = 6;
    history->PlaySessions[6] = {1'700'000'000, 0};
    Await(saves->SerializeAsync(history, "PlaySessionInfo"));

    const int written = disk->Operations;
    // Fails a single operation, the one numbered three past the count so far, so that a second try
    // can succeed.
    disk->Fails = [written](int operation) { return operation == written + 3; };
    const uint32_t before = GetUnixTime();
    BootDaemon();
    Restart();
    EXPECT_THAT(TakeEvents(), Contains("attribution,StartPlaySession,SessionNumber:7"));
    const auto stored = StoredSessions();
    EXPECT_EQ(stored->InstallTimeStamp, 1'600'000'000U);
    // The retry must not count the session again: 6 becomes 7, not 8, and the install time and the
    // old entry survive.
    EXPECT_EQ(stored->SessionNumber, 7U);
    EXPECT_THAT(stored->PlaySessions,
                ElementsAre(Pair(6, FieldsAre(1'700'000'000, 0)), Pair(7, FieldsAre(Ge(before), 0)),
                            Pair(Ge(before), FieldsAre(Ge(before), Ge(before)))));

    // Now each try fails, which costs one logged error and the start events.
    disk->Fails = [](int) { return true; };
    BootDaemon();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("The disk failed.")));
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // A history that could not be read is not replaced by the new one, not even when the session closes.
    disk->Fails = [](int) { return false; };
    Restart();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("which could not be read")));
    EXPECT_EQ(StoredSessions()->SessionNumber, 7U);
}

TEST_F(OutsideServices, TakeAnExitAtAnyMomentOfTheStart) {
    for (int frames = 0; frames < 5; ++frames) {
        StartDaemon();
        Step(frames);
        Restart();
    }
    // Five starts have to give exactly five sessions, from an exit before the first frame to one
    // after four. A start cut short without its save would leave fewer, and one saved twice under
    // a new number would leave more.
    EXPECT_EQ(StoredSessions()->SessionNumber, 5U);
}

TEST_F(OutsideServices, FollowTheRemoteFlagOnlyWhenItIsNewlyFetched) {
    dataFolder.Write("remote-config.json", R"({"RuntimeDebugUI": true})");
    BootDaemon();
    EXPECT_TRUE(remote->DrawDebugUI);

    // Cleared by hand so that a later change would show. Nothing sets it back between the three
    // calls below, so the one check at the end covers them all.
    remote->DrawDebugUI = false;
    services.RemoteConfig->FetchCompleted({Sdk::ConfigOrigin::Cached});
    services.RemoteConfig->FetchCompleted({Sdk::ConfigOrigin::Default});
    Restart();
    // The test's own pointer keeps the config alive past the restart, so a subscription left over
    // from before would still turn the flag on here.
    services.RemoteConfig->FetchCompleted({Sdk::ConfigOrigin::Remote});
    EXPECT_FALSE(remote->DrawDebugUI);
}

struct MockAttribution : Sdk::IAttribution {
    MOCK_METHOD(void, SetDebug, (bool), (override));
    MOCK_METHOD(void, Initialize, (const std::string&, const std::string&, ::Ref<Sdk::IConversionDataListener>),
                (override));
    MOCK_METHOD(void, Start, (), (override));
    MOCK_METHOD(void, Stop, (bool), (override));
    MOCK_METHOD(void, SendEvent, (const std::string&, const Sdk::Parameters&), (override));
    MOCK_METHOD(void, Log, (const std::string&, const std::string&), (override));
    MOCK_METHOD(Sdk::Parameters, CallbackTextToMap, (const std::string&), (override));
};

// Calls the handlers during the subscription itself, so the token and the message arrive without
// waiting for a frame.
struct TalkativePush : Sdk::IPushMessages {
    void SubscribeToToken(Delegate<const std::string&> handler) override { handler("secret token"); }
    void SubscribeToMessages(Delegate<const Sdk::PushMessage&> handler) override { handler({"harbour"}); }
};

TEST_F(OutsideServices, AreStartedOnceByTheirBridgesWhichLogNoSecret) {
    // The strict mock turns an unexpected call into a failure, so a second Start or a stray
    // SendEvent would be noticed.
    const auto attribution = New<StrictMock<MockAttribution>>();
    services.Attribution = attribution;
    services.PushMessages = New<TalkativePush>();

    const InSequence inOrder;
    EXPECT_CALL(*attribution, SetDebug(true));
    // The listener is called from inside Initialize, which is why its Log is expected before
    // Start.
    EXPECT_CALL(*attribution, Initialize("secret key", "secret id", _))
        .WillOnce([](Unused, Unused, const auto& listener) { listener->OnAppOpenAttributionFailed("no link"); });
    EXPECT_CALL(*attribution, Log(_, "no link"));
    EXPECT_CALL(*attribution, Start());
    // Nothing in the test body asks for this: it falls due when the fixture's destructor resets
    // the host.
    EXPECT_CALL(*attribution, Stop(true));

    Place(R"(components:
      AttributionDaemon: {isDebug: true, keyHolder: {AttributionDevKey: secret key, AppId: secret id}}
      SocialSdkDaemon:
      PushMessagesReceiver:)");
    // A second daemon of the same kind must not initialise the library again: the log below has
    // that line once. The token's line ends at its label, without the value.
    Place("components: {SocialSdkDaemon: {}}");
    Step();
    EXPECT_THAT(log.Lines(), ElementsAre("The social-network library is initialised.",
                                         "Received Reg Token:", "Received a new Message from:harbour"));
}

/// Journals its start and its stop beside its events, so that the journal shows when the library ran.
struct JournallingAttribution final : Sdk::IAttribution {
    explicit JournallingAttribution(const std::filesystem::path& file) : journal(file) {}

    void SetDebug(bool) override {}
    void Initialize(const std::string&, const std::string&, ::Ref<Sdk::IConversionDataListener>) override {}
    void Start() override { journal.Append("attribution", "start", {}); }
    void Stop(bool) override { journal.Append("attribution", "stop", {}); }
    void SendEvent(const std::string& name, const Sdk::Parameters& parameters) override {
        journal.Append("attribution", name, parameters);
    }
    void Log(const std::string&, const std::string&) override {}
    Sdk::Parameters CallbackTextToMap(const std::string&) override { return {}; }

    Sdk::EventJournal journal;
};

TEST_F(OutsideServices, AtExitCloseTheSessionThenStopAttributionThenDisposeInWhateverOrderTheyWereKept) {
    // Writes to the file that the analytics events go to, so the order of lines across both
    // libraries can be compared.
    services.Attribution = New<JournallingAttribution>(dataFolder.Path() / "events.jsonl");
    // Starts sorted, so next_permutation passes through all 3! = 6 orders and reports false when
    // it wraps round. The numbers index the kept array: daemon, bridges, disposer.
    std::array keeping{0, 1, 2};
    do {
        SCOPED_TRACE(PrintToString(keeping));
        const ::Ref<Engine::SceneObject> bridges =
            Place("components: {AttributionDaemon: {keyHolder: Config/AnalyticsKeys}}");
        StartDaemon();
        disposer->Add([this] { services.Analytics->LogEvent("Disposed", {}); });
        const ::Ref<Engine::SceneObject> kept[] = {&daemon->GetSceneObject(), bridges, &disposer->GetSceneObject()};
        for (const int object : keeping) kept[object]->KeepAcrossLoads();
        Step(10);
        // Drops the events of the start, leaving only those of the exit for the check below.
        TakeEvents();

        // The log keeps growing over the rounds, so its length now marks where the lines of this
        // exit begin.
        const size_t logged = log.Lines().size();
        Restart();
        const std::vector<std::string> events = TakeEvents();
        ASSERT_THAT(events, ElementsAre(StartsWith("attribution,SessionDuration,"), "attribution,stop,",
                                        "analytics,Disposed,"));
        std::smatch duration;
        // The captured seconds are compared with the log line below, since the event and the log
        // must state the same duration.
        ASSERT_TRUE(std::regex_match(events[0], duration, std::regex("attribution,SessionDuration,([0-9]+):sec\\.")));
        EXPECT_THAT(
            std::vector(log.Lines().begin() + static_cast<std::ptrdiff_t>(logged), log.Lines().end()),
            ElementsAre(StartsWith("Play session time: start: "), "session duration " + duration[1].str() + " sec."));
    } while (std::ranges::next_permutation(keeping).found);
}

}  // namespace
