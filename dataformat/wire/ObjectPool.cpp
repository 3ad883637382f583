/*
 * Works out the default pool capacity from the platform and processor count, once per process.
 */
#include "dataformat/wire/ObjectPool.h"

#include <algorithm>
#include <thread>

#include "core/extensions/platform/RuntimeHelpers.h"

namespace Halvor::ByteParser::Pools {

size_t DefaultPoolSizeForCurrentRuntime() {
    static const size_t size = []() -> size_t {
        // The library reports zero when the number is unknown, which would give a pool without
        // slots.
        const size_t processors = std::max(1U, std::thread::hardware_concurrency());
        switch (Runtime::RuntimeHelpers::Platform()) {
            case Runtime::RuntimePlatform::EngineWebGL: return 8;
            case Runtime::RuntimePlatform::EngineOther: return 4 * processors;
            case Runtime::RuntimePlatform::NotEngine: return 16 * processors;
        }
        return 16;
    }();
    return size;
}

}  // namespace Halvor::ByteParser::Pools
