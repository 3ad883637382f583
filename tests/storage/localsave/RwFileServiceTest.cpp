/*
 * Tests the service that writes, reads and removes save files, and the wipe of their folders by
 * UnsafeClearAllSaves(). A write or read request returns a task at once and keeps its file pending
 * until the job has run, so its errors show up in the task's result. The disk counts its
 * operations and can fail chosen ones, which lets a test break a write at each step. A file's path
 * is made of LocalSaves, BaseDir, SaveDir and a bare name, and paths that would leave LocalSaves
 * are refused.
 */
#include "storage/localsave/LocalSavesException.h"
#include "tests/storage/localsave/SaveFolderTest.h"

namespace {

using namespace Halvor::LocalSave::Exception;
using Halvor::LocalSave::Util::DirUtil::UnsafeClearAllSaves;

using SaveFiles = SaveFolderTest;

// Both matchers call the code under test, so it runs twice and must fail the same way each time.
auto FailsWith(LocalSavesExceptionsCode code, const std::string& message) {
    using namespace testing;
    return AllOf(Throws<LocalSavesException>(Property(&LocalSavesException::Code, code)),
                 ThrowsMessage<LocalSavesException>(StrEq(message)));
}

TEST_F(SaveFiles, RefuseASecondRequestForAPendingFileOnly) {
    const Task<> first = files->WriteAsync(BytesOf("first"), "a");
    const Task<> other = files->WriteAsync(BytesOf("other"), "b");
    // The refusal does not throw here but from Result(), and the first write goes on unharmed.
    const Task<> second = files->WriteAsync(BytesOf("second"), "a");
    EXPECT_THAT([&] { second.Result(); },
                FailsWith(LocalSavesExceptionsCode::FileAlreadyQueued,
                          "File already queued: \n " + (folder.Path() / InSaves("a")).string()));
    EXPECT_THROW(files->ReadAsync("b").Result(), LocalSavesException) << "pending while it waits, too";

    Finish(WhenAll({first, other}));
    EXPECT_EQ(Finish(files->ReadAsync("a")), BytesOf("first"));
    EXPECT_EQ(Content("b"), "other");
}

TEST_F(SaveFiles, ReportAMissingFileAndCreateFoldersOnlyToWrite) {
    files->SaveDir = "moved";
    const std::string path = (folder.Path() / "LocalSaves/default/moved/a").string();
    EXPECT_THAT([&] { Finish(files->ReadAsync("a")); },
                FailsWith(LocalSavesExceptionsCode::FileIsNotExists, "File is not exists: " + path + "."));
    EXPECT_FALSE(Exists("LocalSaves"));

    Finish(files->WriteAsync({}, "a"));
    EXPECT_TRUE(Exists(path));
}

TEST_F(SaveFiles, AreWhollyOldOrWhollyNewWhicheverOperationFails) {
    // In the second pass each operation after the failing one fails as well, so the old content
    // must survive even when no cleanup is possible.
    for (const bool staysBroken : {false, true}) {
        for (int failing = 1;; ++failing) {
            folder.Write(InSaves("a"), "the old content");
            disk->Operations = 0;
            disk->Fails = [=](int number) { return number == failing || (staysBroken && number > failing); };
            const Task<> write = files->WriteAsync(BytesOf("the new and longer content"), "a");
            scheduler.FinishJobs();

            // The write ended before the chosen operation came up, so nothing failed and there are
            // no more steps to break.
            if (disk->Operations < failing) {
                EXPECT_EQ(write.Status(), TaskStatus::Succeeded);
                EXPECT_EQ(Content("a"), "the new and longer content");
                EXPECT_EQ(failing, 6) << "folders, write, sync, rename and the folder's sync have each failed";
                break;
            }
            EXPECT_THROW(write.Result(), IoError) << failing;
            // Operation 5 follows the rename, so the write reports an error although the new
            // content is already in place.
            EXPECT_EQ(Content("a"), failing == 5 ? "the new and longer content" : "the old content") << failing;
        }
    }
}

TEST_F(SaveFiles, AcceptOnlyBareNamesInFoldersInsideLocalSaves) {
    // This is the file that ../outside would reach from the saves folder, so a read of that name
    // has something to find.
    folder.Write("LocalSaves/default/outside", "kept");
    const std::string outside = (folder.Path() / "outside").string();
    const struct {
        std::string base, save, name;
    } cases[] = {{"default", "saves", ""},
                 {"default", "saves", ".."},
                 {"default", "saves", "../outside"},
                 {"default", "saves", "/outside"},
                 {"default", "saves", {'a', '\0', 'b'}},
                 {outside, "saves", "a"},
                 {"default", outside, "a"},
                 {"..", "saves", "a"},
                 {"default", "inner/../..", "a"},
                 {"default", {'a', '\0'}, "a"}};
    for (const auto& [base, save, name] : cases) {
        files->BaseDir = base;
        files->SaveDir = save;
        SCOPED_TRACE(testing::Message() << base << ' ' << save << ' ' << name);
        EXPECT_THROW(Finish(files->WriteAsync({}, name)), ArgumentError);
        EXPECT_THROW(Finish(files->ReadAsync(name)), ArgumentError);
        EXPECT_THROW(files->RemoveFile(name), ArgumentError);
    }
    EXPECT_EQ(disk->Operations, 0);

    files->BaseDir = "nested/./deeper";
    files->SaveDir = "";
    Finish(files->WriteAsync(BytesOf("in"), "a"));
    EXPECT_EQ(folder.Read("LocalSaves/nested/deeper/a"), "in");
}

TEST_F(SaveFiles, FinishPendingWritesAfterDisposalButTakeNoMore) {
    const std::vector<Task<>> pending{files->WriteAsync({1}, "a"), files->WriteAsync(BytesOf("last"), "b")};
    // Disposal closes the service to new requests only; the two queued writes are still carried
    // out.
    files->Dispose();
    EXPECT_THROW(files->WriteAsync({}, "c").Result(), ObjectDisposedError);
    Finish(WhenAll(pending));
    EXPECT_EQ(Content("b"), "last");
}

TEST_F(SaveFiles, WipeTakesSubfoldersButFollowsNoLink) {
    UnsafeClearAllSaves();
    for (const char* file :
         {"LocalSaves/default/saves/a", "LocalSaves/other/b", "LocalSaves/note", "elsewhere/inner/c"}) {
        folder.Write(file, "x");
    }
    // A wipe may remove a link but must not empty the folder behind it, which elsewhere/inner/c
    // shows at the end.
    for (const char* link : {"LocalSaves/link", "LocalSaves/other/link"}) {
        std::filesystem::create_directory_symlink(folder.Path() / "elsewhere", folder.Path() / link);
    }
    for (const char* root : {"..", "other/../../elsewhere", "/", "link", "link/inner"}) {
        EXPECT_THROW(UnsafeClearAllSaves(root), ArgumentError) << root;
    }
    const Task<> outside = files->WriteAsync(BytesOf("kept"), "kept");
    UnsafeClearAllSaves("other");
    // A wipe takes folders and links directly below its root and leaves plain files there, so b
    // stays.
    EXPECT_TRUE(Exists("LocalSaves/other/b") && !Exists("LocalSaves/other/link"));
    Finish(outside);
    EXPECT_EQ(Content("kept"), "kept") << "a wipe elsewhere leaves a pending write be";

    UnsafeClearAllSaves("default");
    EXPECT_FALSE(Exists("LocalSaves/default/saves"));
    EXPECT_TRUE(Exists("LocalSaves/other/b"));

    // The wipe cancels this first write, whose task still ends without an error; the second is
    // requested after the wipe and makes its folders anew.
    const Task<> before = files->WriteAsync(BytesOf("before"), "early");
    UnsafeClearAllSaves();
    const Task<> after = files->WriteAsync(BytesOf("after"), "late");
    EXPECT_FALSE(Exists("LocalSaves/default") || Exists("LocalSaves/other"));
    EXPECT_TRUE(Exists("LocalSaves/note") && Exists("elsewhere/inner/c"));
    Finish(WhenAll({before, after}));
    EXPECT_FALSE(Exists(InSaves("early"))) << "a write requested before the wipe brings nothing back";
    EXPECT_EQ(Content("late"), "after");
}

// Jobs run on a worker here, so a wipe or removal can meet a write at any point.
struct SaveFilesOnThreads : SaveFolderTest {
    SaveFilesOnThreads() : SaveFolderTest(Scheduler::Jobs::OnWorker) {}
};

TEST_F(SaveFilesOnThreads, RemovalAndWipeNeverCutIntoAWrite) {
    for (int round = 0; round < 20; ++round) {
        const Task<> write = files->WriteAsync(Files::Bytes(50'000), "a");
        UnsafeClearAllSaves();
        files->RemoveFile("a");
        Finish(write);
        // The write was requested before both calls, so its file must be gone however far the
        // write had come.
        ASSERT_FALSE(Exists(InSaves("a"))) << round;
    }
}

}  // namespace
