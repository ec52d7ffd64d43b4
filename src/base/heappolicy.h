#pragma once

// glibc hands the free top of its heap back to the system once 128 KiB lie there, and
// serves every block from 128 KiB up by a mapping of its own that goes back when
// freed; it raises both limits only after such a large block has been freed. Work
// that builds and drops a great many small blocks, as a survey import of 100,000
// points does, then pays a page fault for every page again each time. This sets both
// limits where glibc's own raising ends (blocks up to 32 MiB come from the heap, which
// keeps up to 64 MiB free), for the whole process, once; with another C library it
// does nothing.
void keepFreedHeap();
