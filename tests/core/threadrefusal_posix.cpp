// The test executable defines pthread_create, and the dynamic linker finds it before the C
// library's own: every thread the program starts, through the C++ library or not, comes here.
#include <dlfcn.h>
#include <pthread.h>

#include <cerrno>

#include "tests/core/threadrefusal.h"

extern "C" int pthread_create(pthread_t *thread, const pthread_attr_t *attributes,
                              void *(*start)(void *), void *argument) noexcept {
    if (threadsRefused())
        return EAGAIN;
    using Create = int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *);
    static const auto systemCreate = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    return systemCreate(thread, attributes, start, argument);
}
