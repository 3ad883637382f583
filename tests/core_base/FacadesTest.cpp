/*
 * Checks the static entry points for logging, JSON and runtime detection. The logging tests
 * install a logger over a writer that keeps each message as one line of text, then compare the
 * lines. Logger and serializer are global, so the tests clear them again when done. Tests that
 * expect nothing to be set depend on that.
 */
#include <gmock/gmock.h>

#include "core/extensions/json/Serializer.h"
#include "core/extensions/logging/Log.h"
#include "core/extensions/platform/RuntimeHelpers.h"

namespace {

using namespace Halvor::Logger;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

class RecordingWriter final : public ILogWriter {
public:
    void LogDebug(std::string_view format, LogArguments args) override { Add("debug", format, args); }
    void LogInfo(std::string_view format, LogArguments args) override { Add("info", format, args); }
    void LogWarning(std::string_view format, LogArguments args) override { Add("warning", format, args); }
    void LogError(std::string_view format, LogArguments args) override { Add("error", format, args); }
    void LogFatal(std::string_view format, LogArguments args) override { Add("fatal", format, args); }

    std::vector<std::string> Lines;

private:
    // Keeps the format unfilled and appends each argument after a bar, so a test sees exactly what
    // was handed to the writer.
    void Add(const std::string& level, std::string_view format, LogArguments args) {
        std::string& line = Lines.emplace_back(level + " " + std::string(format));
        for (const AnyValue& arg : args) line.append("|").append(arg.ToString());
    }
};

class LogFacade : public testing::Test {
protected:
    // Runs after each test, even a failed one, and so keeps this writer from hearing later tests.
    ~LogFacade() override { Log::SetLogger(nullptr); }

    void Listen(LogLevel level) const { Log::SetLogger(New<Logger>(level, writer)); }

    const std::shared_ptr<RecordingWriter> writer = New<RecordingWriter>();
};

TEST_F(LogFacade, WritesOnlyTheLevelsOfItsLogger) {
    EXPECT_FALSE(Log::ShouldLog(LogLevel::Error));
    Log::Error("unheard");

    // The mask takes Info, Error and Fatal. Debug and Warn are therefore dropped before they reach
    // the writer.
    Listen(LogLevel::Info | LogLevel::ErrorFatal);
    Log::Debug("dropped");
    Log::Warn("dropped");
    Log::i("{0} of {1}", 3, "five");
    Log::Fatal(2.5);
    Log::Error(std::shared_ptr<int>());
    // A combined level is written once, here as an error, and only if all its parts are in the
    // mask. WarnError fails because Warn is not.
    Log::InternalLog().ByLevel(LogLevel::ErrorFatal, "mixed");
    Log::InternalLog().ByLevel(LogLevel::WarnError, "partly outside the mask");
    EXPECT_THAT(writer->Lines, ElementsAre("info {0} of {1}|3|five", "fatal 2.5", "error null", "error mixed"));
    EXPECT_THROW(Logger(LogLevel::All, nullptr), ArgumentNullError);
}

TEST_F(LogFacade, HearsOfAGateThatWasNeverGivenALogger) {
    // The gate has no logger of its own, so its message is lost and a warning naming it goes to
    // the global log instead. That warning arrives although this logger takes only Fatal.
    Listen(LogLevel::Fatal);
    InternalLog("Halvor.Nets").ByLevel(LogLevel::Fatal, "lost");
    EXPECT_THAT(writer->Lines, ElementsAre("warning InternalLog not initialized in namespace: '{0}'|Halvor.Nets"));
}

TEST(JsonFacade, FailsUntilASerializerIsSet) {
    namespace Serializer = Halvor::Json::Serializer;
    struct PlainText final : Halvor::Json::ISerializer {
        std::string Write(const AnyValue& value) override { return value.ToString(); }
        AnyValue Read(const TypeInfo& type, std::string_view text) override { return type.Parse(text); }
    };

    // Holds only while no serializer is installed, so this must come before SetInstance.
    EXPECT_THAT([] { Serializer::Serialize(7); }, ThrowsMessage<Error>(StrEq("Serializer not set")));
    Serializer::SetInstance(New<PlainText>());
    EXPECT_EQ(Serializer::Deserialize<int>(Serializer::Serialize(7)), 7);
    Serializer::SetInstance(nullptr);
}

TEST(RuntimeHelpers, FindsNoEngineInAProgramWithoutOne) {
    EXPECT_TRUE(Halvor::Runtime::RuntimeHelpers::IsServer());
    EXPECT_FALSE(Halvor::Runtime::RuntimeHelpers::IsEngine());
}

}  // namespace
