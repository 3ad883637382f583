#include "runtime/Files.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "runtime/Errors.h"
#include "runtime/Scheduler.h"

namespace Files {
namespace {

/// The folder that holds `path`, which is "." for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

/// The folders that hold a folder that a write created, from its creation until their sync succeeds. Until then a
/// power cut can take the new folder with all that it holds, so each write syncs those above its file first. Any
/// thread.
class FoldersToSync {
public:
    void Add(const std::filesystem::path& folder) {
        std::filesystem::path key = KeyOf(folder);
        const std::lock_guard lock(_lock);
        _folders.insert(std::move(key));
    }

    /// Those that hold `folder` or are `folder`, outermost first. Nearly always none, and then found at no cost.
    std::vector<std::filesystem::path> Above(const std::filesystem::path& folder) {
        const std::lock_guard lock(_lock);
        if (_folders.empty()) return {};
        const std::filesystem::path key = KeyOf(folder);
        std::vector<std::filesystem::path> above;
        for (const std::filesystem::path& pending : _folders) {
            if (std::mismatch(pending.begin(), pending.end(), key.begin(), key.end()).first == pending.end()) {
                above.push_back(pending);
            }
        }
        return above;
    }

    void Remove(const std::filesystem::path& folder) {
        const std::lock_guard lock(_lock);
        _folders.erase(folder);
    }

private:
    /// The same folder has the same key whichever way it was named.
    static std::filesystem::path KeyOf(const std::filesystem::path& folder) {
        std::error_code unknown;
        const std::filesystem::path absolute = std::filesystem::absolute(folder, unknown);
        return (unknown ? folder : absolute).lexically_normal();
    }

    std::mutex _lock;
    std::set<std::filesystem::path> _folders;
};

FoldersToSync& Unsynced() {
    static FoldersToSync folders;
    return folders;
}

void Discard(IFileSystem& fileSystem, const std::filesystem::path& draft) {
    try {
        fileSystem.Remove(draft);
    } catch (const IoError&) {
        // A draft left behind is harmless: the next write uses the same name.
    }
}

}  // namespace

void Replace(IFileSystem& fileSystem, const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    const std::filesystem::path folder = FolderOf(file);
    // native() is a reference; g++ 12 at -O3 takes prefixing a temporary string for an overlapping copy.
    const std::filesystem::path draft = folder / ("." + file.filename().native() + ".tmp");

    // A new folder would be lost with the power until the folder that holds it is synced. So would one whose sync
    // failed in an earlier write.
    for (const std::filesystem::path& created : fileSystem.CreateFolders(folder)) Unsynced().Add(FolderOf(created));
    for (const std::filesystem::path& holder : Unsynced().Above(folder)) {
        fileSystem.Sync(holder);
        Unsynced().Remove(holder);
    }
    try {
        fileSystem.Write(draft, bytes);
        fileSystem.Sync(draft);
        fileSystem.Rename(draft, file);
    } catch (const IoError&) {
        Discard(fileSystem, draft);
        throw;
    }
    fileSystem.Sync(folder);
}

Task<std::optional<Bytes>> ReadAsync(std::shared_ptr<IFileSystem> fileSystem, std::filesystem::path file) {
    return RunOnWorker([fileSystem = std::move(fileSystem), file = std::move(file)] { return fileSystem->Read(file); });
}

Task<> WriteAsync(std::shared_ptr<IFileSystem> fileSystem, std::filesystem::path file, Bytes bytes) {
    return RunOnWorker([fileSystem = std::move(fileSystem), file = std::move(file), bytes = std::move(bytes)] {
        Replace(*fileSystem, file, bytes);
    });
}

}  // namespace Files
