#include "storage/localsave/RwFileService.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "runtime/EngineLog.h"
#include "runtime/Errors.h"
#include "runtime/Scheduler.h"
#include "storage/localsave/LocalSavesException.h"

namespace Halvor::LocalSave::File {

using Exception::LocalSavesException;
using Exception::LocalSavesExceptionsCode;
using Util::DirUtil::DiskLock;
using Util::DirUtil::WipedFolders;
using Util::DirUtil::WipedSince;

namespace {

/// Throws unless `folder`, joined onto a folder, leads below it.
void RefuseIfOutside(const std::string& folder) {
    const std::filesystem::path path(folder);
    if (path.has_root_path() || std::find(path.begin(), path.end(), std::filesystem::path("..")) != path.end() ||
        folder.find('\0') != std::string::npos) {
        throw ArgumentError("'" + folder + "' is not a folder inside " + Util::DirUtil::LocalSavesRoot + ".");
    }
}

/// Keeps the file at `path` as "<path>.damaged", and says whether it could. The copy is only there for someone to look
/// into the damage, so when it cannot be made the save that replaces the file goes ahead without it. Only the first
/// failure is logged, as `logged` keeps.
bool KeepDamaged(IFileSystem& fileSystem, const std::string& path, bool& logged) {
    try {
        fileSystem.Duplicate(path, path + ".damaged");
        return true;
    } catch (const IoError& failure) {
        if (!std::exchange(logged, true)) {
            EngineLog::Warning("Replacing the unreadable " + path + " without keeping it: " + failure.what());
        }
        return false;
    }
}

bool IsMissing(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const LocalSavesException& missing) {
        return missing.Code() == LocalSavesExceptionsCode::FileIsNotExists;
    } catch (...) {
        return false;
    }
}

}  // namespace

struct RwFileService::FileState {
    std::atomic<bool> removed = false;
    /// Bytes were read that could not be decoded, and neither has a copy of them been kept nor a save replaced them.
    std::atomic<bool> damaged = false;
    /// The members from here on are read and written under the disk lock.
    bool copyFailureLogged = false;
    /// Why the file could not be read at its last load, or empty. While it is set, a save of the file fails rather than
    /// replace what may be a good file, unless a wipe since `wipesBeforeUnread` has taken it.
    std::string unreadable;
    size_t wipesBeforeUnread = 0;

    bool IsUnreadable(const std::string& path) const {
        return !unreadable.empty() && !WipedSince(wipesBeforeUnread, path);
    }

    /// These three are for the main thread, which a load resumes on.
    void NoteRead() {
        const std::lock_guard lock(DiskLock());
        unreadable.clear();
    }

    void NoteDamaged() {
        const std::lock_guard lock(DiskLock());
        damaged = true;
        copyFailureLogged = false;
    }

    /// Logs only the first of the failures in a row, since the file stays as it is and so does what it costs.
    void NoteUnreadable(const std::string& path, const std::exception_ptr& failure, size_t wipesBefore) {
        const std::lock_guard lock(DiskLock());
        const bool known = !unreadable.empty();
        unreadable = ErrorText(failure);
        wipesBeforeUnread = wipesBefore;
        if (known) return;
        EngineLog::Warning("Keeping " + path + " as it is, since it could not be read: " + unreadable +
                           ". Saves of it fail until it can be read.");
    }
};

RwFileService::RwFileService(std::string baseDir, std::string saveDir, std::shared_ptr<IFileSystem> fileSystem)
    : BaseDir(std::move(baseDir)), SaveDir(std::move(saveDir)), _fileSystem(std::move(fileSystem)) {}

void RwFileService::Describe(TypeTable<RwFileService>& type) {
    type.Implements<IDisposable>();
}

std::string RwFileService::GetRuntimeWritePath() const {
    RefuseIfOutside(BaseDir);
    RefuseIfOutside(SaveDir);
    return (Util::DirUtil::RootFolder() / BaseDir / SaveDir / "").string();
}

Task<> RwFileService::WriteAsync(Files::Bytes bytesToWrite, std::string filename) {
    const std::string filepath = PathOf(filename);
    const FileProcessQueue::WriteOperation write = [this, state = StateOf(filepath), wipes = WipedFolders()](
                                                       Files::Bytes bytes, std::string path) {
        return DirectWriteAsync(std::move(bytes), std::move(path), state, wipes);
    };
    co_await _fileProcessQueue->EnqueueWriteAsync(write, std::move(bytesToWrite), filepath);
}

Task<Files::Bytes> RwFileService::ReadAsync(std::string filename) {
    const FileProcessQueue::ReadOperation<Files::Bytes> read = std::bind_front(&RwFileService::DirectReadAsync, this);
    co_return co_await _fileProcessQueue->EnqueueReadAsync(read, PathOf(filename));
}

Task<> RwFileService::WriteInTurnAsync(Files::Bytes bytesToWrite, std::string filename) {
    const std::string filepath = PathOf(filename);
    const FileProcessQueue::ReadOperation<void> write = [&, state = StateOf(filepath),
                                                         wipes = WipedFolders()](std::string path) {
        return DirectWriteAsync(std::move(bytesToWrite), std::move(path), state, wipes);
    };
    co_await _fileProcessQueue->EnqueueInTurnAsync(write, filepath);
}

Task<> RwFileService::ReadInTurnAsync(std::string filename, Decoder decode) {
    // Decoding is part of the turn, so that a write waiting behind it already knows of the damage.
    const FileProcessQueue::ReadOperation<void> read = [&](std::string path) {
        return DecodeAsync(std::move(path), decode);
    };
    co_await _fileProcessQueue->EnqueueInTurnAsync(read, PathOf(filename));
}

bool RwFileService::IsUnreadable(const std::string& filename) {
    const std::string filepath = PathOf(filename);
    const std::lock_guard lock(DiskLock());
    const auto found = _states.find(filepath);
    return found != _states.end() && found->second->IsUnreadable(filepath);
}

void RwFileService::RemoveFile(const std::string& filename) {
    const std::string filepath = PathOf(filename);
    const std::lock_guard lock(DiskLock());
    _fileSystem->Remove(filepath);
    StateOf(filepath)->removed = true;
    _states.erase(filepath);
}

void RwFileService::Dispose() {
    _fileProcessQueue->Destroy();
}

std::string RwFileService::PathOf(const std::string& filename) const {
    constexpr std::string_view forbidden("/\\\0", 3);
    if (filename.empty() || filename == "." || filename == ".." ||
        filename.find_first_of(forbidden) != std::string::npos) {
        throw ArgumentError("'" + filename + "' is not a bare file name.");
    }
    return GetRuntimeWritePath() + filename;
}

std::shared_ptr<RwFileService::FileState> RwFileService::StateOf(const std::string& filepath) {
    std::shared_ptr<FileState>& state = _states[filepath];
    if (!state) state = std::make_shared<FileState>();
    return state;
}

Task<Files::Bytes> RwFileService::DirectReadAsync(std::string filepath) {
    return RunOnWorker([fileSystem = _fileSystem, filepath = std::move(filepath)] {
        const std::lock_guard lock(DiskLock());
        std::optional<Files::Bytes> bytes = fileSystem->Read(filepath);
        if (!bytes) {
            throw LocalSavesException(LocalSavesExceptionsCode::FileIsNotExists,
                                      "File is not exists: " + filepath + ".");
        }
        return std::move(*bytes);
    });
}

Task<> RwFileService::DirectWriteAsync(Files::Bytes bytesToWrite, std::string savePath,
                                       std::shared_ptr<FileState> state, size_t wipesBefore) {
    return RunOnWorker([fileSystem = _fileSystem, bytes = std::move(bytesToWrite), path = std::move(savePath),
                        state = std::move(state), wipesBefore] {
        const std::lock_guard lock(DiskLock());
        if (state->removed || WipedSince(wipesBefore, path)) return;
        if (state->IsUnreadable(path)) {
            throw IoError("Not saving over " + path + ", which could not be read: " + state->unreadable);
        }
        // Tried at each save until it is made, or until a save has replaced the damaged bytes.
        if (state->damaged && KeepDamaged(*fileSystem, path, state->copyFailureLogged)) state->damaged = false;
        Files::Replace(*fileSystem, path, bytes);
        state->damaged = false;
    });
}

Task<> RwFileService::DecodeAsync(std::string filepath, Decoder decode) {
    const std::shared_ptr<FileState> state = StateOf(filepath);
    // Taken before the read, so that a wipe while it runs still counts as having taken the file.
    const size_t wipesBefore = WipedFolders();
    bool read = false;
    try {
        const Files::Bytes bytes = co_await DirectReadAsync(filepath);
        read = true;
        state->NoteRead();
        decode(bytes);
    } catch (...) {
        if (read) {
            state->NoteDamaged();
        } else if (IsMissing(std::current_exception())) {
            state->NoteRead();  // Nothing is left there for a save to lose.
        } else {
            state->NoteUnreadable(filepath, std::current_exception(), wipesBefore);
        }
        throw;
    }
}

}  // namespace Halvor::LocalSave::File
