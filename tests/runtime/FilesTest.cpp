/*
 * Checks reading and replacing whole files, on worker threads and against a disk that fails on
 * demand. The first test starts its operations without waiting and looks at the results once the
 * jobs are finished. The other two compare the folders and files that were synced, since a new
 * folder lasts only if the folder holding it is synced as well.
 */
#include <string>
#include <vector>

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

    // Nothing is awaited between these calls, so the results also show that operations on one file
    // take effect in the order they were started. A missing file reads as nullopt, an emptied one
    // as no bytes.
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
    // The root holds new, new holds folders, and folders holds the file, so all three are synced,
    // besides the temporary file that the contents go to first.
    EXPECT_THAT(disk.Synced, testing::UnorderedElementsAre(root, root / "new", root / "new/folders",
                                                           root / "new/folders/.file.tmp"));

    // The folders exist by now, so only the one that holds the file is synced again.
    disk.Synced.clear();
    Files::Replace(disk, root / "new/folders/other", Files::Bytes{2});
    EXPECT_THAT(disk.Synced, testing::UnorderedElementsAre(root / "new/folders", root / "new/folders/.other.tmp"));
}

TEST(Files, SyncAgainAtTheNextWriteTheFoldersWhoseSyncFailed) {
    // The new folders' syncs are the second and the third operation; the fourth goes to the write.
    const struct {
        // The root is synced second and new third. If the second operation fails, new was never
        // reached and both are owed; if the third fails, only new is; if the fourth fails, neither
        // is.
        int failing;
        std::vector<std::string> resynced;  ///< Below the folder of the test; "" for that folder itself.
    } cases[] = {{2, {"", "new"}}, {3, {"new"}}, {4, {}}};
    for (const auto& [failing, resynced] : cases) {
        const TempFolder folder;
        const std::filesystem::path& root = folder.Path();
        FaultyFileSystem disk;
        disk.Fails = [failing](int number) { return number == failing; };
        EXPECT_THROW(Files::Replace(disk, root / "new/folders/file", Files::Bytes{1}), IoError) << failing;

        // The first write makes up for the owed syncs. The second must do no more than an ordinary
        // write, so a debt is paid once.
        for (int write = 0; write < 2; ++write) {
            disk.Synced.clear();
            Files::Replace(disk, root / "new/folders/other", Files::Bytes{2});
            std::vector<std::filesystem::path> expected{root / "new/folders/.other.tmp", root / "new/folders"};
            for (const std::string& again : write == 0 ? resynced : std::vector<std::string>{}) {
                // The root is used as it is because appending an empty path would add a trailing
                // separator, and the paths would no longer compare equal.
                expected.push_back(again.empty() ? root : root / again);
            }
            EXPECT_THAT(disk.Synced, testing::UnorderedElementsAreArray(expected)) << failing << ' ' << write;
        }
    }
}

}  // namespace
