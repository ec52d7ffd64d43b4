#include "base/heappolicy.h"

#include <cstdlib> // defines __GLIBC__ where glibc is the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void keepFreedHeap()
{
#if defined(__GLIBC__)
    static const bool once = [] {
        constexpr int mapLimit = 32 * 1024 * 1024;
        mallopt(M_MMAP_THRESHOLD, mapLimit);
        mallopt(M_TRIM_THRESHOLD, 2 * mapLimit);
        return true;
    }();
    (void)once;
#endif
}
