#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/Files.h"
#include "runtime/IDisposable.h"
#include "runtime/Object.h"
#include "runtime/Task.h"
#include "runtime/TypeTable.h"
#include "storage/localsave/DirUtil.h"
#include "storage/localsave/FileProcessQueue.h"

namespace Halvor::LocalSave::File {

/// Reads and writes the whole files of one save folder, one at a time and in the order of the requests. A write
/// leaves its file wholly old or wholly new. A name that is not a bare file name fails with `ArgumentError`.
/// Main thread only.
class RwFileService final : public Object, public IDisposable {
public:
    /// Takes the content of a file, and throws when it can make nothing of it.
    using Decoder = std::function<void(const Files::Bytes&)>;

    explicit RwFileService(std::string baseDir = Util::DirUtil::BaseDir, std::string saveDir = Util::DirUtil::SaveDir,
                           std::shared_ptr<IFileSystem> fileSystem = IFileSystem::Local());

    static void Describe(TypeTable<RwFileService>& type);

    /// The two folder levels below "LocalSaves". A change moves all later requests. Every request fails with
    /// `ArgumentError` while either is absolute or climbs with "..".
    std::string BaseDir;
    std::string SaveDir;

    /// The save folder, with a trailing "/". Fails with `ArgumentError` when `BaseDir` or `SaveDir` leads elsewhere.
    std::string GetRuntimeWritePath() const;

    /// Both fail with `FileAlreadyQueued` while the file has a request pending, and a read of a missing file with
    /// `FileIsNotExists`.
    Task<> WriteAsync(Files::Bytes bytesToWrite, std::string filename);
    Task<Files::Bytes> ReadAsync(std::string filename);

    /// As `WriteAsync`, but waits for the file's pending requests.
    Task<> WriteInTurnAsync(Files::Bytes bytesToWrite, std::string filename);

    /// Waits for the file's pending requests, then hands its content to `decode`. When `decode` fails, the next write
    /// keeps the file as "<name>.damaged" where it can, and logs a warning where it cannot; each later write tries
    /// again, until the copy is made or a write has replaced the file. When the file is there but the read itself
    /// fails, it is unreadable (see `IsUnreadable`), and a warning says why.
    Task<> ReadInTurnAsync(std::string filename, Decoder decode);

    /// Whether the file was there at its last `ReadInTurnAsync` but could not be read. Every write of it fails then,
    /// leaving it as it is, until a later read of it succeeds or finds it gone, or a wipe or `RemoveFile` takes it.
    /// Nothing of it outlives the run.
    bool IsUnreadable(const std::string& filename);

    /// Deletes the file now, if it exists. Writes of it that are still pending succeed without bringing it back, as do
    /// pending writes of the files that a wipe removes.
    void RemoveFile(const std::string& filename = Util::DirUtil::DefaultFile);

    /// Later requests fail; pending ones still run.
    void Dispose() override;

private:
    /// What is known of a file since it was last removed. Shared with the worker, under the disk lock.
    struct FileState;

    std::string PathOf(const std::string& filename) const;
    std::shared_ptr<FileState> StateOf(const std::string& filepath);

    Task<Files::Bytes> DirectReadAsync(std::string filepath);
    /// Writes nothing when the file has been removed or wiped since the request, at which `WipedFolders()` was
    /// `wipesBefore`.
    Task<> DirectWriteAsync(Files::Bytes bytesToWrite, std::string savePath, std::shared_ptr<FileState> state,
                            size_t wipesBefore);
    Task<> DecodeAsync(std::string filepath, Decoder decode);

    std::shared_ptr<IFileSystem> _fileSystem;
    std::shared_ptr<FileProcessQueue> _fileProcessQueue = New<FileProcessQueue>();
    std::map<std::string, std::shared_ptr<FileState>> _states;  // By path.
};

}  // namespace Halvor::LocalSave::File
