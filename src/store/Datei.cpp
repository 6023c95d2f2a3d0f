/*
 * Implements offset-addressed binary file access and the replacement of a whole file's content.
 * BinaerDatei wraps a stdio stream and remembers the last offset and direction, so that it seeks
 * only when needed; every failing call stores an EaFehler tagged with the operation under way.
 * InhaltErsetzen normally writes a temporary file beside the target, gives it the target's owner
 * and mode, and renames it over the target. It falls back to AnOrtUndStelle, which rewrites the
 * open file in place, when the target has several links, the directory refuses a new file, or the
 * owner cannot be copied. NeuUndErsetzen is the plain write-then-rename path, and Windows takes
 * only that path.
 */
#include "store/Datei.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quasaron {

namespace {

// Uses the platform's wide-offset seek instead of fseek, whose long offset is 32 bits on some
// platforms; returns 0 on success.
int Positioniere(std::FILE* f, std::int64_t offset) {
#ifdef _WIN32
    return _fseeki64(f, offset, SEEK_SET);
#else
    return fseeko(f, static_cast<off_t>(offset), SEEK_SET);
#endif
}

std::int64_t Position(std::FILE* f) {
#ifdef _WIN32
    return _ftelli64(f);
#else
    return static_cast<std::int64_t>(ftello(f));
#endif
}

// Forces the kernel's copy of the data onto the device; callers fflush first so the stdio buffer
// has already reached the kernel.
int AufGeraetSchreiben(std::FILE* f) {
#ifdef _WIN32
    return _commit(_fileno(f));
#else
    return fsync(fileno(f));
#endif
}

// Each file belongs to one thread: the stream needs no lock per record.
std::size_t Schreibe(const void* quelle, std::size_t n, std::FILE* f) {
#if defined(__GLIBC__)
    // fwrite_unlocked writes without taking the stream's lock, which exists only on glibc.
    return fwrite_unlocked(quelle, 1, n, f);
#else
    return std::fwrite(quelle, 1, n, f);
#endif
}

std::filesystem::path FsPfad(const std::string& pfad) {
    return std::filesystem::path(pfad);
}

// Test support: where a rewrite in place stops (AnOrtHaltepunktSetzen).
void (*g_haltepunkt)(int) = nullptr;

// Error for a path that exists but is a directory, pipe, device or other non-regular file.
EaFehler KeineDatei(std::string pfad) {
    return EaFehler{std::move(pfad), "Keine gewöhnliche Datei"};
}

#ifndef _WIN32
// Opens a regular file for reading without blocking on a pipe or a device.
int NurLesenOeffnen(const std::string& pfad, bool& keineDatei) {
    // keineDatei tells the caller whether the type check failed rather than open; in the other
    // case errno holds the system's error.
    keineDatei = false;
    // O_NONBLOCK keeps open from waiting on a FIFO that has no writer; O_NOCTTY stops a terminal
    // from becoming the controlling terminal.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // errno is saved across close so the caller reports fstat's error, not one from close.
        const int e = errno;
        keineDatei = true;
        ::close(fd);
        errno = e;
        return -1;
    }
    // Blocking mode is restored for the reads that follow; a failing fcntl is ignored.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

// pwrite writes at an absolute offset and leaves the descriptor's position alone. The loop resumes
// after partial writes and EINTR: for 100 bytes where the first call writes 60, the second call
// writes 40 at ab+60. Empty content returns true without a call.
bool AllesSchreiben(int fd, std::string_view inhalt, off_t ab) {
    std::size_t geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::pwrite(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben,
                                   ab + static_cast<off_t>(geschrieben));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    return true;
}

void Halt(int schritt) {
    if (g_haltepunkt) g_haltepunkt(schritt);
}

// The whole content of a regular file, through a descriptor of its own.
bool AllesLesen(const std::string& pfad, std::string& inhalt) {
    // Appends to inhalt rather than replacing it. It returns true at end of file, and false on a
    // read error with errno preserved.
    bool keineDatei = false;
    const int fd = NurLesenOeffnen(pfad, keineDatei);
    if (fd < 0) return false;
    char puffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int e = errno;
            ::close(fd);
            errno = e;
            return n == 0;
        }
        inhalt.append(puffer, static_cast<std::size_t>(n));
    }
}

// The new content is complete in memory: the old is kept first (sicherung), room is
// taken, so a full disk fails before a byte of the file changes; then write, cut and flush.
Ergebnis<void> AnOrtUndStelle(int fd, std::int64_t alteGroesse, std::string_view inhalt,
                              const std::string& ziel, const AnOrtSicherung* sicherung) {
    // Takes ownership of fd, and every return below closes it. The backup reads the file through a
    // separate read-only descriptor because fd is write-only.
    if (sicherung && sicherung->sichern) {
        std::string alt;
        if (!AllesLesen(ziel, alt)) {
            const EaFehler f = SystemFehler(ziel);
            ::close(fd);
            return f;
        }
        // A failed backup returns before any byte is written, so the file stays intact.
        if (auto r = sicherung->sichern(ziel, alt); !r) {
            ::close(fd);
            return r;
        }
        Halt(0);
    }
    const auto neu = static_cast<std::int64_t>(inhalt.size());
    // Room is reserved only for growth: old 1000 and new 1500 reserves 500 bytes from offset 1000.
    // EOPNOTSUPP and EINVAL mean the file system cannot reserve, so writing goes on without a
    // reservation. Any other error cuts off the partly allocated tail and fails. posix_fallocate
    // returns its error rather than setting errno.
    if (neu > alteGroesse) {
        const int r =
            ::posix_fallocate(fd, static_cast<off_t>(alteGroesse), static_cast<off_t>(neu - alteGroesse));
        if (r != 0 && r != EOPNOTSUPP && r != EINVAL) {
            ::ftruncate(fd, static_cast<off_t>(alteGroesse));
            ::close(fd);
            return SystemFehler(ziel, r);
        }
    }
    // Split in two so the test hook can stop between the halves: 7 bytes become 3 at offset 0 and
    // 4 at offset 3.
    const std::size_t haelfte = inhalt.size() / 2;
    bool ok = AllesSchreiben(fd, inhalt.substr(0, haelfte), 0);
    if (ok) Halt(1);
    ok = ok && AllesSchreiben(fd, inhalt.substr(haelfte), static_cast<off_t>(haelfte));
    if (ok) Halt(2);
    // ftruncate drops the old tail when the content shrinks: old 1000 and new 600 removes bytes
    // 600 to 999.
    if (!ok || ::ftruncate(fd, static_cast<off_t>(neu)) != 0 || ::fsync(fd) != 0) {
        const EaFehler f = SystemFehler(ziel);
        ::close(fd);
        return f;
    }
    // A close error is still reported, and the backup is then kept because verwerfen is not
    // reached.
    if (::close(fd) != 0) return SystemFehler(ziel);
    if (sicherung && sicherung->verwerfen) sicherung->verwerfen();
    return {};
}

// The directory takes no new file: rewrite in place instead.
bool KeinPlatzFuerNeueDatei(int fehler) {
    // These are the codes for which the callers switch to a rewrite in place instead of failing.
    // EEXIST arises when the temporary name is still taken at the exclusive create.
    return fehler == EACCES || fehler == EPERM || fehler == EROFS || fehler == EEXIST;
}
#endif

} // namespace

// Reads errno at the moment of the call, so it must come before anything else that may change
// errno.
EaFehler SystemFehler(std::string datei) {
    return SystemFehler(std::move(datei), errno);
}

EaFehler SystemFehler(std::string datei, int fehlerNummer) {
    return EaFehler{std::move(datei), SystemFehlerText(fehlerNummer)};
}

// Windows callers pass GetLastError values here, which system_category interprets as Windows
// codes.
std::string SystemFehlerText(int fehlerNummer) {
    return SystemFehlerText(std::error_code(fehlerNummer, std::system_category()));
}

std::string SystemFehlerText(const std::error_code& fehler) {
    // Compared as portable conditions, so that the codes of every system map.
    struct Text {
        std::errc grund;
        const char* text;
    };
    static constexpr Text kTexte[] = {
        {std::errc::no_such_file_or_directory, "Die Datei oder das Verzeichnis gibt es nicht."},
        {std::errc::permission_denied, "Keine Berechtigung."},
        {std::errc::operation_not_permitted, "Keine Berechtigung."},
        {std::errc::no_space_on_device, "Auf dem Datenträger ist kein Platz mehr."},
        {std::errc::read_only_file_system, "Das Dateisystem ist schreibgeschützt."},
        {std::errc::is_a_directory, "Das ist ein Verzeichnis."},
        {std::errc::not_a_directory, "Ein Teil des Pfades ist kein Verzeichnis."},
        {std::errc::too_many_files_open, "Zu viele geöffnete Dateien."},
        {std::errc::too_many_files_open_in_system, "Zu viele geöffnete Dateien."},
        {std::errc::io_error, "Ein-/Ausgabefehler des Datenträgers."},
    };
    // The first matching entry wins; codes without an entry fall back to the system's own message.
    for (const Text& t : kTexte)
        if (fehler == t.grund) return t.text;
    return fehler.message();
}

EaFehler DateiendeFehler(std::string datei) {
    return EaFehler{std::move(datei), "Lesen über das Dateiende hinaus"};
}

// "saves/x.rec" gives "saves/" and "x.rec" gives "x.rec"; an empty view gives an empty string.
std::string VerzeichnisVon(std::string_view pfad) {
    const auto p = pfad.rfind(kTrenner);
    if (p == std::string_view::npos) return std::string(pfad);
    return std::string(pfad.substr(0, p + 1));
}

// Errors such as a missing path or a denied permission give false through ec instead of throwing;
// links are followed.
bool DateiExistiert(const std::string& pfad) {
    std::error_code ec;
    return std::filesystem::is_regular_file(FsPfad(pfad), ec);
}

bool VerzeichnisAnlegen(const std::string& pfad) {
    std::error_code ec;
    return std::filesystem::create_directory(FsPfad(pfad), ec);
}

bool DateiLoeschen(const std::string& pfad) {
    return std::remove(pfad.c_str()) == 0;
}

Ergebnis<void> DateiErsetzen(const std::string& quelle, const std::string& ziel) {
#ifdef _WIN32
    // MOVEFILE_WRITE_THROUGH returns only once the move has reached the disk.
    if (!MoveFileExA(quelle.c_str(), ziel.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return EaFehler{ziel, SystemFehler(ziel, static_cast<int>(GetLastError())).text,
                        EaFehler::Vorgang::Ersetzen};
#else
    // rename swaps the name in one step only within one file system, which is why the temporary
    // file sits beside the target.
    if (std::rename(quelle.c_str(), ziel.c_str()) != 0) {
        EaFehler f = SystemFehler(ziel);
        f.vorgang = EaFehler::Vorgang::Ersetzen;
        return f;
    }
#endif
    return {};
}

// A missing file counts as success, since nothing is left under the name.
bool RestEntfernen(const std::string& pfad) {
#ifdef _WIN32
    if (DeleteFileA(pfad.c_str())) return true;
    return GetLastError() == ERROR_FILE_NOT_FOUND;
#else
    return ::unlink(pfad.c_str()) == 0 || errno == ENOENT;
#endif
}

// "GAMEDATA.REC" becomes "GAMEDATA.REC.tmp"; the name is fixed, not unique.
std::string TempName(const std::string& pfad) {
    return pfad + ".tmp";
}

void AnOrtHaltepunktSetzen(void (*haltepunkt)(int schritt)) {
    g_haltepunkt = haltepunkt;
}

Ergebnis<void> InhaltErsetzen(const std::string& pfad, std::string_view inhalt, const AnOrtSicherung* sicherung) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A link stays a link: its target is replaced.
    std::string ziel = pfad;
    // canonical resolves every link level; if it fails, ziel stays the link's own path.
    if (fs::is_symlink(FsPfad(pfad), ec)) {
        const fs::path echt = fs::canonical(FsPfad(pfad), ec);
        if (!ec) ziel = echt.string();
    }
    const std::string temp = TempName(ziel);
#ifdef _WIN32
    (void)sicherung;
    // Mode 2 tests write permission, so a read-only target fails before any file is made;
    // sicherung is unused because Windows has no in-place path.
    if (_access(ziel.c_str(), 2) != 0) return SystemFehler(ziel);
    return NeuUndErsetzen(temp, ziel, [&](BinaerDatei& datei) {
        return inhalt.empty() || datei.schreiben(0, inhalt.data(), inhalt.size());
    });
#else
    // The file itself must take writes; the directory allowing a rename is not enough.
    const int fd = ::open(ziel.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return SystemFehler(ziel);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // If fstat failed, st_mode is still 0 and errno explains it; a successful fstat of a
        // non-regular file gives KeineDatei.
        const EaFehler f = S_ISREG(st.st_mode) || st.st_mode == 0 ? SystemFehler(ziel) : KeineDatei(ziel);
        ::close(fd);
        return f;
    }
    const std::int64_t alteGroesse = static_cast<std::int64_t>(st.st_size);
    // anOrt hands fd to AnOrtUndStelle, which closes it, so every path reaching anOrt must still
    // hold fd open.
    const auto anOrt = [&] { return AnOrtUndStelle(fd, alteGroesse, inhalt, ziel, sicherung); };
    // Renaming over a file with several names would split them.
    if (st.st_nlink > 1) return anOrt();

    // errno is read before close can change it; refusals go in place, other errors fail with fd
    // closed.
    if (!RestEntfernen(temp)) {
        const int e = errno;
        if (KeinPlatzFuerNeueDatei(e)) return anOrt();
        ::close(fd);
        return SystemFehler(temp, e);
    }
    // O_EXCL fails if anything, even a link, sits under the name. Mode 0600 keeps the content
    // private until fchmod sets the final mode.
    const int tfd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600);
    if (tfd < 0) {
        const int e = errno;
        if (KeinPlatzFuerNeueDatei(e)) return anOrt();
        ::close(fd);
        return SystemFehler(temp, e);
    }
    // The new file takes the owner and group of the old one (a check run as root must not
    // take a user's file); where it cannot, the old file is rewritten in place.
    if (::fchown(tfd, st.st_uid, st.st_gid) != 0) {
        ::close(tfd);
        ::unlink(temp.c_str());
        return anOrt();
    }
    ::close(fd);
    // And its permissions, set after the owner, which clears the set-id bits.
    const bool ok =
        AllesSchreiben(tfd, inhalt, 0) && ::fchmod(tfd, st.st_mode & 07777) == 0 && ::fsync(tfd) == 0;
    // The write or fsync errno is captured before close; if only close failed, close's own errno
    // is reported.
    const int e = errno;
    if (::close(tfd) != 0 || !ok) {
        const EaFehler f = SystemFehler(ziel, ok ? errno : e);
        ::unlink(temp.c_str());
        return f;
    }
    auto ersetzt = DateiErsetzen(temp, ziel);
    // On a failed rename the temporary file is removed and ziel is unchanged.
    if (!ersetzt) ::unlink(temp.c_str());
    return ersetzt;
#endif
}

Ergebnis<void> NeuUndErsetzen(const std::string& temp, const std::string& ziel,
                              const std::function<bool(BinaerDatei&)>& schreiben) {
    if (!RestEntfernen(temp)) {
#ifdef _WIN32
        return SystemFehler(temp, static_cast<int>(GetLastError()));
#else
        return SystemFehler(temp);
#endif
    }
    BinaerDatei datei;
    // Art::Exklusiv refuses a name that exists, so nothing left over is written through.
    if (!datei.oeffnen(temp, BinaerDatei::Art::Exklusiv)) return datei.fehler();
    // Order matters: write, flush to the device, then close. fclose flushes too, so a close error
    // also fails.
    if (!schreiben(datei) || !datei.synchronisieren() || !datei.schliessen()) {
        // The error is taken first; the second schliessen on a closed stream returns true and
        // leaves m_fehler alone.
        EaFehler f = datei.fehler();
        datei.schliessen();
        DateiLoeschen(temp);
        return f;
    }
    auto ersetzt = DateiErsetzen(temp, ziel);
    if (!ersetzt) DateiLoeschen(temp);
    return ersetzt;
}

std::optional<std::uint64_t> FreierPlatz(const std::string& verzeichnis) {
    std::error_code ec;
    std::filesystem::path p = FsPfad(verzeichnis);
    // The directory may not exist yet: ask for the nearest existing parent.
    while (!p.empty() && !std::filesystem::exists(p, ec)) {
        const auto eltern = p.parent_path();
        // The parent of a root is the root itself, so the loop stops there. A relative "x" has an
        // empty parent, so "." is asked instead.
        if (eltern == p) break;
        p = eltern;
    }
    const auto info = std::filesystem::space(p.empty() ? std::filesystem::path(".") : p, ec);
    if (ec) return std::nullopt;
    // available counts the bytes an unprivileged process may use, which can be fewer than the free
    // bytes.
    return info.available;
}

BinaerDatei::~BinaerDatei() {
    if (m_datei) std::fclose(m_datei);
}

// The source's stream pointer is nulled, so its destructor closes nothing.
BinaerDatei::BinaerDatei(BinaerDatei&& andere) noexcept
    : m_datei(std::exchange(andere.m_datei, nullptr)), m_pfad(std::move(andere.m_pfad)),
      m_position(andere.m_position), m_zuletztGeschrieben(andere.m_zuletztGeschrieben),
      m_vorgang(andere.m_vorgang), m_fehler(std::move(andere.m_fehler)) {}

// The self-move guard keeps the own stream from being closed and then lost.
BinaerDatei& BinaerDatei::operator=(BinaerDatei&& andere) noexcept {
    if (this != &andere) {
        if (m_datei) std::fclose(m_datei);
        m_datei = std::exchange(andere.m_datei, nullptr);
        m_pfad = std::move(andere.m_pfad);
        m_position = andere.m_position;
        m_zuletztGeschrieben = andere.m_zuletztGeschrieben;
        m_vorgang = andere.m_vorgang;
        m_fehler = std::move(andere.m_fehler);
    }
    return *this;
}

// Always returns false so callers can write return scheitern(); the error is tagged with m_vorgang
// of the call under way.
bool BinaerDatei::scheitern() {
    return scheitern(SystemFehler(m_pfad));
}

bool BinaerDatei::scheitern(EaFehler f) {
    m_fehler = std::move(f);
    m_fehler.vorgang = m_vorgang;
    return false;
}

bool BinaerDatei::oeffnen(const std::string& pfad, Art art) {
    if (m_datei) schliessen();
    m_pfad = pfad;
    // -1 forces a seek before the first access on the new stream.
    m_position = -1;
    m_vorgang = art == Art::Neu ? EaFehler::Vorgang::Anlegen : EaFehler::Vorgang::Oeffnen;
    switch (art) {
    case Art::LesenSchreiben:
        m_datei = std::fopen(pfad.c_str(), "r+b");
        // Only a missing file is created; other failures such as denied permission fail.
        if (!m_datei && errno == ENOENT) m_datei = std::fopen(pfad.c_str(), "w+b");
        break;
    case Art::Bestehend:
        m_datei = std::fopen(pfad.c_str(), "r+b");
        break;
    case Art::Neu:
        m_datei = std::fopen(pfad.c_str(), "w+b");
        break;
    case Art::NurLesen: {
#ifdef _WIN32
        std::error_code ec;
        if (std::filesystem::exists(FsPfad(pfad), ec) && !std::filesystem::is_regular_file(FsPfad(pfad), ec))
            return scheitern(KeineDatei(pfad));
        m_datei = std::fopen(pfad.c_str(), "rb");
#else
        bool keineDatei = false;
        const int fd = NurLesenOeffnen(pfad, keineDatei);
        if (fd < 0) return keineDatei ? scheitern(KeineDatei(pfad)) : scheitern();
        m_datei = ::fdopen(fd, "rb");
        if (!m_datei) {
            const int e = errno;
            ::close(fd);
            return scheitern(SystemFehler(pfad, e));
        }
#endif
        break;
    }
    case Art::Exklusiv:
        m_datei = std::fopen(pfad.c_str(), "w+bx");
        break;
    }
    if (!m_datei) return scheitern();
    // Sequential record loops then cost one system call per buffer, not per record.
    std::setvbuf(m_datei, nullptr, _IOFBF, 1 << 16);
    return true;
}

bool BinaerDatei::positionieren(std::int64_t offset, bool schreibend) {
    // A negative offset is reported as an end-of-file error without a seek.
    if (offset < 0) return scheitern(DateiendeFehler(m_pfad));
    // A seek flushes the stream buffer; skip it while accesses follow each other.
    // The C library needs one whenever reading and writing alternate.
    if (m_position == offset && m_zuletztGeschrieben == schreibend) return true;
    if (Positioniere(m_datei, offset) != 0) {
        // After a failed seek the position is unknown, so the next access seeks again.
        m_position = -1;
        return scheitern();
    }
    m_position = offset;
    m_zuletztGeschrieben = schreibend;
    return true;
}

bool BinaerDatei::lesen(std::int64_t offset, void* ziel, std::size_t n) {
    m_vorgang = EaFehler::Vorgang::Lesen;
    if (!m_datei) return scheitern(EaFehler{m_pfad, SystemFehlerText(EBADF)});
    if (!positionieren(offset, false)) return false;
    // The data goes through an intermediate buffer so ziel changes only on a full read. Up to 8192
    // bytes use the stack, larger reads a heap vector: n=100 uses the stack, n=10000 the heap.
    unsigned char stapel[8192];
    std::vector<unsigned char> halde;
    unsigned char* zwischen = stapel;
    if (n > sizeof stapel) {
        halde.resize(n);
        zwischen = halde.data();
    }
    const std::size_t gelesen = std::fread(zwischen, 1, n, m_datei);
    if (gelesen != n) {
        // ferror tells a device error from end of file. clearerr resets both flags so later calls
        // on the stream work.
        const bool fehler = std::ferror(m_datei);
        std::clearerr(m_datei);
        m_position = -1;
        return fehler ? scheitern() : scheitern(DateiendeFehler(m_pfad));
    }
    std::memcpy(ziel, zwischen, n);
    m_position = offset + static_cast<std::int64_t>(n);
    return true;
}

std::optional<std::size_t> BinaerDatei::lesenBis(std::int64_t offset, void* ziel, std::size_t n) {
    m_vorgang = EaFehler::Vorgang::Lesen;
    if (!m_datei) {
        scheitern(EaFehler{m_pfad, SystemFehlerText(EBADF)});
        return std::nullopt;
    }
    if (!positionieren(offset, false)) return std::nullopt;
    // A file of 100 bytes read at offset 90 with n 20 returns 10; n 0 returns 0.
    const std::size_t gelesen = std::fread(ziel, 1, n, m_datei);
    if (gelesen != n) {
        const bool fehler = std::ferror(m_datei);
        std::clearerr(m_datei);
        m_position = -1;
        if (fehler) {
            scheitern();
            return std::nullopt;
        }
        return gelesen;
    }
    m_position = offset + static_cast<std::int64_t>(n);
    return gelesen;
}

bool BinaerDatei::schreiben(std::int64_t offset, const void* quelle, std::size_t n) {
    m_vorgang = EaFehler::Vorgang::Schreiben;
    if (!m_datei) return scheitern(EaFehler{m_pfad, SystemFehlerText(EBADF)});
    // schreibend true forces a seek after a read, which the C library needs between reading and
    // writing.
    if (!positionieren(offset, true)) return false;
    if (Schreibe(quelle, n, m_datei) != n) {
        // clearerr lets the stream be used again; the offset reached by the partial write is
        // unknown.
        std::clearerr(m_datei);
        m_position = -1;
        return scheitern();
    }
    m_position = offset + static_cast<std::int64_t>(n);
    return true;
}

std::optional<std::int64_t> BinaerDatei::groesse() {
    if (!m_datei) return std::nullopt;
    m_vorgang = EaFehler::Vorgang::Lesen;
    // The flush makes buffered writes count toward the size; the seek to the end makes m_position
    // unknown.
    if (std::fflush(m_datei) != 0) {
        scheitern();
        return std::nullopt;
    }
#ifdef _WIN32
    const int ende = _fseeki64(m_datei, 0, SEEK_END);
#else
    const int ende = fseeko(m_datei, 0, SEEK_END);
#endif
    m_position = -1;
    if (ende != 0) {
        scheitern();
        return std::nullopt;
    }
    const std::int64_t g = Position(m_datei);
    if (g < 0) {
        scheitern();
        return std::nullopt;
    }
    return g;
}

bool BinaerDatei::synchronisieren() {
    if (!m_datei) return false;
    m_vorgang = EaFehler::Vorgang::Schreiben;
    // Both steps are needed: fflush moves the stdio buffer to the kernel, and AufGeraetSchreiben
    // moves the kernel's data to the device.
    if (std::fflush(m_datei) != 0 || AufGeraetSchreiben(m_datei) != 0) return scheitern();
    return true;
}

bool BinaerDatei::schliessen() {
    if (!m_datei) return true;
    m_vorgang = EaFehler::Vorgang::Schliessen;
    const int r = std::fclose(m_datei); // flushes: a full disk shows here
    // The pointer is cleared even when fclose fails, because the stream cannot be used afterwards.
    m_datei = nullptr;
    m_position = -1;
    if (r != 0) return scheitern();
    return true;
}

} // namespace quasaron
