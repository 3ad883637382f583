/*
 * Keeps the list of pending paths in step with the semaphore, and runs a write as a read without a
 * result. A path joins the list when requested and leaves it when its turn is destroyed.
 */
#include "storage/localsave/FileProcessQueue.h"

#include <algorithm>

#include "storage/localsave/LocalSavesException.h"

namespace Halvor::LocalSave::File {

using Exception::LocalSavesException;
using Exception::LocalSavesExceptionsCode;

Task<> FileProcessQueue::EnqueueWriteAsync(WriteOperation task, Files::Bytes bytes, std::string filepath) {
    // Mutable because the call moves the bytes out, so each copy is good for one run.
    const auto write = [task = std::move(task), bytes = std::move(bytes)](std::string path) mutable {
        return task(std::move(bytes), std::move(path));
    };
    return EnqueueReadAsync<void>(write, std::move(filepath));
}

FileProcessQueue::Turn::~Turn() {
    queue.Dequeue(filepath);
    queue._semaphore.Release();
}

void FileProcessQueue::RefuseIfPending(const std::string& filepath) const {
    if (std::ranges::find(_queuedFiles, filepath) != _queuedFiles.end()) {
        throw LocalSavesException(LocalSavesExceptionsCode::FileAlreadyQueued, "File already queued: \n " + filepath);
    }
}

void FileProcessQueue::Enqueue(const std::string& filepath) {
    _queuedFiles.push_back(filepath);
}

void FileProcessQueue::Dequeue(const std::string& filepath) {
    // Takes out a single entry, since operations run in turn may list a path twice; it then stays
    // pending until the second ends.
    const auto found = std::ranges::find(_queuedFiles, filepath);
    if (found != _queuedFiles.end()) _queuedFiles.erase(found);
}

}  // namespace Halvor::LocalSave::File
