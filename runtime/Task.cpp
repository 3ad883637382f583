/*
 * Supplies a task that is done from the start and one that waits for a whole list.
 */
#include "runtime/Task.h"

Task<> CompletedTask() {
    const TaskSource<> source;
    source.Succeed();
    return source.GetTask();
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstFailure;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // Kept until the loop ends, so that the tasks after it are still awaited.
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
}
