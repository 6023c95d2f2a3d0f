/*
 * Makes and finds backups of a version folder. anlegen first refuses bad input and walks the whole
 * tree with Erfassen into a sorted list of entries, each folder listed before its contents,
 * summing the file sizes for a free-space check. Only then does it write anything. It reserves a
 * "<name>.tmp" folder for the current second, fills it with Kopieren, and renames it to its final
 * name with UmbenennenOhneErsetzen, moving to the next sequence number while a name is taken. name
 * and stempel are inverses: stempel accepts exactly the names name produces, with folge 1 to 9999.
 * neueste scans a folder for the greatest stamp.
 */
#include "daten/Sicherung.h"

#include "store/Datei.h"
#include "store/Verzeichnis.h"
#include "store/Zahlen.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

namespace quasaron {

namespace {

namespace fs = std::filesystem;

// One 1 MiB buffer, allocated once in Kopieren, serves every file of a backup.
constexpr std::size_t kPuffer = std::size_t{1} << 20;
// stempel accepts at most four digits, so every name up to this number parses back to its stamp.
constexpr int kHoechsteFolge = 9999;

struct Eintrag {
    fs::path relativ;
    bool ordner = false;
    std::uintmax_t groesse = 0;
};

std::string Text(const fs::path& p) {
    return p.string();
}

// An absolute path without a separator at its end.
fs::path Ohnetrenner(const std::string& pfad) {
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(pfad), ec).lexically_normal();
    // A path given with a trailing separator normalizes to one with an empty file name. Dropping
    // it makes "/v/spiel17/" into "/v/spiel17", so appending kEndung gives "/v/spiel17.sicherung"
    // and not "/v/spiel17/.sicherung". A root path stays as it is.
    if (!p.has_filename() && p.has_parent_path() && p != p.root_path()) p = p.parent_path();
    return p;
}

bool IstSatzdateiName(const std::string& name) {
    if (name.size() < 4) return false;
    std::string endung = name.substr(name.size() - 4);
    std::transform(endung.begin(), endung.end(), endung.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
    return endung == ".REC";
}

std::string Art(const fs::file_status& ziel, const fs::file_status& eigen) {
    // Only an entry that is itself a link can be a dangling link or a link to a folder. Because
    // Erfassen only recurses into real folders, a link to a folder lands here and is refused
    // rather than followed.
    if (fs::is_symlink(eigen)) {
        if (!fs::exists(ziel)) return "ein Verweis ins Leere";
        if (fs::is_directory(ziel)) return "ein Verweis auf ein Verzeichnis";
    }
    if (fs::is_fifo(ziel)) return "eine Pipe";
    if (fs::is_socket(ziel)) return "ein Socket";
    if (fs::is_block_file(ziel) || fs::is_character_file(ziel)) return "ein Gerät";
    return "von unbekannter Art";
}

Abbruch Nicht(const std::string& warum) {
    return Abbruch{warum + "\nDie Version wurde nicht gesichert."};
}

// Lists the tree below wurzel / relativ, folders before what they hold.
std::optional<Abbruch> Erfassen(const fs::path& wurzel, const fs::path& relativ,
                                std::vector<Eintrag>& eintraege, std::uintmax_t& bytes) {
    const fs::path ordner = wurzel / relativ;
    std::error_code ec;
    std::vector<fs::directory_entry> inhalt;
    // Entries are collected first so they can be sorted. Any error while iterating aborts the
    // whole backup.
    for (fs::directory_iterator it(ordner, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        inhalt.push_back(*it);
    if (ec)
        return Nicht("Das Verzeichnis „" + Text(ordner) + "“ kann nicht gelesen werden.\n" + ec.message());
    // Sorting gives a fixed order. Each folder is pushed before its recursive call, so Kopieren
    // always creates a folder before it copies anything into it, and the reversed list syncs the
    // deepest folders first.
    std::sort(inhalt.begin(), inhalt.end());
    for (const fs::directory_entry& e : inhalt) {
        const fs::file_status eigen = e.symlink_status(ec);
        const fs::file_status ziel = fs::is_symlink(eigen) ? e.status(ec) : eigen;
        const std::string name = Text(e.path().filename());
        const std::string pfad = Text(e.path());
        if (fs::is_directory(eigen)) {
            // A folder under a ".REC" name is refused outright, because a record file belongs at
            // that path.
            if (IstSatzdateiName(name))
                return Nicht("„" + pfad + "“ ist ein Verzeichnis; dort gehört eine Satzdatei hin.");
            eintraege.push_back({relativ / name, true, 0});
            if (auto fehler = Erfassen(wurzel, relativ / name, eintraege, bytes)) return fehler;
        } else if (fs::is_regular_file(ziel)) {
            // file_size follows links, so a link to a regular file is copied as its target's bytes
            // and counted with its target's size.
            const std::uintmax_t groesse = fs::file_size(e.path(), ec);
            if (ec) return Nicht("Die Datei „" + pfad + "“ kann nicht gelesen werden.\n" + ec.message());
            eintraege.push_back({relativ / name, false, groesse});
            bytes += groesse;
        } else {
            return Nicht("„" + pfad + "“ ist keine gewöhnliche Datei, sondern " + Art(ziel, eigen) + ".");
        }
    }
    return std::nullopt;
}

std::optional<Abbruch> DateiKopieren(const std::string& von, const std::string& nach,
                                     std::vector<unsigned char>& puffer) {
    BinaerDatei quelle;
    if (!quelle.oeffnen(von, BinaerDatei::Art::NurLesen)) return AbbruchWegen(quelle.fehler());
    BinaerDatei ziel;
    if (!ziel.oeffnen(nach, BinaerDatei::Art::Exklusiv)) return AbbruchWegen(ziel.fehler());
    std::int64_t position = 0;
    for (;;) {
        // lesenBis reads at most the buffer size from position, and 0 bytes marks the end of the
        // file. Writing at the same position keeps the copy byte for byte.
        const auto n = quelle.lesenBis(position, puffer.data(), puffer.size());
        if (!n) return AbbruchWegen(quelle.fehler());
        if (*n == 0) break;
        if (!ziel.schreiben(position, puffer.data(), *n)) return AbbruchWegen(ziel.fehler());
        position += static_cast<std::int64_t>(*n);
    }
    // The file is flushed before it is closed, so its bytes are on the device before the folders
    // are synced and the backup is renamed.
    if (!ziel.synchronisieren() || !ziel.schliessen()) return AbbruchWegen(ziel.fehler());
    return std::nullopt;
}

bool IstDarin(const fs::path& innen, const fs::path& aussen) {
    std::error_code ec;
    const fs::path i = fs::weakly_canonical(innen, ec);
    const fs::path a = fs::weakly_canonical(aussen, ec);
    // Compares the resolved paths component by component. The inner path lies inside when aussen
    // runs out first or ends in the empty component a trailing separator gives. Example: aussen
    // /v/spiel17 and innen /v/spiel17/sich give true; innen /v/spiel17.sicherung gives false,
    // because its last component differs. An equal path also gives true.
    auto ai = a.begin(), ii = i.begin();
    for (; ai != a.end() && ii != i.end(); ++ai, ++ii)
        if (*ai != *ii) return false;
    return ai == a.end() || ai->empty();
}

std::tm Ortszeit(std::time_t zeitpunkt) {
    std::tm zeit{};
#ifdef _WIN32
    // The re-entrant variants fill the local tm instead of a static one shared by every caller.
    localtime_s(&zeit, &zeitpunkt);
#else
    localtime_r(&zeitpunkt, &zeit);
#endif
    return zeit;
}

bool NurZiffern(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The copy under its temporary name; the reason when it failed.
std::optional<Abbruch> Kopieren(const fs::path& quelle, const fs::path& temp,
                                const std::vector<Eintrag>& eintraege) {
    std::vector<unsigned char> puffer(kPuffer);
    std::error_code ec;
    for (const Eintrag& e : eintraege) {
        const fs::path nach = temp / e.relativ;
        if (e.ordner) {
            // create_directory returns false without an error when the folder exists already; that
            // case gets its own message.
            if (!fs::create_directory(nach, ec))
                return AbbruchWegen(EaFehler{Text(nach), ec ? ec.message() : "Existiert bereits",
                                             EaFehler::Vorgang::VerzeichnisAnlegen});
        } else if (auto fehler = DateiKopieren(Text(quelle / e.relativ), Text(nach), puffer)) {
            return fehler;
        }
    }
    // The entries of each folder, the deepest first.
    for (auto it = eintraege.rbegin(); it != eintraege.rend(); ++it)
        if (it->ordner)
            if (auto r = VerzeichnisSynchronisieren(Text(temp / it->relativ)); !r)
                return AbbruchWegen(r.fehler());
    // The temporary folder itself is synced last, so its list of top-level entries is on the
    // device before the rename.
    if (auto r = VerzeichnisSynchronisieren(Text(temp)); !r) return AbbruchWegen(r.fehler());
    return std::nullopt;
}

} // namespace

std::string Sicherung::ordnerNeben(const std::string& versionsverzeichnis) {
    return Text(Ohnetrenner(versionsverzeichnis)) + kEndung + kTrenner;
}

std::string Sicherung::name(const std::tm& zeit, int folge) {
    char text[32];
    // The stamp has 19 characters and fits in 32; strftime's count keeps the string to exactly
    // what it wrote.
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", &zeit);
    std::string name(text, n);
    // folge 1 has no suffix; 2 gives "_2", and so on.
    if (folge > 1) {
        name += '_';
        name += ZahlText(folge);
    }
    return name;
}

std::optional<Sicherung::Stempel> Sicherung::stempel(std::string_view name) {
    // JJJJ-MM-TT_hh-mm-ss, digits where the pattern has letters.
    constexpr std::string_view kMuster = "0000-00-00_00-00-00";
    if (name.size() < kMuster.size()) return std::nullopt;
    for (std::size_t i = 0; i < kMuster.size(); ++i) {
        const bool ziffer = name[i] >= '0' && name[i] <= '9';
        if (kMuster[i] == '0' ? !ziffer : name[i] != kMuster[i]) return std::nullopt;
    }
    Stempel s{std::string(name.substr(0, kMuster.size())), 1};
    const std::string_view rest = name.substr(kMuster.size());
    // Nothing after the stamp means folge 1.
    if (rest.empty()) return s;
    const std::string_view zahl = rest.substr(1);
    // The suffix must be '_' and then one to four digits without a leading zero. "_012" and
    // "_2.tmp" are refused, so temporary folders never count. An empty zahl fails NurZiffern
    // before zahl[0] is read.
    if (rest[0] != '_' || !NurZiffern(zahl) || zahl[0] == '0' || zahl.size() > 4) return std::nullopt;
    s.folge = static_cast<int>(ZahlLesen(zahl).wert);
    // "_1" is refused because name never writes it for folge 1. Example: "2026-12-13_18-05-00_12"
    // gives folge 12.
    if (s.folge < 2) return std::nullopt;
    return s;
}

Datenergebnis<std::string> Sicherung::anlegen(const std::string& versionsverzeichnis,
                                              const std::string& ordner, std::time_t zeitpunkt) {
    const fs::path quelle = Ohnetrenner(versionsverzeichnis);
    const fs::path ziel = Ohnetrenner(ordner);
    std::error_code ec;
    const fs::file_status quellstatus = fs::status(quelle, ec);
    if (!fs::exists(quellstatus))
        return Nicht("Das Versionsverzeichnis „" + Text(quelle) + "“ gibt es nicht.");
    if (!fs::is_directory(quellstatus)) return Nicht("„" + Text(quelle) + "“ ist kein Verzeichnis.");
    // weakly_canonical on both sides resolves ".." and links, so the backup folder cannot be
    // reached inside the version through another spelling of the path.
    if (IstDarin(ziel, quelle))
        return Nicht("Der Sicherungsordner „" + Text(ziel) + "“ liegt im Versionsverzeichnis „" +
                     Text(quelle) + "“; wählen Sie einen Ordner außerhalb.");

    std::vector<Eintrag> eintraege;
    std::uintmax_t bytes = 0;
    if (auto fehler = Erfassen(quelle, {}, eintraege, bytes)) return *fehler;
    // When the free space cannot be found, the check is skipped. Only the sum of the file sizes is
    // compared; folders are not counted.
    const auto frei = FreierPlatz(Text(ziel));
    if (frei && *frei < bytes)
        return Nicht("Zu wenig Platz für die Sicherung in „" + Text(ziel) + "“: gebraucht werden " +
                     ZahlText(static_cast<std::int64_t>(bytes)) + " Bytes, frei sind " +
                     ZahlText(static_cast<std::int64_t>(*frei)) + ".");

    // The backup folder; removed again on failure when this run made it.
    const fs::file_status zielstatus = fs::status(ziel, ec);
    if (fs::exists(zielstatus) && !fs::is_directory(zielstatus))
        return Nicht("Der Sicherungsordner „" + Text(ziel) + "“ ist kein Verzeichnis.");
    // angelegt is true only when this run created the folder. Every cleanup removes the folder
    // only in that case, so a backup folder that existed before is never removed.
    const bool angelegt = !fs::exists(zielstatus) && fs::create_directory(ziel, ec);
    if (ec)
        return Nicht("Der Sicherungsordner „" + Text(ziel) + "“ kann nicht angelegt werden.\n" +
                     ec.message());

    const std::tm zeit = Ortszeit(zeitpunkt);
    int folge = 1;
    fs::path temp;
    for (; folge <= kHoechsteFolge; ++folge) {
        const std::string n = name(zeit, folge);
        // A name already used by a finished backup, even by a dangling link, is skipped without
        // trying its temporary folder.
        if (fs::exists(fs::symlink_status(ziel / n, ec))) continue;
        temp = ziel / (n + kTempEndung);
        // An existing "<name>.tmp", for example one left by an interrupted run, gives false with
        // file_exists or with no error at all; both cases move on to the next number.
        if (fs::create_directory(temp, ec)) break;
        if (ec && ec != std::errc::file_exists) {
            if (angelegt) fs::remove(ziel, ec);
            return Nicht("In den Sicherungsordner „" + Text(ziel) + "“ kann nicht geschrieben werden.\n" +
                         ec.message());
        }
    }
    if (folge > kHoechsteFolge) {
        if (angelegt) fs::remove(ziel, ec);
        return Nicht("Im Sicherungsordner „" + Text(ziel) + "“ sind alle Namen dieser Sekunde belegt.");
    }

    // Every failure from here on removes the partial copy and, when this run created it, the
    // backup folder, then adds the line that nothing was saved.
    const auto aufgeben = [&](const std::string& warum) {
        std::error_code egal;
        fs::remove_all(temp, egal);
        if (angelegt) fs::remove(ziel, egal);
        return Nicht(warum);
    };
    // The copy's own reason becomes the text, followed by the not-saved line.
    if (auto fehler = Kopieren(quelle, temp, eintraege)) return aufgeben(fehler->grund);
    // A backup of the same second made meanwhile keeps its name; this one takes the next.
    for (; folge <= kHoechsteFolge; ++folge) {
        const fs::path fertig = ziel / name(zeit, folge);
        const Ergebnis<bool> umbenannt = UmbenennenOhneErsetzen(Text(temp), Text(fertig));
        if (!umbenannt) return aufgeben(umbenannt.fehler().meldung());
        if (umbenannt.wert()) {
            VerzeichnisSynchronisieren(Text(ziel)); // the backup is whole already; this makes its name last
            return Text(fertig) + kTrenner;
        }
    }
    return aufgeben("Im Sicherungsordner „" + Text(ziel) + "“ sind alle Namen dieser Sekunde belegt.");
}

std::optional<std::string> Sicherung::neueste(const std::string& ordner) {
    const fs::path ziel = Ohnetrenner(ordner);
    std::optional<Stempel> bester;
    std::string besterName;
    std::error_code ec;
    // A read error ends the scan quietly with the best stamp found so far.
    for (fs::directory_iterator it(ziel, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string n = Text(it->path().filename());
        const auto s = stempel(n);
        std::error_code art;
        // Only folders with a valid stamp count. The defaulted comparison orders by the second,
        // whose fixed-width digits sort like times, and then by folge as a number. Example: "…_10"
        // is newer than "…_9".
        if (!s || !it->is_directory(art) || (bester && *s <= *bester)) continue;
        bester = s;
        besterName = n;
    }
    if (!bester) return std::nullopt;
    return Text(ziel / besterName) + kTrenner;
}

} // namespace quasaron
