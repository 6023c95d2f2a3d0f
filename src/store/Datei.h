#pragma once
// Binary files addressed by byte offset, and the few file-system calls the program
// needs. Paths are the file system's own bytes. Everything platform-specific of the
// file access is in Datei.cpp.

#include "store/Ergebnis.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quasaron {

// The directory separator that ends every directory path of the program.
#ifdef _WIN32
inline constexpr char kTrenner = '\\';
#else
inline constexpr char kTrenner = '/';
#endif

// Everything up to and including the last separator; a path without one stays whole.
std::string VerzeichnisVon(std::string_view pfad);

bool DateiExistiert(const std::string& pfad);
// Creates the last level of a directory path; false when that failed (also when it exists).
bool VerzeichnisAnlegen(const std::string& pfad);
bool DateiLoeschen(const std::string& pfad);
// Puts quelle in the place of ziel in one step (ziel may exist).
Ergebnis<void> DateiErsetzen(const std::string& quelle, const std::string& ziel);
// Removes a leftover under a fixed temporary name without opening it, so a link
// planted there redirects nothing. True when nothing is left under the name.
bool RestEntfernen(const std::string& pfad);
// The fixed temporary name beside a file that InhaltErsetzen uses.
std::string TempName(const std::string& pfad);
// What InhaltErsetzen does around a rewrite in place, where a kill would leave the file
// half new, half old: sichern gets the file's path and its content as it stands before the
// first byte changes and keeps it (an error stops the rewrite, the file untouched);
// verwerfen is called once the new content is complete and flushed.
struct AnOrtSicherung {
    std::function<Ergebnis<void>(const std::string& ziel, std::string_view alterInhalt)> sichern;
    std::function<void()> verwerfen;
};
// Replaces the content of an existing regular file (a symbolic link: of its target).
// A file that cannot be opened for writing stays as it is and gives the system's
// error. The new content goes to TempName (a leftover removed first, the new one
// created exclusively), takes the file's owner, group and mode, is flushed and renamed
// over the file; a file with more than one link, in a directory that takes no new file,
// or whose owner or group the new file cannot take, is rewritten in place instead
// (backed up by sicherung, written, truncated, flushed). On failure the file is
// unchanged, except when an in-place write itself fails.
Ergebnis<void> InhaltErsetzen(const std::string& pfad, std::string_view inhalt,
                              const AnOrtSicherung* sicherung = nullptr);
// For tests that kill a process in the middle of a rewrite in place: called with 0 after
// the backup, 1 after the first half of the new content is written, 2 before the file is
// cut to its new size.
void AnOrtHaltepunktSetzen(void (*haltepunkt)(int schritt));
// Free bytes on the file system that holds the directory, if it can be told.
std::optional<std::uint64_t> FreierPlatz(const std::string& verzeichnis);

class BinaerDatei {
public:
    enum class Art {
        LesenSchreiben, // open an existing file without change, or create it empty
        Bestehend,      // open an existing file for reading and writing; never created
        Neu,            // create anew (an existing file is emptied)
        NurLesen,       // existing regular file, read only (pipes and devices are refused)
        Exklusiv,       // create a new file; fails when the name exists, also as a link
    };

    BinaerDatei() = default;
    ~BinaerDatei();
    BinaerDatei(const BinaerDatei&) = delete;
    BinaerDatei& operator=(const BinaerDatei&) = delete;
    BinaerDatei(BinaerDatei&& andere) noexcept;
    BinaerDatei& operator=(BinaerDatei&& andere) noexcept;

    bool oeffnen(const std::string& pfad, Art art);
    bool offen() const { return m_datei != nullptr; }
    // Reads exactly n bytes at the offset; on a short read the target is left unchanged.
    bool lesen(std::int64_t offset, void* ziel, std::size_t n);
    // Reads up to n bytes at the offset straight into the target and tells how many it
    // got (fewer only at the end of the file); nothing on an error.
    std::optional<std::size_t> lesenBis(std::int64_t offset, void* ziel, std::size_t n);
    // Writes n bytes at the offset; writing behind the end fills the gap with zero bytes.
    bool schreiben(std::int64_t offset, const void* quelle, std::size_t n);
    std::optional<std::int64_t> groesse();
    // Flushes to the device, for files that replace others.
    bool synchronisieren();
    bool schliessen();

    const std::string& pfad() const { return m_pfad; }
    // The error of the last failed call.
    const EaFehler& fehler() const { return m_fehler; }

private:
    bool positionieren(std::int64_t offset, bool schreibend);
    bool scheitern();
    bool scheitern(EaFehler f);

    std::FILE* m_datei = nullptr;
    std::string m_pfad;
    std::int64_t m_position = -1; // -1: unknown, seek before the next access
    bool m_zuletztGeschrieben = false;
    EaFehler::Vorgang m_vorgang = EaFehler::Vorgang::Unbekannt; // of the call under way
    EaFehler m_fehler;
};

// Writes a whole new file under temp (a leftover removed unopened, the new one created
// exclusively), flushes it and renames it over ziel in one step. On failure temp is
// removed and ziel stays as it was.
Ergebnis<void> NeuUndErsetzen(const std::string& temp, const std::string& ziel,
                              const std::function<bool(BinaerDatei&)>& schreiben);

} // namespace quasaron
