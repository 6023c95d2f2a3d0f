#include "store/Verzeichnis.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace quasaron {

Ergebnis<void> VerzeichnisSynchronisieren(const std::string& pfad) {
#ifdef _WIN32
    (void)pfad; // NTFS keeps directory entries with the file system's journal
    return {};
#else
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return SystemFehler(pfad);
    // Some file systems cannot flush a directory; their entries are safe without.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        EaFehler f = SystemFehler(pfad);
        f.vorgang = EaFehler::Vorgang::Schreiben;
        ::close(fd);
        return f;
    }
    ::close(fd);
    return {};
#endif
}

Ergebnis<bool> UmbenennenOhneErsetzen(const std::string& quelle, const std::string& ziel) {
    const auto fehler = [&](int nummer) {
        EaFehler f = SystemFehler(ziel, nummer);
        f.vorgang = EaFehler::Vorgang::Ersetzen;
        return f;
    };
#ifdef _WIN32
    if (MoveFileExA(quelle.c_str(), ziel.c_str(), MOVEFILE_WRITE_THROUGH)) return true;
    const DWORD e = GetLastError();
    if (e == ERROR_ALREADY_EXISTS || e == ERROR_FILE_EXISTS) return false;
    return fehler(static_cast<int>(e));
#else
#if defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, quelle.c_str(), AT_FDCWD, ziel.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST || errno == ENOTEMPTY) return false;
    if (errno != EINVAL && errno != ENOSYS) return fehler(errno);
#endif
    // No RENAME_NOREPLACE here: look first. rename() would replace an
    // empty directory, so the window between the look and the rename stays open.
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(ziel, ec))) return false;
    if (std::rename(quelle.c_str(), ziel.c_str()) != 0) return fehler(errno);
    return true;
#endif
}

} // namespace quasaron
