/*
 * Creates a new version from the user's input: parses the directory, numbers and counts into a
 * version record and game data, checks them, registers the version and writes every file in
 * creation order. pruefen tests the directory length, the record counts and the disk space before
 * ausfuehren runs. ausfuehren makes the directory, appends the registry record, switches the
 * program state to the new version, then writes files through dateienSchreiben while reporting
 * progress. On a failure it removes the record (or the registry it created) and restores the
 * previous version. Static helpers validate input and build the German messages; uebernehmen
 * registers an existing directory without writing.
 */
#include "versions/Versionserstellung.h"

#include "store/Datei.h"
#include "store/Zahlen.h"
#include "store/Zugriffsschicht.h"
#include "versions/Satzschreiber.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <system_error>
#include <vector>

namespace quasaron {

namespace {

// Files of the record loops, in the order they are written, and whether the
// position advances after each.
struct Schritt {
    Datei datei;
    bool fortschritt;
};
// Same order as kVorTruppen in Versionsbestand, whose places in the order of creation the checks
// of an incomplete version rely on.
constexpr Schritt kSchrittfolge[] = {
    {Datei::GSCHIRM, true},  {Datei::SONNE, true},   {Datei::PLANET1, true}, {Datei::PLANET2, true},
    {Datei::RAUMER, true},   {Datei::RAUMER2, true}, {Datei::RAUMER3, true}, {Datei::RAUMER4, true},
    {Datei::SATELLIT, true}, {Datei::KONST, true},   {Datei::KONST2, true},  {Datei::KONTAKTE, true},
    {Datei::PUNKTE, true},   {Datei::SONST, true},   {Datei::SONST2, true},  {Datei::HST, true},
    {Datei::HEIMATG, true},  {Datei::HEIMATS, true}, {Datei::HEIMATP, true},
};
// TRANS1 to TRANS4 do not advance the position, so the five TRANS files together count as one
// step.
constexpr Schritt kSchrittfolgeNachTruppen[] = {
    {Datei::SPIOWERT, true}, {Datei::GROSFELD, true}, {Datei::TRANS1, false}, {Datei::TRANS2, false},
    {Datei::TRANS3, false},  {Datei::TRANS4, false},  {Datei::TRANS5, true},  {Datei::KOMET, true},
    {Datei::ARTEFAKT, true}, {Datei::TERROR, true},
};
constexpr Datei kGalaxieDateien[] = {Datei::GGXAN, Datei::GGYAN, Datei::GGXMAX, Datei::GGYMAX, Datei::GALAXY};

std::uint64_t Mal(std::uint64_t a, std::uint64_t b) {
    if (a != 0 && b > std::numeric_limits<std::uint64_t>::max() / a)
        return std::numeric_limits<std::uint64_t>::max();
    return a * b;
}

std::uint64_t Plus(std::uint64_t a, std::uint64_t b) {
    return b > std::numeric_limits<std::uint64_t>::max() - a ? std::numeric_limits<std::uint64_t>::max()
                                                             : a + b;
}

// Sizes of the files the directory already holds, by name.
std::map<std::string, std::uint64_t> Vorhandene(const std::string& verzeichnis) {
    std::map<std::string, std::uint64_t> groessen;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(std::filesystem::path(verzeichnis), ec), ende;
         !ec && it != ende; it.increment(ec)) {
        std::error_code f;
        if (it->is_regular_file(f)) groessen[it->path().filename().string()] = it->file_size(f);
    }
    return groessen;
}

// Creates the last level of the directory (it may exist); an error when there is no
// directory afterwards, e.g. because its parent is missing.
Ergebnis<void> VerzeichnisBereitstellen(const std::string& verzeichnis) {
    const std::filesystem::path pfad(verzeichnis);
    std::error_code angelegt;
    std::filesystem::create_directory(pfad, angelegt);
    std::error_code geprueft;
    if (std::filesystem::is_directory(pfad, geprueft)) return {};
    std::error_code grund = angelegt ? angelegt : geprueft;
    // When neither call reported an error but there is still no directory, "not a directory"
    // serves as the reason.
    if (!grund) grund = std::make_error_code(std::errc::not_a_directory);
    return EaFehler{verzeichnis, SystemFehlerText(grund), EaFehler::Vorgang::VerzeichnisAnlegen};
}

} // namespace

// The trimmed directory always ends with the separator unless it is empty, so file names can be
// appended directly.
Versionserstellung::Versionserstellung(Programmzustand& zustand, const Versionsangaben& angaben)
    : m_zustand(zustand), m_verzeichnis(Getrimmt(angaben.verzeichnis)) {
    if (!m_verzeichnis.empty() && m_verzeichnis.back() != kTrenner) m_verzeichnis += kTrenner;
    // The record is first filled from the program state; the fields below then overwrite what the
    // input supplies.
    zustand.versionEintragen(m_satz);
    m_satz.SpielNr = FeldZahl(angaben.spielNr, Hexpraefix::DollarOder0x);
    m_satz.SpielerNr = FeldZahl(angaben.spielerNr, Hexpraefix::DollarOder0x);
    m_satz.Volk.setzen(Getrimmt(angaben.volk));
    m_satz.Verzeichnis.setzen(m_verzeichnis);
    Int32LE* felder[7] = {&m_spieldaten.Spieleranzahl,      &m_spieldaten.Galaxieanzahl,
                          &m_spieldaten.Sonnenanzahl,       &m_spieldaten.Planetenanzahl,
                          &m_spieldaten.Flottenanzahl,      &m_spieldaten.Satellitenanzahl,
                          &m_spieldaten.Konstruktionsanzahl};
    // Each count is parsed from its input field and may carry a "$" or "0x" hex prefix.
    for (int i = 0; i < 7; ++i)
        *felder[i] = FeldZahl(angaben.anzahlen[static_cast<std::size_t>(i)], Hexpraefix::DollarOder0x);
}

// Ten characters is the shortest possible name, "MUELL" + one digit + ".REC". Example:
// "MUELL12.REC" gives 12 with g 20 and 0 with g 10. Digits without a leading zero make every
// result positive.
std::int32_t Versionserstellung::muellNummer(const std::string& name, std::int32_t g) {
    if (name.size() < 10 || name.rfind("MUELL", 0) != 0 || name.compare(name.size() - 4, 4, ".REC") != 0)
        return 0;
    const std::string ziffern = name.substr(5, name.size() - 9);
    if (ziffern.empty() || ziffern.size() > 10 || ziffern.front() == '0' ||
        ziffern.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    const long long m = std::stoll(ziffern);
    return m <= g ? static_cast<std::int32_t>(m) : 0;
}

// Counts only the bytes still to be written. For each access-layer file other than MUELL, that is
// the expected size minus what the directory holds, never below 0: expected 1,000 with 400 present
// adds 600, with 1,200 present adds nothing. The registry record is included.
std::uint64_t Versionserstellung::benoetigteBytes() const {
    const auto vorhanden = Vorhandene(m_verzeichnis);
    const auto groesse = [&](const std::string& name) {
        const auto it = vorhanden.find(name);
        return it == vorhanden.end() ? std::uint64_t{0} : it->second;
    };
    std::uint64_t summe = sizeof(TVersionSatz);
    for (int i = 0; i < static_cast<int>(Datei::Anzahl); ++i) {
        const Datei d = static_cast<Datei>(i);
        if (d == Datei::MUELL) continue;
        const std::uint64_t soll = Mal(Satzschreiber::satzAnzahl(d, m_spieldaten),
                                       static_cast<std::uint64_t>(Zugriffsschicht::info(d).satzgroesse));
        const std::uint64_t ist = groesse(Zugriffsschicht::dateiName(d));
        if (soll > ist) summe = Plus(summe, soll - ist);
    }
    // One space-junk file per galaxy; those that exist count with what they hold.
    const std::int32_t g = m_spieldaten.Galaxieanzahl;
    if (g > 0) {
        const std::uint64_t muell =
            Satzschreiber::satzAnzahl(Datei::MUELL, m_spieldaten) *
            static_cast<std::uint64_t>(Zugriffsschicht::info(Datei::MUELL).satzgroesse);
        std::uint64_t fehlend = Mal(static_cast<std::uint64_t>(g), muell);
        for (const auto& [name, n] : vorhanden)
            if (muellNummer(name, g) > 0) fehlend -= std::min(n, muell);
        summe = Plus(summe, fehlend);
    }
    // The troop-type files are written anew.
    const std::int32_t n = m_spieldaten.Spieleranzahl;
    // Existing troop-type files are not deducted, because they are rewritten in full.
    if (n > 0)
        summe = Plus(summe, Mal(static_cast<std::uint64_t>(n),
                                Satzschreiber::kTruppentypen *
                                    static_cast<std::uint64_t>(Satzschreiber::kTruppentypSatz)));
    return summe;
}

std::optional<std::uint64_t> Versionserstellung::freieBytes() const {
    return FreierPlatz(m_verzeichnis);
}

// Any file over the int32 maximum refuses the counts.
Versionserstellung::Pruefung Versionserstellung::satzzahlenPruefen(const TSpieldaten& zaehler) {
    for (int i = 0; i < static_cast<int>(Datei::Anzahl); ++i) {
        if (Satzschreiber::satzAnzahl(static_cast<Datei>(i), zaehler) >
            static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return Pruefung::ZuVieleSaetze;
    }
    return Pruefung::Ok;
}

Versionserstellung::Pruefung Versionserstellung::platzPruefen(const std::string& verzeichnis,
                                                              std::uint64_t benoetigt) {
    const auto frei = FreierPlatz(verzeichnis);
    // When the free space is unknown, the check passes. No reserve is kept here, unlike
    // PlatzReicht.
    return frei && benoetigt > *frei ? Pruefung::ZuWenigPlatz : Pruefung::Ok;
}

std::string Versionserstellung::pruefungsText(Pruefung p, std::uint64_t benoetigt,
                                              std::optional<std::uint64_t> frei) {
    const auto mb = [](std::uint64_t bytes) {
        char puffer[64];
        // Uses one decimal place through double formatting, then swaps the point for a decimal
        // comma.
        std::snprintf(puffer, sizeof puffer, "%.1f", static_cast<double>(bytes) / (1024.0 * 1024.0));
        std::string text = puffer;
        std::replace(text.begin(), text.end(), '.', ',');
        return text + " MB";
    };
    switch (p) {
    case Pruefung::Ok:
        return {};
    case Pruefung::VerzeichnisZuLang:
        return "Der Verzeichnisname ist zu lang.\rEr darf höchstens " +
               ZahlText(static_cast<std::int64_t>(kVerzeichnisMax)) + " Zeichen haben.";
    case Pruefung::ZuVieleSaetze:
        return "Die Anzahlen sind zu groß.\rSo viele Datensätze kann eine Datei nicht aufnehmen.";
    case Pruefung::ZuWenigPlatz:
        return "Auf dem Datenträger ist nicht genug Platz.\rBenötigt: " + mb(benoetigt) +
               ", frei: " + mb(frei.value_or(0)) + ".";
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

std::optional<Versionserstellung::Anzahlfehler>
Versionserstellung::anzahlenPruefen(const Versionsangaben& a) {
    for (int i = 0; i < 7; ++i) {
        // The first four counts (players, galaxies, suns, planets, in the constructor's field
        // order) must be at least 1; the last three may be 0. Only the first failing field is
        // reported.
        const std::int32_t mindestens = i < 4 ? 1 : 0;
        const Zahl z = ZahlLesen(Getrimmt(a.anzahlen[static_cast<std::size_t>(i)]), Hexpraefix::DollarOder0x);
        if (!z.gueltig) return Anzahlfehler{i, Anzahlfehler::Art::KeineZahl, mindestens};
        if (z.wert < mindestens) return Anzahlfehler{i, Anzahlfehler::Art::ZuKlein, mindestens};
    }
    return std::nullopt;
}

std::string Versionserstellung::anzahlfehlerText(const Anzahlfehler& f) {
    const std::string feld = std::string("„") + kAnzahlLabels[f.feld] + "“";
    if (f.art == Anzahlfehler::Art::KeineZahl) return feld + " muss eine ganze Zahl sein.";
    return feld + " muss mindestens " + ZahlText(f.mindestens) + " sein.";
}

std::string Versionserstellung::anzahlenText(const TSpieldaten& s) {
    const std::int32_t werte[7] = {s.Spieleranzahl,      s.Galaxieanzahl, s.Sonnenanzahl,
                                   s.Planetenanzahl,     s.Flottenanzahl, s.Satellitenanzahl,
                                   s.Konstruktionsanzahl};
    std::string text;
    for (int i = 0; i < 7; ++i)
        text += (i > 0 ? ", " : "") + std::string(kAnzahlLabels[i]) + " " + ZahlText(werte[i]);
    return text;
}

// A match by text or by filesystem equivalence counts; an equivalence error counts as no match.
// Returns -1 when no entry matches.
int Versionserstellung::eingetrageneZeile() const {
    const auto liste = m_zustand.versionsregister().liste();
    const std::filesystem::path hier(m_verzeichnis);
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const std::string dort = liste[i].Verzeichnis.text();
        std::error_code ec;
        // The same directory also under another spelling of its path.
        if (dort == m_verzeichnis || std::filesystem::equivalent(hier, std::filesystem::path(dort), ec))
            return static_cast<int>(i);
    }
    return -1;
}

// Returns nothing when GAMEDATA is absent or its existence cannot be determined, an error when
// opening or reading fails, and otherwise the counts read from offset 0.
std::optional<Ergebnis<TSpieldaten>> Versionserstellung::vorhandeneSpieldaten() const {
    const std::string pfad = m_verzeichnis + Zugriffsschicht::dateiName(Datei::GAMEDATA);
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::path(pfad), ec)) return std::nullopt;
    BinaerDatei datei;
    TSpieldaten gelesen{};
    if (!datei.oeffnen(pfad, BinaerDatei::Art::NurLesen) || !datei.lesen(0, &gelesen, sizeof gelesen))
        return Ergebnis<TSpieldaten>(datei.fehler());
    datei.schliessen();
    return Ergebnis<TSpieldaten>(gelesen);
}

// Registers the directory as a version with counts already read from it, and makes it current
// without writing any file.
Ergebnis<void> Versionserstellung::uebernehmen(const TSpieldaten& vorhandene) {
    if (m_verzeichnis.size() > kVerzeichnisMax)
        return EaFehler{m_verzeichnis, "Der Verzeichnisname ist zu lang."};
    Versionsregister registerDatei = m_zustand.versionsregister();
    if (auto r = registerDatei.anhaengen(m_satz); !r) return r;
    m_zustand.versionSetzen(m_satz, vorhandene);
    return {};
}

// Checks in this order; the directory scan for the needed bytes runs only when the first two
// checks pass.
Versionserstellung::Pruefung Versionserstellung::pruefen() const {
    if (m_verzeichnis.size() > kVerzeichnisMax) return Pruefung::VerzeichnisZuLang;
    if (const Pruefung p = satzzahlenPruefen(m_spieldaten); p != Pruefung::Ok) return p;
    return platzPruefen(m_verzeichnis, benoetigteBytes());
}

Ergebnis<void> Versionserstellung::ausfuehren(const Fortschritt& fortschritt) {
    int position = 0;
    const auto melden = [&](const std::string& datei, bool schritt) {
        // Only steps marked as such advance the position by kSchritt; every call still reports the
        // current file name.
        if (schritt) position += kSchritt;
        if (fortschritt) fortschritt(position, datei);
    };

    if (m_verzeichnis.size() > kVerzeichnisMax)
        return EaFehler{m_verzeichnis, "Der Verzeichnisname ist zu lang.",
                        EaFehler::Vorgang::VerzeichnisAnlegen};
    // A version whose directory cannot be made is not registered.
    if (auto r = VerzeichnisBereitstellen(m_verzeichnis); !r) return r;

    Versionsregister registerDatei = m_zustand.versionsregister();
    const bool registerWarDa = registerDatei.existiert();
    // The new record lands at the old list size; that index is used to remove it on failure.
    const int eintrag = static_cast<int>(registerDatei.liste().size()); // where anhaengen writes
    if (auto r = registerDatei.anhaengen(m_satz); !r) return r;
    // The previous version and counts are kept so a failed write can restore them.
    const TVersionSatz vorherVersion = m_zustand.AktVersion;
    const TSpieldaten vorherSpieldaten = m_zustand.AktSpieldaten;
    m_zustand.AktVersion = m_satz;
    m_zustand.versionGewechselt();
    melden(Versionsregister::kDateiname, true);

    auto r = dateienSchreiben(melden);
    // dateienSchreiben stops at its first failing file.
    if (!r) {
        // The record goes again, the registry as a whole when this made it; the files
        // written so far stay.
        if (registerWarDa)
            registerDatei.entfernen(eintrag);
        else
            DateiLoeschen(registerDatei.pfad());
        m_zustand.versionSetzen(vorherVersion, vorherSpieldaten);
    }
    return r;
}

// Writes GAMEDATA first, then the other files in the order that Versionsbestand expects.
Ergebnis<void> Versionserstellung::dateienSchreiben(const Melden& melden) {
    // Writes go through a layer of their own, bound to this version and its counts.
    Zugriffsschicht daten(m_satz, m_spieldaten);
    Satzschreiber schreiber(daten, m_spieldaten);
    if (const Ergebnis<void> e = daten.schreiben(Datei::GAMEDATA, Index{}, m_spieldaten); !e) return e;
    // Once GAMEDATA is on disk, the program state takes over the new counts.
    m_zustand.AktSpieldaten = m_spieldaten;
    m_zustand.versionGewechselt();
    // GAMEDATA is reported twice, so it advances the position by two steps.
    melden(Zugriffsschicht::dateiName(Datei::GAMEDATA), true);
    melden(Zugriffsschicht::dateiName(Datei::GAMEDATA), true);

    const std::int32_t g = m_spieldaten.Galaxieanzahl;
    // Record n of each of the five galaxy files is written before record n + 1, so all five grow
    // side by side, which is why they share one place in the order.
    for (std::int32_t n = 1; n <= g; ++n) {
        for (Datei d : kGalaxieDateien)
            if (auto r = schreiber.einzelsatz(d, n); !r) return r;
    }
    // The galaxy loop gives one report without a step, and none when there are no galaxies.
    if (g > 0) melden(Zugriffsschicht::dateiName(Datei::GALAXY), false);

    for (const Schritt& s : kSchrittfolge) {
        if (auto r = schreiber.datei(s.datei); !r) return r;
        melden(Zugriffsschicht::dateiName(s.datei), s.fortschritt);
    }
    // Only the last troop-type file advances the position.
    for (int nr = 1; nr <= Satzschreiber::kTruppentypen; ++nr) {
        if (auto r = schreiber.truppentypen(nr); !r) return r;
        melden(Satzschreiber::truppentypDatei(nr), nr == Satzschreiber::kTruppentypen);
    }
    for (const Schritt& s : kSchrittfolgeNachTruppen) {
        if (auto r = schreiber.datei(s.datei); !r) return r;
        melden(Zugriffsschicht::dateiName(s.datei), s.fortschritt);
    }
    // The space-junk files come last, one per galaxy, and none of them advances the position.
    for (std::int32_t m = 1; m <= g; ++m) {
        if (auto r = schreiber.datei(Datei::MUELL, m); !r) return r;
        melden(Zugriffsschicht::dateiName(Datei::MUELL, m), false);
    }
    return {};
}

} // namespace quasaron
