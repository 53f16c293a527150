// Linked with --wrap=pthread_create: every thread that the C++ library starts through the POSIX
// threads layer of mingw-w64 is created here first.
#include <pthread.h>

#include <cerrno>

#include "tests/core/threadrefusal.h"

extern "C" int __real_pthread_create(pthread_t *thread, const pthread_attr_t *attributes,
                                     void *(*start)(void *), void *argument);

extern "C" int __wrap_pthread_create(pthread_t *thread, const pthread_attr_t *attributes,
                                     void *(*start)(void *), void *argument) {
    if (threadsRefused())
        return EAGAIN;
    return __real_pthread_create(thread, attributes, start, argument);
}
