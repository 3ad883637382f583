/*
 * Carries out the steps of IFileSystem with POSIX calls and std::filesystem, and turns their
 * failures into IoError. Reads, writes and syncs each open their own Descriptor, which closes
 * itself on every way out, and repeat calls that a signal interrupts. The file system object has
 * no fields, so calls share nothing but the disk.
 */
#include "runtime/FileSystem.h"

#include <array>
#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "runtime/Errors.h"

namespace {

using Path = IFileSystem::Path;

// The default argument is evaluated at each call, so it picks up errno before the message is
// built. Callers that hold an error_code pass it instead.
[[noreturn]] void Fail(const char* action, const Path& path, std::error_code error = {errno, std::generic_category()}) {
    throw IoError(std::string("Cannot ") + action + " " + path.string() + ": " + error.message());
}

// ENOTDIR means that a parent in the path is not a folder, so nothing can exist below it.
bool FoundNothing() {
    return errno == ENOENT || errno == ENOTDIR;
}

/// Repeats a system call for as long as signals interrupt it.
template <class Call>
auto Uninterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

class Descriptor {
public:
    // O_CLOEXEC keeps the descriptor from programs that this process starts. The mode matters only
    // when a file is created, and the umask narrows it.
    Descriptor(const Path& path, int flags)
        : _number(Uninterrupted([&] { return ::open(path.c_str(), flags | O_CLOEXEC, 0666); })) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) ::close(_number);
    }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

    /// Closes it now. Some file systems report only here that what was written did not reach the disk.
    void Close(const Path& path) {
        // The number is given up before the result is checked, so the destructor does not close it
        // a second time when this throws.
        if (::close(std::exchange(_number, -1)) < 0) Fail("close", path);
    }

private:
    int _number;
};

class LocalFileSystem final : public IFileSystem {
public:
    std::optional<std::vector<uint8_t>> Read(const Path& file) override {
        const Descriptor source(file, O_RDONLY);
        if (!source.IsOpen() && FoundNothing()) return std::nullopt;
        if (!source.IsOpen()) Fail("open", file);

        std::vector<uint8_t> bytes;
        std::array<uint8_t, 16384> block{};
        // Zero marks the end of the file and stops the loop. A negative count still enters the
        // body, where it fails.
        while (const ssize_t count =
                   Uninterrupted([&] { return ::read(source.Number(), block.data(), block.size()); })) {
            if (count < 0) Fail("read", file);
            bytes.insert(bytes.end(), block.begin(), block.begin() + count);
        }
        return bytes;
    }

    void Write(const Path& file, std::span<const uint8_t> bytes) override {
        // With O_NOFOLLOW the opening fails when the last part of the path is a symbolic link, so
        // the file it points to is not emptied.
        Descriptor target(file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        if (!target.IsOpen()) Fail("create", file);
        while (!bytes.empty()) {
            const ssize_t count = Uninterrupted([&] { return ::write(target.Number(), bytes.data(), bytes.size()); });
            if (count < 0) Fail("write", file);
            // One call may write less than asked: if 4 of 10 bytes are taken, the next round
            // offers the other 6.
            bytes = bytes.subspan(static_cast<size_t>(count));
        }
        // Closed explicitly because the destructor ignores the result of closing.
        target.Close(file);
    }

    void Sync(const Path& path) override {
        // Read-only, since a folder cannot be opened for writing and this serves folders too.
        const Descriptor target(path, O_RDONLY);
        if (!target.IsOpen()) Fail("open", path);
        // EINVAL is how a file system says that it cannot sync such a thing; that is no reason to fail a save.
        if (Uninterrupted([&] { return ::fsync(target.Number()); }) < 0 && errno != EINVAL) Fail("sync", path);
    }

    void Rename(const Path& from, const Path& to) override {
        std::error_code error;
        std::filesystem::rename(from, to, error);
        if (error) Fail("replace", to, error);
    }

    void Duplicate(const Path& from, const Path& to) override {
        if (::access(from.c_str(), F_OK) < 0 && FoundNothing()) return;
        // Both link and copy_file refuse a target that exists. After linking, the two names share
        // one content: a Rename over the first leaves the second as it was, but a Write to either
        // in place changes both.
        Remove(to);
        // A second name needs no reading. The copy is for file systems that have no such thing.
        if (::link(from.c_str(), to.c_str()) == 0) return;
        std::error_code error;
        std::filesystem::copy_file(from, to, error);
        if (error) Fail("copy", from, error);
    }

    void Remove(const Path& file) override {
        if (::unlink(file.c_str()) < 0 && !FoundNothing()) Fail("remove", file);
    }

    std::vector<Path> CreateFolders(const Path& folder) override {
        std::error_code found;
        if (std::filesystem::is_directory(folder, found)) return {};
        std::vector<Path> created;
        Path level;
        for (const Path& part : folder) {
            level /= part;
            std::error_code error;
            // A level that is already a folder gives false without an error, so it is left out.
            // For "a/b" where "a" exists, the result is just "a/b".
            if (std::filesystem::create_directory(level, error)) created.push_back(level);
            if (error) Fail("create", folder, error);
        }
        return created;
    }
};

}  // namespace

std::shared_ptr<IFileSystem> IFileSystem::Local() {
    return std::make_shared<LocalFileSystem>();
}
