#pragma once
// Where a command-line program runs from, and directories given on its command line.

#include <string>

namespace quasaron {

// The full path of the running program file (file-system bytes); argv0 when the
// system does not tell.
std::string LaufendeProgrammdatei(const char* argv0);
// A directory as the program stores it: ending with the separator.
std::string MitTrenner(std::string verzeichnis);

} // namespace quasaron
