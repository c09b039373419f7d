/*
 * Caps malloc at one arena where the C library defines that option; elsewhere nothing happens.
 */
#include "platform/MallocArenas.h"

#if defined(__GLIBC__) || __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace mallocarenas {

void shareOne()
{
#ifdef M_ARENA_MAX
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace mallocarenas
