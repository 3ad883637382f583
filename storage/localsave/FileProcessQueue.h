#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Files.h"
#include "runtime/Object.h"
#include "runtime/Semaphore.h"
#include "runtime/Task.h"

namespace Halvor::LocalSave::File {

/// Runs file operations one at a time, in the order of their requests. A path is pending from its request until its
/// operation ends. Main thread only.
class FileProcessQueue final : public Object {
public:
    using WriteOperation = std::function<Task<>(Files::Bytes, std::string)>;
    template <class T>
    using ReadOperation = std::function<Task<T>(std::string)>;

    /// These two fail at once with `FileAlreadyQueued` when `filepath` is pending.
    Task<> EnqueueWriteAsync(WriteOperation task, Files::Bytes bytes, std::string filepath);

    template <class T>
    Task<T> EnqueueReadAsync(ReadOperation<T> task, std::string filepath) {
        RefuseIfPending(filepath);
        co_return co_await EnqueueInTurnAsync(std::move(task), std::move(filepath));
    }

    /// Runs `task` after everything requested before it, other operations on `filepath` included.
    template <class T>
    Task<T> EnqueueInTurnAsync(ReadOperation<T> task, std::string filepath) {
        const Task<> admission = _semaphore.WaitAsync();
        Enqueue(filepath);
        co_await admission;
        const Turn turn{*this, filepath};
        co_return co_await task(filepath);
    }

    /// Later requests fail with `ObjectDisposedError`; those already waiting still run.
    void Destroy() { _semaphore.Dispose(); }

private:
    /// Lets the next operation in, however this one ends.
    struct Turn {
        FileProcessQueue& queue;
        const std::string& filepath;

        ~Turn();
    };

    void RefuseIfPending(const std::string& filepath) const;
    void Enqueue(const std::string& filepath);
    void Dequeue(const std::string& filepath);

    Semaphore _semaphore{1};
    std::vector<std::string> _queuedFiles;
};

}  // namespace Halvor::LocalSave::File
