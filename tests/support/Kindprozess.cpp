/*
 * Runs a function in a forked child and returns its exit code. Before the call, the child can cap
 * the size of the files it writes, and when running as root it can switch to user and group 65534.
 * The parent waits for the child, retrying when a signal interrupts waitpid. It returns -1 if fork
 * or waiting fails or if the child ends by a signal.
 */
#include "support/Kindprozess.h"

#include <cerrno>
#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quasaron::test {

int ImKindprozess(const Kindvorgaben& vorgaben, const std::function<int()>& f) {
    const pid_t kind = fork();
    if (kind < 0) return -1;
    if (kind == 0) {
        if (vorgaben.dateigroesseHoechstens) {
            std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
            const rlimit grenze{static_cast<rlim_t>(*vorgaben.dateigroesseHoechstens),
                                static_cast<rlim_t>(*vorgaben.dateigroesseHoechstens)};
            // Exit codes 254 and 253 mark a failed limit or a failed user change.
            if (setrlimit(RLIMIT_FSIZE, &grenze) != 0) _exit(254);
        }
        if (vorgaben.alsAndererNutzer && geteuid() == 0) {
            constexpr uid_t kNobody = 65534;
            // Supplementary groups and the group are changed first, because after setuid the
            // process may no longer change them.
            if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(253);
        }
        // _exit skips the atexit handlers and stream buffers inherited from the parent.
        _exit(f());
    }
    int status = 0;
    while (waitpid(kind, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace quasaron::test
