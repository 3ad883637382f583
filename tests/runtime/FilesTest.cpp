#include <gmock/gmock.h>

#include "runtime/Errors.h"
#include "runtime/Files.h"
#include "runtime/Scheduler.h"
#include "tests/support/common/FaultyFileSystem.h"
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

TEST(Files, SyncEveryFolderThatAWriteCreatesAndTheOneThatHoldsThem) {
    const TempFolder folder;
    FaultyFileSystem disk;
    const std::filesystem::path& root = folder.Path();

    Files::Replace(disk, root / "new/folders/file", Files::Bytes{1});
    EXPECT_THAT(disk.Synced, testing::UnorderedElementsAre(root, root / "new", root / "new/folders",
                                                           root / "new/folders/.file.tmp"));

    disk.Synced.clear();
    Files::Replace(disk, root / "new/folders/other", Files::Bytes{2});
    EXPECT_THAT(disk.Synced, testing::UnorderedElementsAre(root / "new/folders", root / "new/folders/.other.tmp"));
}

}  // namespace
