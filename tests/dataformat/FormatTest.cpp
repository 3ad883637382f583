/*
 * Implements the shared fixture and hex helpers of the format tests. The fixture points the
 * format's global log at a writer that sorts finished messages into errors and warnings. Tests
 * take messages out to check them, and errors left at the end fail the test.
 */
#include "tests/dataformat/FormatTest.h"

#include <mutex>
#include <utility>

#include <fmt/args.h>
#include <fmt/format.h>

#include "dataformat/InternalLog.h"

namespace Halvor::ByteParser::DataTypes {

std::string Hex(ByteSpan bytes) {
    return fmt::format("{:02X}", fmt::join(bytes, " "));
}

Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (const std::string_view pair : TextPieces::Split(hex, " ")) {
        // Pairs are read in base 16; text that does not start with a hex digit makes std::stoi
        // throw.
        bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(pair), nullptr, 16)));
    }
    return bytes;
}

class FormatTest::Writer final : public Logger::ILogWriter {
public:
    void LogDebug(std::string_view, Logger::LogArguments) override {}
    void LogInfo(std::string_view, Logger::LogArguments) override {}
    void LogWarning(std::string_view format, Logger::LogArguments args) override { Note(Warnings, format, args); }
    // Fatal messages count as errors, so they too fail a test that does not take them.
    void LogFatal(std::string_view format, Logger::LogArguments args) override { LogError(format, args); }
    void LogError(std::string_view format, Logger::LogArguments args) override { Note(Errors, format, args); }

    std::mutex Lock;
    Texts Errors;
    Texts Warnings;

private:
    void Note(Texts& lines, std::string_view format, Logger::LogArguments args) {
        // Arguments are filled in as text, so placeholders with numeric format specs would throw.
        // The store copies the strings, which lets the temporaries go.
        fmt::dynamic_format_arg_store<fmt::format_context> texts;
        for (const AnyValue& arg : args) texts.push_back(arg.ToString());
        const std::lock_guard lock(Lock);
        lines.push_back(fmt::vformat(format, texts));
    }
};

FormatTest::FormatTest() : _writer(std::make_shared<Writer>()) {
    InternalLog::Init(std::make_shared<Logger::Logger>(Logger::LogLevel::All, _writer));
}

FormatTest::~FormatTest() {
    // Detaches the log before the last check, so the global log no longer points at this fixture's
    // writer.
    InternalLog::Init(nullptr);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

Texts FormatTest::TakeErrors() {
    const std::lock_guard lock(_writer->Lock);
    // Taking also empties the list, so a second call returns only what was logged since.
    return std::exchange(_writer->Errors, {});
}

Texts FormatTest::TakeWarnings() {
    const std::lock_guard lock(_writer->Lock);
    return std::exchange(_writer->Warnings, {});
}

}  // namespace Halvor::ByteParser::DataTypes
