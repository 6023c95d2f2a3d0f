/*
 * Works out, from the counts in the game data, every file that creating a version writes, together
 * with its expected size and its place in the order of creation, and checks a version directory
 * against that list. The constructor fills m_dateien in writing order and keeps the space-junk
 * files only as a count. pruefen reads the directory once and files space-junk, mine and temporary
 * files by number or name. It then compares each expected file by its path, reports the missing
 * space-junk numbers as ranges, and adds torn mine files and leftover temporary files. Nothing is
 * written.
 */
#include "versions/Versionsbestand.h"

#include "store/Datei.h"
#include "store/TMinenSatz.h"
#include "store/Zugriffsschicht.h"
#include "versions/Satzschreiber.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <system_error>
#include <utility>

namespace quasaron {

namespace {

namespace fs = std::filesystem;

// Cap for the saturating product below, so sizes computed from absurd counts stay at this value
// instead of wrapping.
constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();

// Saturating product: for a = 2 and b = kMax / 2 + 1 the true product exceeds 64 bits, so kMax is
// returned.
std::uint64_t Mal(std::uint64_t a, std::uint64_t b) {
    return a != 0 && b > kMax / a ? kMax : a * b;
}

// The files of creation in the order it writes them (Versionserstellung); the five
// galaxy files are written record by record side by side.
constexpr Datei kGalaxiedateien[] = {Datei::GGXAN, Datei::GGYAN, Datei::GGXMAX, Datei::GGYMAX, Datei::GALAXY};
// Each of these files gets its own place in the order, one above the file before it; the list must
// stay in step with the write order in Versionserstellung.
constexpr Datei kVorTruppen[] = {Datei::GSCHIRM,  Datei::SONNE,   Datei::PLANET1, Datei::PLANET2,
                                 Datei::RAUMER,   Datei::RAUMER2, Datei::RAUMER3, Datei::RAUMER4,
                                 Datei::SATELLIT, Datei::KONST,   Datei::KONST2,  Datei::KONTAKTE,
                                 Datei::PUNKTE,   Datei::SONST,   Datei::SONST2,  Datei::HST,
                                 Datei::HEIMATG,  Datei::HEIMATS, Datei::HEIMATP};
constexpr Datei kNachTruppen[] = {Datei::SPIOWERT, Datei::GROSFELD, Datei::TRANS1, Datei::TRANS2,
                                  Datei::TRANS3,   Datei::TRANS4,   Datei::TRANS5, Datei::KOMET,
                                  Datei::ARTEFAKT, Datei::TERROR};

// The number of a name "<praefix><n>.REC" with n a decimal from 1 without leading zero; 0 otherwise.
std::int64_t Dateinummer(const std::string& name, std::string_view praefix) {
    // The name needs at least one character between the prefix and ".REC", so "MUELL.REC" gives 0.
    if (name.size() <= praefix.size() + 4 || name.rfind(praefix, 0) != 0 || !name.ends_with(".REC")) return 0;
    const std::string_view ziffern =
        std::string_view(name).substr(praefix.size(), name.size() - praefix.size() - 4);
    // At most ten digits always fit in int64 (9,999,999,999 at most). Rejecting a leading zero
    // means "MUELL07.REC" gives 0, so each number stands for just one name.
    if (ziffern.size() > 10 || ziffern.front() == '0' ||
        ziffern.find_first_not_of("0123456789") != std::string_view::npos)
        return 0;
    std::int64_t n = 0;
    for (char c : ziffern)
        n = n * 10 + (c - '0');
    return n;
}

// What stands under a name: nothing, something other than a regular file, or a file of this size.
struct Eintrag {
    enum class Art { Fehlt, KeineDatei, Datei } art = Art::Fehlt;
    std::uint64_t groesse = 0;
};

// A failed status query counts as a missing entry. A regular file whose size cannot be read counts
// with size 0.
Eintrag EintragVon(const fs::path& pfad) {
    std::error_code ec;
    const fs::file_status st = fs::status(pfad, ec); // a link counts as what it points to
    if (!fs::exists(st)) return {};
    if (!fs::is_regular_file(st)) return {Eintrag::Art::KeineDatei, 0};
    const std::uintmax_t g = fs::file_size(pfad, ec);
    return {Eintrag::Art::Datei, ec ? 0 : static_cast<std::uint64_t>(g)};
}

// The findings of one file of creation as it stands.
void Vergleichen(const Solldatei& soll, const Eintrag& e, std::vector<Bestandsbefund>& befunde) {
    // One finding is filled once and pushed for each problem, so a single file can yield both a
    // size finding and a torn-record finding.
    Bestandsbefund b;
    b.datei = soll.name;
    b.erwartet = soll.groesse;
    b.soll = soll;
    if (e.art != Eintrag::Art::Datei) {
        b.art = e.art == Eintrag::Art::Fehlt ? Bestandsart::Fehlt : Bestandsart::KeineDatei;
        befunde.push_back(b);
        return;
    }
    b.ist = e.groesse;
    if (e.groesse != soll.groesse) {
        b.art = e.groesse < soll.groesse ? Bestandsart::Kuerzer : Bestandsart::Laenger;
        befunde.push_back(b);
    }
    // Example: records of 100 bytes, 250 bytes present and 300 expected gives Kuerzer with ist
    // 250, then Angerissen with rest 50.
    if (soll.satzgroesse > 0 && e.groesse % static_cast<std::uint64_t>(soll.satzgroesse) != 0) {
        b.art = Bestandsart::Angerissen;
        b.rest = e.groesse % static_cast<std::uint64_t>(soll.satzgroesse);
        befunde.push_back(b);
    }
}

} // namespace

// Keeps the report's order; used by the version selection as the list of files to complete.
std::vector<Bestandsbefund> Bestandsbericht::fehlendOderKuerzer() const {
    std::vector<Bestandsbefund> auswahl;
    for (const Bestandsbefund& b : befunde)
        if (b.art == Bestandsart::Fehlt || b.art == Bestandsart::Kuerzer) auswahl.push_back(b);
    return auswahl;
}

// A negative galaxy count is treated as zero space-junk files.
Versionsbestand::Versionsbestand(const TSpieldaten& zaehler)
    : m_muell(std::max<std::int32_t>(zaehler.Galaxieanzahl, 0)) {
    std::int64_t reihenfolge = 0;
    const auto datei = [&](Datei d) {
        const std::int32_t satz = Zugriffsschicht::info(d).satzgroesse;
        m_dateien.push_back({Zugriffsschicht::dateiName(d),
                             Mal(Satzschreiber::satzAnzahl(d, zaehler), static_cast<std::uint64_t>(satz)),
                             satz, Satzschreiber::zaehlerVon(d), reihenfolge, d, 0});
    };
    // GAMEDATA holds place 0. The galaxy loop does not advance the place, so all five galaxy files
    // share place 1.
    datei(Datei::GAMEDATA);
    ++reihenfolge;
    for (Datei d : kGalaxiedateien)
        datei(d);
    for (Datei d : kVorTruppen) {
        ++reihenfolge;
        datei(d);
    }
    // A negative player count gives troop-type files of size 0.
    const auto spieler = static_cast<std::uint64_t>(std::max<std::int32_t>(zaehler.Spieleranzahl, 0));
    // Troop-type files have no access-layer entry: they carry Datei::Anzahl and their type number
    // 1 to 5, and each gets its own place.
    for (int nr = 1; nr <= Satzschreiber::kTruppentypen; ++nr)
        m_dateien.push_back({Satzschreiber::truppentypDatei(nr),
                             Mal(spieler, static_cast<std::uint64_t>(Satzschreiber::kTruppentypSatz)),
                             Satzschreiber::kTruppentypSatz, Satzschreiber::kSpieler, ++reihenfolge,
                             Datei::Anzahl, nr});
    for (Datei d : kNachTruppen) {
        ++reihenfolge;
        datei(d);
    }
}

// The record count comes from a zero-initialised TSpieldaten, so the size of a space-junk file
// does not follow the version's counts. File m takes place m after the last file in m_dateien,
// which the constructor always fills.
Solldatei Versionsbestand::muellDatei(std::int32_t m) const {
    const std::int32_t satz = Zugriffsschicht::info(Datei::MUELL).satzgroesse;
    TSpieldaten keine{};
    return {Zugriffsschicht::dateiName(Datei::MUELL, m),
            Satzschreiber::satzAnzahl(Datei::MUELL, keine) * static_cast<std::uint64_t>(satz),
            satz,
            Satzschreiber::zaehlerVon(Datei::MUELL),
            m_dateien.back().reihenfolge + m,
            Datei::MUELL,
            m};
}

Bestandsbericht Versionsbestand::pruefen(const std::string& verzeichnis) const {
    Bestandsbericht bericht;
    const fs::path ordner(verzeichnis);
    std::error_code ec;
    // The reason is the error of the query when there is one, otherwise "not a directory" (for
    // example a regular file at that path).
    if (!fs::is_directory(ordner, ec)) {
        bericht.fehler = EaFehler{
            verzeichnis, ec ? ec.message() : std::make_error_code(std::errc::not_a_directory).message(),
            EaFehler::Vorgang::Lesen};
        return bericht;
    }

    // The directory once: the space-junk and mine files by number, the leftovers by name.
    std::map<std::int64_t, Eintrag> muell;
    std::map<std::int64_t, std::pair<std::string, Eintrag>> minen;
    std::map<std::string, Eintrag> reste;
    std::set<std::string> tempNamen;
    // Only these temporary names, plus those of space-junk files within range, count as leftovers;
    // other ".tmp" files are ignored.
    for (const Solldatei& s : m_dateien)
        tempNamen.insert(TempName(s.name));
    // Stops at the first error of the iteration; any such error replaces the whole report with
    // fehler.
    for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // A space-junk number above m_muell falls through to the other branches and is then
        // ignored, unless its name ends in ".tmp".
        if (const std::int64_t m = Dateinummer(name, "MUELL"); m >= 1 && m <= m_muell) {
            muell[m] = EintragVon(it->path());
        } else if (const std::int64_t g = Dateinummer(name, "WR_MINE"); g >= 1) {
            minen[g] = {name, EintragVon(it->path())};
        } else if (name.ends_with(".tmp")) {
            const std::string basis = name.substr(0, name.size() - 4);
            const std::int64_t m = Dateinummer(basis, "MUELL");
            if (tempNamen.count(name) > 0 || (m >= 1 && m <= m_muell)) reste[name] = EintragVon(it->path());
        }
    }
    if (ec) {
        bericht.fehler = EaFehler{verzeichnis, ec.message(), EaFehler::Vorgang::Lesen};
        return bericht;
    }

    // Expected files are looked up by their path, not taken from the scan. Because places rise
    // along m_dateien, the last assignment leaves the highest place held by a regular file.
    for (const Solldatei& s : m_dateien) {
        const Eintrag e = EintragVon(ordner / s.name);
        if (e.art == Eintrag::Art::Datei) bericht.letzteVorhandene = s.reihenfolge;
        Vergleichen(s, e, bericht.befunde);
    }

    // The space-junk files in their order; the missing between two present ones as one range.
    const auto fehlend = [&](std::int64_t von, std::int64_t bis) {
        if (von > bis) return;
        Bestandsbefund b;
        b.art = Bestandsart::Fehlt;
        b.soll = muellDatei(static_cast<std::int32_t>(von));
        b.datei = b.soll.name;
        if (bis > von) b.bisDatei = Zugriffsschicht::dateiName(Datei::MUELL, static_cast<std::int32_t>(bis));
        b.dateien = static_cast<std::uint64_t>(bis - von + 1);
        b.erwartet = b.soll.groesse;
        bericht.befunde.push_back(b);
    };
    std::int64_t naechste = 1;
    for (const auto& [m, eintrag] : muell) {
        fehlend(naechste, m - 1);
        const Solldatei s = muellDatei(static_cast<std::int32_t>(m));
        if (eintrag.art == Eintrag::Art::Datei) bericht.letzteVorhandene = s.reihenfolge;
        Vergleichen(s, eintrag, bericht.befunde);
        naechste = m + 1;
    }
    // The trailing gap after the highest present number; when m_muell is 0, von 1 > bis 0 and
    // nothing is added.
    fehlend(naechste, m_muell);

    for (const auto& [g, datei] : minen) {
        const auto& [name, eintrag] = datei;
        // Missing or non-regular mine files and those holding whole entries produce no finding.
        if (eintrag.art != Eintrag::Art::Datei || eintrag.groesse % sizeof(TMinenSatz) == 0) continue;
        Bestandsbefund b;
        b.art = Bestandsart::MinenAngerissen;
        b.datei = name;
        b.ist = eintrag.groesse;
        b.rest = eintrag.groesse % sizeof(TMinenSatz);
        // Place -1 keeps mine and leftover findings outside the order of creation.
        b.soll.reihenfolge = -1;
        bericht.befunde.push_back(b);
    }
    for (const auto& [name, eintrag] : reste) {
        Bestandsbefund b;
        b.art = Bestandsart::TempRest;
        b.datei = name;
        b.ist = eintrag.groesse;
        b.soll.reihenfolge = -1;
        bericht.befunde.push_back(b);
    }
    return bericht;
}

} // namespace quasaron
