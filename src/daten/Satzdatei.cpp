/*
 * Checks that every data command makes before it reads a record file, each giving either nothing
 * or an Abbruch whose German text the caller shows. BeschriebeneDatei resolves a name the user
 * typed to its description, or explains why there is none. ZaehlerUnbrauchbar, KeineDateiArt and
 * GroesseUnpassend each test one condition. LesedateiOeffnen runs them in a fixed order: the
 * galaxy lies in the version, the path is a regular file, a missing mine file is allowed, then the
 * file is opened, its size read and checked against the key space. Each step stops at its first
 * reason.
 */
#include "daten/Satzdatei.h"

#include "store/TMinenSatz.h"
#include "store/Zahlen.h"
#include "versions/Versionsergaenzung.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace quasaron {

namespace {

namespace fs = std::filesystem;

// Column limit for the list of described names: a name that would end past column 79 starts a new
// line, indented by one space.
constexpr std::size_t kBreite = 79;

// Upper-cases byte by byte through std::toupper, so the comparison with the table names ignores
// case.
std::string Gross(std::string_view text) {
    std::string g(text);
    std::transform(g.begin(), g.end(), g.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return g;
}

// The described files, wrapped after whole names.
std::string BeschriebeneNamen() {
    // The text and spalte both start with one space. Each name adds a space plus its length, so
    // spalte is the column where the last name ends. Example: at spalte 70, a 9-character name
    // gives 70 + 1 + 9 = 80 > 79, so it goes to a new line.
    std::string text(1, ' ');
    std::size_t spalte = 1;
    for (const Dateibeschreibung* d : AlleBeschreibungen()) {
        if (spalte + 1 + d->name().size() > kBreite) {
            text += "\n ";
            spalte = 1;
        }
        text += ' ';
        text += d->name();
        spalte += 1 + d->name().size();
    }
    return text;
}

std::string Zusatz() {
    return "\nPrüfen Sie die Version mit „quasaron-daten pruefen“.";
}

} // namespace

Datenergebnis<Beschriebene> BeschriebeneDatei(std::string_view dateiname) {
    // The description lookup is tried first with the name as given. The upper-cased table lookup
    // only serves to tell a known file without a description apart from an unknown name.
    if (auto b = BeschreibungFuer(dateiname)) return *b;
    const std::string name = Gross(dateiname);
    // A name in kDateitabelle that has no description is a real file of the version whose fields
    // are not laid out; it gets its own reason instead of the list of described names.
    for (const DateiInfo& i : kDateitabelle)
        if (name == i.name)
            return Abbruch{"Zu " + name +
                           " gibt es keine Beschreibung der Felder: Die Flotten und Satelliten zeigt kein "
                           "Fenster, ihre Felder sind nicht festgelegt."};
    return Abbruch{
        "„" + std::string(dateiname) +
        "“ ist keine beschriebene Satzdatei. Beschrieben sind (<g> ist die Nummer der Galaxie):\n" +
        BeschriebeneNamen()};
}

std::optional<Abbruch> ZaehlerUnbrauchbar(const TSpieldaten& zaehler) {
    auto text = SatzzahlenFehler(zaehler);
    if (!text) return std::nullopt;
    // Carriage returns in the counts' error text become line feeds, so the reason prints as
    // separate lines.
    std::replace(text->begin(), text->end(), '\r', '\n');
    return Abbruch{*text};
}

std::optional<Abbruch> ZaehlerUnbrauchbar(const Dateibeschreibung& d, const TSpieldaten& zaehler) {
    if (d.schluessel().empty()) return std::nullopt;
    return ZaehlerUnbrauchbar(zaehler);
}

std::string KeineDateiArt(const std::string& pfad) {
    std::error_code ec;
    // symlink_status sees a link itself, and status follows it. Only with both can a link whose
    // target is missing be told apart from a path where nothing exists.
    const fs::file_status eigen = fs::symlink_status(fs::path(pfad), ec);
    const fs::file_status ziel = fs::status(fs::path(pfad), ec);
    if (fs::is_regular_file(ziel)) return {};
    if (fs::is_symlink(eigen) && !fs::exists(ziel)) return "ein Verweis ins Leere";
    // Nothing under the path gives an empty text, as a regular file does, so the later open
    // reports the missing file with its own error.
    if (!fs::exists(ziel)) return {};
    if (fs::is_directory(ziel)) return "ein Verzeichnis";
    if (fs::is_fifo(ziel)) return "eine Pipe";
    if (fs::is_socket(ziel)) return "ein Socket";
    if (fs::is_block_file(ziel) || fs::is_character_file(ziel)) return "ein Gerät";
    return "von unbekannter Art";
}

std::optional<Abbruch> GroesseUnpassend(const std::string& pfad, std::int64_t groesse,
                                        const Schluesselraum& raum) {
    const Dateibeschreibung& d = raum.datei();
    const auto ist = static_cast<std::uint64_t>(groesse);
    if (d.zugang() == Zugang::Suche) {
        // Mine files have no count of entries to match: only whole 16-byte entries are required.
        // Example: 50 bytes leaves 50 % 16 = 2 bytes behind the last entry.
        if (ist % sizeof(TMinenSatz) == 0) return std::nullopt;
        return Abbruch{"Die Datei „" + pfad + "“ ist keine ganze Zahl von Einträgen zu " +
                       ZahlText(sizeof(TMinenSatz)) +
                       " Bytes: " + ZahlText(static_cast<std::int64_t>(ist % sizeof(TMinenSatz))) +
                       " Bytes stehen hinter dem letzten Eintrag." + Zusatz()};
    }
    const std::uint64_t satz = d.satzgroesse();
    // soll is the number of records the counts address times the record size; a longer file passes
    // as long as it ends on a whole record. Example: 30 records of 200 bytes need 6000; 6100 bytes
    // passes this test but fails the next with 100 torn bytes.
    const std::uint64_t soll = static_cast<std::uint64_t>(raum.satzAnzahl()) * satz;
    // Shortness is tested before the torn record, so a short file is reported as short even when
    // its size is not a multiple either.
    if (ist < soll)
        return Abbruch{"Die Datei „" + pfad + "“ ist zu kurz: Sie hat " + TausenderText(ist) +
                       " Bytes, nach den Spieldaten müssten es " + TausenderText(soll) + " sein." + Zusatz()};
    if (ist % satz != 0)
        return Abbruch{
            "Die Datei „" + pfad + "“ endet mit einem angerissenen Datensatz: " + TausenderText(ist % satz) +
            " Bytes hinter dem letzten ganzen Datensatz zu " + TausenderText(satz) + " Bytes." + Zusatz()};
    return std::nullopt;
}

Datenergebnis<Lesedatei> LesedateiOeffnen(const std::string& verzeichnis, const Beschriebene& b,
                                          const Schluesselraum& raum, const TSpieldaten& zaehler) {
    const Dateibeschreibung& d = *b.beschreibung;
    const std::string name = d.dateiname(b.galaxie);
    // The galaxy is checked before the file is touched, so a galaxy outside the version is refused
    // even when a file of that name exists.
    if (d.jeGalaxie() && b.galaxie > zaehler.Galaxieanzahl.get())
        return Abbruch{name + " gehört zu keiner Galaxie dieser Version: Sie hat " +
                       (zaehler.Galaxieanzahl.get() == 1
                            ? std::string("nur die Galaxie 1")
                            : "die Galaxien 1 bis " + ZahlText(zaehler.Galaxieanzahl.get())) +
                       "."};
    Lesedatei l;
    l.pfad = verzeichnis + name;
    // Classified before opening, so a folder or pipe gets a reason naming what it is instead of an
    // open error.
    if (const std::string art = KeineDateiArt(l.pfad); !art.empty())
        return Abbruch{"„" + l.pfad + "“ ist keine gewöhnliche Datei, sondern " + art + "."};
    // A missing mine file comes back unopened with groesse 0, which the caller reads as no
    // entries.
    if (d.zugang() == Zugang::Suche && !DateiExistiert(l.pfad)) return l; // no mines yet
    if (!l.datei.oeffnen(l.pfad, BinaerDatei::Art::NurLesen)) return AbbruchWegen(l.datei.fehler());
    const auto groesse = l.datei.groesse();
    if (!groesse) return AbbruchWegen(l.datei.fehler());
    l.groesse = *groesse;
    if (auto grund = GroesseUnpassend(l.pfad, l.groesse, raum)) return *grund;
    return l;
}

} // namespace quasaron
