#include "base/heappolicy.h"

namespace {

// The program sets its heap policy first thing in main(); the benchmarks measure the
// engines under the same policy.
const bool programHeapPolicy = (keepFreedHeap(), true);

} // namespace
