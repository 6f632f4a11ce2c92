#pragma once

#ifdef __GLIBC__
#include <malloc.h>
#endif

// Hands back to the system what the allocator holds free. It does so by itself only for what is free at the
// top of its heap, and large pictures and tables leave their holes lower down.
inline void GiveBackFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}
