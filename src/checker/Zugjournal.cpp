/*
 * Encodes and checks the journal format, supplies the backup hooks for a rewrite in place, and
 * restores an interrupted rewrite at the next run. The sichern hook of Zugjournal writes the
 * journal before the turn file changes, and verwerfen deletes it afterwards;
 * ZugjournalWiederherstellen later reads it, validates it, and writes the old content back. The
 * helpers come in pairs that must stay in step: ZahlAnhaengen with ZahlLesen, and Journalbytes
 * with JournalLesen. Journalbericht::text turns the restore outcome into the message shown to the
 * user.
 */
#include "checker/Zugjournal.h"

#include <filesystem>
#include <system_error>

namespace quasaron {

namespace {

constexpr std::string_view kKennung = "QZJ1";

// 64-bit FNV-1a; each char is taken as unsigned so bytes above 127 hash the same on every
// platform.
std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// Least significant byte first; 5 becomes 05 00 00 00 00 00 00 00.
void ZahlAnhaengen(std::string& s, std::uint64_t wert) {
    for (int i = 0; i < 8; ++i)
        s += static_cast<char>((wert >> (8 * i)) & 0xFF);
}

bool ZahlLesen(std::string_view& rest, std::uint64_t& wert) {
    // Fewer than 8 bytes fail without consuming anything.
    if (rest.size() < 8) return false;
    wert = 0;
    for (int i = 0; i < 8; ++i)
        wert |= static_cast<std::uint64_t>(static_cast<unsigned char>(rest[static_cast<std::size_t>(i)]))
                << (8 * i);
    rest.remove_prefix(8);
    return true;
}

bool TeilLesen(std::string_view& rest, std::string& teil) {
    std::uint64_t laenge = 0;
    // A length beyond the remaining bytes fails, so a truncated journal never reads past its end.
    if (!ZahlLesen(rest, laenge) || laenge > rest.size()) return false;
    teil.assign(rest.substr(0, static_cast<std::size_t>(laenge)));
    rest.remove_prefix(static_cast<std::size_t>(laenge));
    return true;
}

// The checksum is appended last and covers the marker and both parts. A 10-byte path with 3 bytes
// of content gives 4+8+10+8+3+8 = 41 bytes.
std::string Journalbytes(const std::string& zugdatei, std::string_view inhalt) {
    std::string j(kKennung);
    ZahlAnhaengen(j, zugdatei.size());
    j += zugdatei;
    ZahlAnhaengen(j, inhalt.size());
    j += inhalt;
    ZahlAnhaengen(j, Fnv1a(j));
    return j;
}

struct Journal {
    std::string zugdatei;
    std::string inhalt;
};

std::optional<Journal> JournalLesen(std::string_view bytes) {
    // At least the marker and a checksum (12 bytes) are required before anything else is looked
    // at.
    if (bytes.size() < kKennung.size() + 8 || !bytes.starts_with(kKennung)) return std::nullopt;
    std::string_view pruefsumme = bytes.substr(bytes.size() - 8);
    std::uint64_t summe = 0;
    // The checksum is verified before any length field is trusted.
    if (!ZahlLesen(pruefsumme, summe) || summe != Fnv1a(bytes.substr(0, bytes.size() - 8)))
        return std::nullopt;
    // The view between the marker and the checksum; both parts must fill it exactly.
    std::string_view rest = bytes.substr(kKennung.size(), bytes.size() - 8 - kKennung.size());
    Journal j;
    // An empty path is rejected because there would be no file to restore.
    if (!TeilLesen(rest, j.zugdatei) || !TeilLesen(rest, j.inhalt) || !rest.empty() || j.zugdatei.empty())
        return std::nullopt;
    return j;
}

// The whole content of a regular file; nothing when it cannot be read.
std::optional<std::string> Lesen(const std::string& pfad) {
    // Reads in 64 KiB chunks at the current end until a read returns zero bytes, so the file size
    // is never relied on.
    BinaerDatei datei;
    if (!datei.oeffnen(pfad, BinaerDatei::Art::NurLesen)) return std::nullopt;
    std::string inhalt;
    char puffer[1 << 16];
    for (;;) {
        const auto n = datei.lesenBis(static_cast<std::int64_t>(inhalt.size()), puffer, sizeof puffer);
        if (!n) return std::nullopt;
        if (*n == 0) return inhalt;
        inhalt.append(puffer, *n);
    }
}

bool Vorhanden(const std::string& pfad) {
    std::error_code ec;
    // symlink_status makes a link count as present even when its target is missing; when the check
    // itself fails, the journal counts as absent.
    return std::filesystem::exists(std::filesystem::symlink_status(std::filesystem::path(pfad), ec));
}

} // namespace

// Both hooks capture the journal path by value and remain usable after this call.
AnOrtSicherung Zugjournal(const std::string& einstellungsVerzeichnis) {
    const std::string journal = einstellungsVerzeichnis + kZugjournal;
    AnOrtSicherung s;
    s.sichern = [journal](const std::string& ziel, std::string_view alt) -> Ergebnis<void> {
        // A leftover journal is never overwritten, because it may hold the only copy of another
        // file's old content.
        if (Vorhanden(journal))
            return EaFehler{ziel,
                            "Eine unterbrochene Prüfung hat das Journal „" + journal +
                                "“ hinterlassen, das nicht zurückgespielt werden konnte. Solange es "
                                "besteht, wird keine Zugdatei an Ort und Stelle neu geschrieben.",
                            EaFehler::Vorgang::Schreiben};
        // The next run may start in another folder: the path goes in whole.
        std::error_code ec;
        const std::filesystem::path absolut = std::filesystem::absolute(std::filesystem::path(ziel), ec);
        const std::string bytes = Journalbytes(ec ? ziel : absolut.string(), alt);
        // Written under the temporary name and then renamed, so a kill here leaves only a
        // temporary, which the next restore removes.
        return NeuUndErsetzen(TempName(journal), journal,
                              [&](BinaerDatei& d) { return d.schreiben(0, bytes.data(), bytes.size()); });
    };
    // Removal failures are ignored; a journal that stays behind is handled by the next run.
    s.verwerfen = [journal] { DateiLoeschen(journal); };
    return s;
}

std::optional<Journalbericht> ZugjournalWiederherstellen(const std::string& einstellungsVerzeichnis) {
    const std::string journal = einstellungsVerzeichnis + kZugjournal;
    // Killed while the journal was written: the turn file was not touched yet.
    RestEntfernen(TempName(journal));
    // Removing the temporary first means only a completed journal is ever looked at.
    if (!Vorhanden(journal)) return std::nullopt;

    Journalbericht bericht;
    bericht.journal = journal;
    const std::optional<std::string> bytes = Lesen(journal);
    const std::optional<Journal> j = bytes ? JournalLesen(*bytes) : std::nullopt;
    // A journal that cannot be read or does not validate is removed and reported; its turn file is
    // not touched.
    if (!j) {
        bericht.art = Journalbericht::Art::Beschaedigt;
        RestEntfernen(journal);
        return bericht;
    }
    bericht.zugdatei = j->zugdatei;
    // Lesen gives nothing for a missing turn file, which never equals the content, so a missing
    // file is recreated.
    if (Lesen(j->zugdatei) == j->inhalt) { // killed before the first byte changed
        DateiLoeschen(journal);
        return std::nullopt;
    }
    // Put back the way every turn file is written; a kill here leaves the journal for the next run.
    const Ergebnis<void> r =
        DateiExistiert(j->zugdatei)
            ? InhaltErsetzen(j->zugdatei, j->inhalt)
            : NeuUndErsetzen(TempName(j->zugdatei), j->zugdatei, [&](BinaerDatei& d) {
                  // Empty old content writes nothing and still creates the file.
                  return j->inhalt.empty() || d.schreiben(0, j->inhalt.data(), j->inhalt.size());
              });
    // The journal stays, so Zugjournal refuses rewrites in place until a later restore succeeds.
    if (!r) {
        bericht.art = Journalbericht::Art::Gescheitert;
        bericht.fehler = r.fehler();
        return bericht;
    }
    DateiLoeschen(journal);
    bericht.art = Journalbericht::Art::Wiederhergestellt;
    return bericht;
}

std::string Journalbericht::text() const {
    const std::string unterbrochen =
        "Eine Prüfung wurde unterbrochen, während sie die Zugdatei „" + zugdatei + "“ neu schrieb.";
    switch (art) {
    case Art::Wiederhergestellt:
        return unterbrochen + "\rDer ursprüngliche Inhalt der Zugdatei wurde wiederhergestellt.";
    case Art::Gescheitert:
        return unterbrochen + "\rIhr ursprünglicher Inhalt konnte nicht wiederhergestellt werden: " +
               (fehler ? fehler->satz() + "\r" + fehler->text : std::string()) + "\rEr bleibt im Journal „" +
               journal + "“ erhalten; die nächste Prüfung versucht es erneut.";
    // Here zugdatei is empty, so the message names only the journal.
    case Art::Beschaedigt:
        return "Das Journal „" + journal +
               "“ einer unterbrochenen Prüfung war unvollständig oder beschädigt und wurde entfernt. "
               "Sehen Sie die zuletzt geprüfte Zugdatei durch.";
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

} // namespace quasaron
