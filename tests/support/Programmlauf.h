#pragma once
// Runs a built program as a user would, without a shell, and keeps what it printed.
// The run happens in a child process (Kindprozess), so it may run as another user or
// with a limit on file size.

#include "support/Kindprozess.h"

#include <functional>
#include <string>
#include <vector>

namespace quasaron::test {

struct Programmlauf {
    int status = -1; // exit status; -1 when the program did not end normally (killed)
    std::string ausgabe;
    std::string fehler;
};

// vorher runs in the child just before the program starts (e.g. to restore a signal).
Programmlauf ProgrammStarten(const std::string& programm, const std::vector<std::string>& argumente,
                             const Kindvorgaben& vorgaben = {}, const std::function<void()>& vorher = {});

} // namespace quasaron::test
