/*
 * Reads the process's memory use from Linux's proc files and tunes glibc's heap; without glibc the
 * two heap calls do nothing.
 */
#include "runtime/ProcessMemory.h"

#include <fstream>

#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ProcessMemory {

std::optional<int64_t> ResidentBytes() {
    int64_t mappedPages = 0;
    int64_t residentPages = 0;
    if (!(std::ifstream("/proc/self/statm") >> mappedPages >> residentPages)) return std::nullopt;
    // The counts are in pages: 1000 resident pages of 4096 bytes give 4096000.
    return residentPages * sysconf(_SC_PAGESIZE);
}

void ReturnFreed() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void UseFewHeaps() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace ProcessMemory
