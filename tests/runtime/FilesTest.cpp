#include <gtest/gtest.h>

#include "runtime/Errors.h"
#include "runtime/Files.h"
#include "runtime/Scheduler.h"
#include "tests/support/common/TempFolder.h"

namespace {

TEST(Files, MoveWholeContentsOnWorkerThreads) {
    const TempFolder folder;
    Scheduler scheduler(Scheduler::Jobs::OnWorker);
    const auto disk = IFileSystem::Local();
    const std::filesystem::path file = folder.Path() / "new/folders/file";
    const Files::Bytes large(100'000, 7);

    const auto missing = Files::ReadAsync(disk, file);
    Files::WriteAsync(disk, file, large);
    const auto full = Files::ReadAsync(disk, file);
    Files::WriteAsync(disk, file, {});
    const auto emptied = Files::ReadAsync(disk, file);
    const auto notAFile = Files::ReadAsync(disk, folder.Path());
    const Task<> belowAFile = Files::WriteAsync(disk, file / "inner", {1});
    scheduler.FinishJobs();

    EXPECT_EQ(missing.Result(), std::nullopt);
    EXPECT_EQ(full.Result(), large);
    EXPECT_EQ(emptied.Result(), Files::Bytes());
    EXPECT_THROW(notAFile.Result(), IoError);
    EXPECT_THROW(belowAFile.Result(), IoError);
}

}  // namespace
