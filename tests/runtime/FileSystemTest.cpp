#include <cerrno>

#include <gmock/gmock.h>

#include "runtime/Errors.h"
#include "runtime/FileSystem.h"
#include "tests/support/common/TempFolder.h"

namespace {

/// Whether `close` on this thread is to report a failure, as a file system that writes back late may.
thread_local bool closeFails = false;

}  // namespace

// The program is linked with every call of `close` sent here (see CMakeLists.txt). The descriptor is closed either way.
extern "C" int __real_close(int descriptor);   // NOLINT(bugprone-reserved-identifier)
extern "C" int __wrap_close(int descriptor) {  // NOLINT(bugprone-reserved-identifier)
    const int result = __real_close(descriptor);
    if (result < 0 || !closeFails) return result;
    errno = EIO;
    return -1;
}

namespace {

TEST(LocalFileSystem, FailsAWriteWhoseFileCannotBeClosed) {
    const TempFolder folder;
    const auto disk = IFileSystem::Local();
    const std::vector<uint8_t> bytes{1, 2, 3};

    closeFails = true;
    EXPECT_THAT([&] { disk->Write(folder.Path() / "file", bytes); },
                testing::ThrowsMessage<IoError>(testing::HasSubstr("Cannot close")));
    closeFails = false;
    disk->Write(folder.Path() / "file", bytes);
    EXPECT_EQ(disk->Read(folder.Path() / "file"), bytes);
}

}  // namespace
