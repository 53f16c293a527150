#pragma once

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>

// Makes every file system look to this process like one without unnamed temporary files: open
// and openat with O_TMPFILE fail with EOPNOTSUPP, as they do there. It cannot be undone, so only
// a child process should call it. True when it holds.
inline bool refuseUnnamedTemporaryFiles() {
    // The bit that O_TMPFILE adds to O_DIRECTORY.
    constexpr unsigned tmpfileBit = O_TMPFILE & ~O_DIRECTORY;
    // The low half of a system call's argument (on little-endian machines).
    constexpr auto argument = [](unsigned index) {
        return static_cast<unsigned>(offsetof(seccomp_data, args) + 8 * index);
    };
#ifdef __NR_open
    constexpr unsigned openCall = __NR_open;
#else
    constexpr unsigned openCall = ~0u;  // no such call: nothing matches
#endif
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 2),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, argument(2)),  // openat's flags
        BPF_STMT(BPF_JMP | BPF_JA, 2),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, openCall, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, argument(1)),  // open's flags
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, tmpfileBit, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{sizeof filter / sizeof filter[0], filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}
