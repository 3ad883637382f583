#include <filesystem>
#include <string>

#include <gmock/gmock.h>

#include "runtime/EngineLog.h"
#include "tests/support/common/LogCapture.h"
#include "tests/support/common/TempFolder.h"

namespace {

/// Logs one line of each level, the error over two lines, as the run of that name.
void LogARun(const std::string& run) {
    EngineLog::Info(run + " began");
    EngineLog::Warning(run + " warned");
    EngineLog::Error(run + " failed\nat once");
}

TEST(EngineLogFileCopy, KeepsWhatTheTerminalShowsAndTheRunBefore) {
    LogCapture log;
    const TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";  // Not there yet, as before a first start.
    for (const char* run : {"first", "second", "third"}) {
        const EngineLog::FileCopy copy(data / "game.log", data / "game.previous.log");
        LogARun(run);
    }
    EngineLog::Info("after");

    EXPECT_EQ(folder.Read("data/game.log"), "third began\n[warning] third warned\n[error] third failed at once\n");
    EXPECT_EQ(folder.Read("data/game.previous.log"),
              "second began\n[warning] second warned\n[error] second failed at once\n");
    EXPECT_THAT(log.Lines(), testing::Contains("third failed\nat once"));
    EXPECT_EQ(log.TakeErrors().size(), 3U);
}

// Root may write anywhere, so the folder is made impossible by a file where it belongs.
TEST(EngineLogFileCopy, AFolderThatCannotBeWrittenOnlyCostsTheCopy) {
    LogCapture log;
    const TempFolder folder;
    folder.Write("data", "a file");
    {
        const EngineLog::FileCopy copy(folder.Path() / "data/game.log", folder.Path() / "data/game.previous.log");
        EngineLog::Info("goes on");
    }
    EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::StartsWith("The log is not kept in " +
                                                                      (folder.Path() / "data/game.log").string()),
                                                  "goes on"));
    EXPECT_EQ(folder.Read("data"), "a file");
}

}  // namespace
