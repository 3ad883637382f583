/*
 * Queues an asset load with the scheduler and returns at once; the shared request then receives
 * either the asset or the exception, and is completed last in both cases.
 */
#include "engine/assets/Resources.h"

#include <utility>

#include "runtime/Scheduler.h"

namespace Engine {

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string path) {
    auto request = New<ResourceRequest>();
    Scheduler::Current().After(0, [request, path = std::move(path)] {
        try {
            request->Loaded = AssetDatabase::Current().Load(path);
        } catch (...) {
            request->Failure = std::current_exception();
        }
        request->Complete();
    });
    return request;
}

}  // namespace Engine
