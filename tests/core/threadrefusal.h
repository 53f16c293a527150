#pragma once

// While one exists, the system refuses every new thread, as it does when the process has used up
// its threads or its memory: creating a thread fails with EAGAIN. Thread creation is caught where
// the C++ library calls it, in one file per platform.
class ThreadRefusal {
public:
    ThreadRefusal();
    ~ThreadRefusal();
    ThreadRefusal(const ThreadRefusal &) = delete;
    ThreadRefusal &operator=(const ThreadRefusal &) = delete;
};

// Whether a ThreadRefusal exists now.
bool threadsRefused();
