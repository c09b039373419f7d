#pragma once
// The C library gives each thread that allocates a memory arena of its own,
// up to eight per core, so that threads never wait for each other's
// allocations. Each arena keeps the most it ever held resident. This program
// has few threads and none that allocates much at once with another: the
// window's, the font readers at start-up (see FontsAhead.h), which would
// leave an arena behind for the rest of the run for a moment's reading, the
// keeper's, which writes a picture every few seconds at most, and the
// toolkit's own. One arena shared by all costs them an uncontended lock.
namespace mallocarenas {

// Called first thing in main(), before any thread is started.
void shareOne();

} // namespace mallocarenas
