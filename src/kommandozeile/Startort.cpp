/*
 * Finds the full path of the running program, asking the system first and falling back to argv0,
 * and gives directory strings a trailing separator.
 */
#include "kommandozeile/Startort.h"

#include "store/Datei.h"

#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace quasaron {

std::string LaufendeProgrammdatei(const char* argv0) {
#ifdef _WIN32
    char puffer[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, puffer, MAX_PATH);
    // GetModuleFileNameA returns MAX_PATH when the path was cut short, so only a shorter result
    // counts as a full path.
    if (n > 0 && n < MAX_PATH) return std::string(puffer, n);
#else
    std::error_code ec;
    const auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return p.string();
#endif
    std::error_code ec2;
    const auto absolut = std::filesystem::absolute(argv0, ec2);
    return ec2 ? std::string(argv0) : absolut.string();
}

// An empty string becomes just the separator; a trailing '/' is also accepted as an ending.
std::string MitTrenner(std::string verzeichnis) {
    if (verzeichnis.empty() || (verzeichnis.back() != kTrenner && verzeichnis.back() != '/'))
        verzeichnis += kTrenner;
    return verzeichnis;
}

} // namespace quasaron
