/*
 * Starts a program in a child process and returns its exit status together with what it printed.
 * Standard output and standard error go to files in a temporary directory, and standard input
 * comes from /dev/null. The files are opened in the parent, before the child may change user, and
 * read back after the child has ended.
 */
#include "support/Programmlauf.h"

#include "support/TempVerzeichnis.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace quasaron::test {

Programmlauf ProgrammStarten(const std::string& programm, const std::vector<std::string>& argumente,
                             const Kindvorgaben& vorgaben, const std::function<void()>& vorher) {
    TempVerzeichnis ablage;
    const std::string aus = ablage.datei("stdout"), fehler = ablage.datei("stderr");
    // Opened here, so that a child running as another user can write them.
    const int ausFd = ::open(aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // O_CLOEXEC keeps these descriptors from reaching the program; only their dup2 copies on 1 and
    // 2, which lack the flag, survive execv.
    const int fehlerFd = ::open(fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Programmlauf lauf;
    // If either file fails to open, the program is not started and status stays -1.
    if (ausFd < 0 || fehlerFd < 0) return lauf;
    lauf.status = ImKindprozess(vorgaben, [&] {
        // Codes 126 and 127 mark a failed redirection and a failed execv.
        if (::dup2(ausFd, STDOUT_FILENO) < 0 || ::dup2(fehlerFd, STDERR_FILENO) < 0) return 126;
        const int leer = ::open("/dev/null", O_RDONLY);
        if (leer >= 0) ::dup2(leer, STDIN_FILENO);
        if (vorher) vorher();
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(programm.c_str()));
        for (const std::string& a : argumente)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(programm.c_str(), argv.data());
        return 127;
    });
    ::close(ausFd);
    ::close(fehlerFd);
    // Read only after the child has ended, so the files hold everything it printed.
    lauf.ausgabe = DateiText(aus);
    lauf.fehler = DateiText(fehler);
    return lauf;
}

} // namespace quasaron::test
