/*
 * Takes the second number of Linux's /proc/self/statm, the resident pages, times the page size:
 * 1000 pages of 4096 bytes give 4096000.
 */
#include "engine/platform/ProcessMemory.h"

#include <fstream>

#include <unistd.h>

namespace Engine::ProcessMemory {

std::optional<int64_t> ResidentBytes() {
    int64_t mappedPages = 0;
    int64_t residentPages = 0;
    if (!(std::ifstream("/proc/self/statm") >> mappedPages >> residentPages)) return std::nullopt;
    return residentPages * sysconf(_SC_PAGESIZE);
}

}  // namespace Engine::ProcessMemory
