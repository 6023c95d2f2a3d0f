#include "versions/Versionserstellung.h"

#include "store/Datei.h"
#include "store/Zahlen.h"
#include "store/Zugriffsschicht.h"
#include "versions/Satzschreiber.h"

#include <filesystem>
#include <limits>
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
constexpr Schritt kSchrittfolge[] = {
    {Datei::GSCHIRM, true},  {Datei::SONNE, true},    {Datei::PLANET1, true},  {Datei::PLANET2, true},
    {Datei::RAUMER, true},   {Datei::RAUMER2, true},  {Datei::RAUMER3, true},  {Datei::RAUMER4, true},
    {Datei::SATELLIT, true}, {Datei::KONST, true},    {Datei::KONST2, true},   {Datei::KONTAKTE, true},
    {Datei::PUNKTE, true},   {Datei::SONST, true},    {Datei::SONST2, true},   {Datei::HST, true},
    {Datei::HEIMATG, true},  {Datei::HEIMATS, true},  {Datei::HEIMATP, true},
};
constexpr Schritt kSchrittfolgeNachTruppen[] = {
    {Datei::SPIOWERT, true}, {Datei::GROSFELD, true}, {Datei::TRANS1, false}, {Datei::TRANS2, false},
    {Datei::TRANS3, false},  {Datei::TRANS4, false},  {Datei::TRANS5, true},  {Datei::KOMET, true},
    {Datei::ARTEFAKT, true}, {Datei::TERROR, true},
};
constexpr Datei kGalaxieDateien[] = {Datei::GGXAN, Datei::GGYAN, Datei::GGXMAX, Datei::GGYMAX, Datei::GALAXY};

std::uint64_t Mal(std::uint64_t a, std::uint64_t b) {
    if (a != 0 && b > std::numeric_limits<std::uint64_t>::max() / a) return std::numeric_limits<std::uint64_t>::max();
    return a * b;
}

std::uint64_t Plus(std::uint64_t a, std::uint64_t b) {
    return b > std::numeric_limits<std::uint64_t>::max() - a ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

std::uint64_t Vorhanden(const std::string& pfad) {
    std::error_code ec;
    const auto n = std::filesystem::file_size(std::filesystem::path(pfad), ec);
    return ec ? 0 : static_cast<std::uint64_t>(n);
}

// Every record file of the loops with its record count; MUELL once per galaxy.
template <typename F>
void JedeDatei(const TSpieldaten& z, F&& f) {
    for (int i = 0; i < static_cast<int>(Datei::Anzahl); ++i) {
        const Datei d = static_cast<Datei>(i);
        if (d == Datei::MUELL) continue;
        f(d, Zugriffsschicht::dateiName(d), Satzschreiber::satzAnzahl(d, z));
    }
    const std::int32_t g = z.Galaxieanzahl;
    for (std::int32_t m = 1; m <= g; ++m)
        f(Datei::MUELL, Zugriffsschicht::dateiName(Datei::MUELL, m), Satzschreiber::satzAnzahl(Datei::MUELL, z));
}

} // namespace

Versionserstellung::Versionserstellung(Programmzustand& zustand, const Versionsangaben& angaben)
    : m_zustand(zustand), m_verzeichnis(Getrimmt(angaben.verzeichnis)) {
    if (!m_verzeichnis.empty() && m_verzeichnis.back() != kTrenner) m_verzeichnis += kTrenner;
    zustand.versionEintragen(m_satz);
    m_satz.SpielNr = FeldZahl(angaben.spielNr);
    m_satz.SpielerNr = FeldZahl(angaben.spielerNr);
    m_satz.Volk.setzen(Getrimmt(angaben.volk));
    m_satz.Verzeichnis.setzen(m_verzeichnis);
    Int32LE* felder[7] = {&m_spieldaten.Spieleranzahl,    &m_spieldaten.Galaxieanzahl,
                          &m_spieldaten.Sonnenanzahl,     &m_spieldaten.Planetenanzahl,
                          &m_spieldaten.Flottenanzahl,    &m_spieldaten.Satellitenanzahl,
                          &m_spieldaten.Konstruktionsanzahl};
    for (int i = 0; i < 7; ++i) *felder[i] = FeldZahl(angaben.anzahlen[static_cast<std::size_t>(i)]);
}

std::uint64_t Versionserstellung::benoetigteBytes() const {
    std::uint64_t summe = sizeof(TVersionSatz) + sizeof(TSpieldaten);
    JedeDatei(m_spieldaten, [&](Datei d, const std::string& name, std::uint64_t saetze) {
        const std::uint64_t soll = Mal(saetze, static_cast<std::uint64_t>(Zugriffsschicht::info(d).satzgroesse));
        const std::uint64_t ist = Vorhanden(m_verzeichnis + name);
        if (soll > ist) summe = Plus(summe, soll - ist);
    });
    // The troop-type files are written anew.
    const std::int32_t n = m_spieldaten.Spieleranzahl;
    if (n > 0)
        summe = Plus(summe, Mal(static_cast<std::uint64_t>(n),
                                Satzschreiber::kTruppentypen * static_cast<std::uint64_t>(Satzschreiber::kTruppentypSatz)));
    return summe;
}

std::optional<std::uint64_t> Versionserstellung::freieBytes() const { return FreierPlatz(m_verzeichnis); }

Versionserstellung::Pruefung Versionserstellung::pruefen() const {
    if (m_verzeichnis.size() > kVerzeichnisMax) return Pruefung::VerzeichnisZuLang;
    // Record numbers are 32-bit: a file must not hold more records than that reaches.
    bool zuViele = false;
    JedeDatei(m_spieldaten, [&](Datei, const std::string&, std::uint64_t saetze) {
        if (saetze > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) zuViele = true;
    });
    if (zuViele) return Pruefung::ZuVieleSaetze;
    const auto frei = freieBytes();
    if (frei && benoetigteBytes() > *frei) return Pruefung::ZuWenigPlatz;
    return Pruefung::Ok;
}

Ergebnis<void> Versionserstellung::ausfuehren(const Fortschritt& fortschritt) {
    int position = 0;
    const auto melden = [&](const std::string& datei, bool schritt) {
        if (schritt) position += kSchritt;
        if (fortschritt) fortschritt(position, datei);
    };

    if (m_verzeichnis.size() > kVerzeichnisMax) return EaFehler{m_verzeichnis, "Der Verzeichnisname ist zu lang."};
    Versionsregister registerDatei = m_zustand.versionsregister();
    if (auto r = registerDatei.anhaengen(m_satz); !r) return r;
    m_zustand.AktVersion = m_satz;
    melden(Versionsregister::kDateiname, true);

    VerzeichnisAnlegen(m_verzeichnis); // failure (also: exists) is ignored

    // Writes go through a layer of their own, bound to this version and its counts.
    Zugriffsschicht daten(m_satz, m_spieldaten);
    Satzschreiber schreiber(daten, m_spieldaten);
    if (!daten.schreiben(Datei::GAMEDATA, Index{}, m_spieldaten)) {
        EaFehler f = daten.letzterFehler();
        if (f.datei.empty()) f.datei = daten.pfad(Zugriffsschicht::dateiName(Datei::GAMEDATA));
        return f;
    }
    m_zustand.AktSpieldaten = m_spieldaten;
    melden(Zugriffsschicht::dateiName(Datei::GAMEDATA), true);
    melden(Zugriffsschicht::dateiName(Datei::GAMEDATA), true);

    const std::int32_t g = m_spieldaten.Galaxieanzahl;
    for (std::int32_t n = 1; n <= g; ++n) {
        for (Datei d : kGalaxieDateien)
            if (auto r = schreiber.einzelsatz(d, n); !r) return r;
    }
    if (g > 0) melden(Zugriffsschicht::dateiName(Datei::GALAXY), false);

    for (const Schritt& s : kSchrittfolge) {
        if (auto r = schreiber.datei(s.datei); !r) return r;
        melden(Zugriffsschicht::dateiName(s.datei), s.fortschritt);
    }
    for (int nr = 1; nr <= Satzschreiber::kTruppentypen; ++nr) {
        if (auto r = schreiber.truppentypen(nr); !r) return r;
        melden(Satzschreiber::truppentypDatei(nr), nr == Satzschreiber::kTruppentypen);
    }
    for (const Schritt& s : kSchrittfolgeNachTruppen) {
        if (auto r = schreiber.datei(s.datei); !r) return r;
        melden(Zugriffsschicht::dateiName(s.datei), s.fortschritt);
    }
    for (std::int32_t m = 1; m <= g; ++m) {
        if (auto r = schreiber.datei(Datei::MUELL, m); !r) return r;
        melden(Zugriffsschicht::dateiName(Datei::MUELL, m), false);
    }
    return {};
}

} // namespace quasaron
