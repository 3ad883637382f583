#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/audio/AudioDevice.h"
#include "tests/support/common/LogCapture.h"
#include "tests/support/common/TempFolder.h"

namespace {

/// Sends what is written to the standard error stream, at the level of its file descriptor, into a file while it lives.
class StderrCapture {
public:
    explicit StderrCapture(std::filesystem::path file) : _file(std::move(file)), _saved(::dup(STDERR_FILENO)) {
        std::fflush(stderr);
        const int capture = ::open(_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(capture, STDERR_FILENO);
        ::close(capture);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    ~StderrCapture() {
        std::fflush(stderr);
        ::dup2(_saved, STDERR_FILENO);
        ::close(_saved);
    }

private:
    std::filesystem::path _file;
    int _saved;
};

// ALSA is tried on its own, as where the other drivers find no sound server. On a machine with a sound card the device
// opens and the library has nothing to say; on one without, it would print a line for each device name it tries.
TEST(AudioDevice, TheAlsaLibraryProbesQuietlyAndTheGameSaysWhatCameOfIt) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    const LogCapture log;
    const TempFolder folder;
    {
        const StderrCapture capture(folder.Path() / "stderr");
        const Engine::AudioDevice device;
        if (!Engine::AudioDevice::Current()) {
            EXPECT_THAT(log.Lines(), testing::Contains(testing::StartsWith("No sound device, playing on in silence")));
        }
    }
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(folder.Read("stderr"), "");
}

}  // namespace
