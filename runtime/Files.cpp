#include "runtime/Files.h"

#include <utility>

#include "runtime/Errors.h"
#include "runtime/Scheduler.h"

namespace Files {
namespace {

/// The folder that holds `path`, which is "." for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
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

    // A new folder would be lost with the power until the folder that holds it is synced.
    for (const std::filesystem::path& created : fileSystem.CreateFolders(folder)) {
        fileSystem.Sync(FolderOf(created));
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
