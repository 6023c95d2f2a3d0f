#include "versions/VersionPruefen.h"

#include "store/Datei.h"
#include "store/Zugriffsschicht.h"
#include "versions/Satzschreiber.h"
#include "versions/Versionsergaenzung.h"
#include "versions/Versionserstellung.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

namespace quasaron {

namespace {

// Decimal digits from the start; reading stops at the first non-digit.
int Komponente(std::string_view text) {
    long wert = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        wert = wert * 10 + (c - '0');
        if (wert > 1000000) break;
    }
    return static_cast<int>(wert);
}

struct Umstellungsschritt {
    int grenze; // runs when the stored third component is below this
    std::vector<Datei> dateien;
    bool truppentypen = false;
    bool muell = false;
};

const std::vector<Umstellungsschritt>& Schritte() {
    static const std::vector<Umstellungsschritt> schritte = {
        {3, {Datei::KONTAKTE, Datei::PUNKTE}},
        {4, {Datei::SONST, Datei::SONST2, Datei::HST, Datei::HEIMATG, Datei::HEIMATS, Datei::HEIMATP}},
        {5, {}, true},
        {6, {Datei::SPIOWERT}},
        {7, {Datei::GROSFELD, Datei::TRANS1, Datei::TRANS2, Datei::TRANS3, Datei::TRANS4, Datei::TRANS5}},
        {10, {Datei::KOMET}},
        {11, {Datei::ARTEFAKT, Datei::TERROR}, false, true},
    };
    return schritte;
}

} // namespace

Datenstand DatenstandVon(const Programmzustand& z, const TVersionSatz& satz) {
    const std::string programm = z.ProgVersionHaupt + z.ProgVersionNeben + z.ProgVersionStand;
    const std::string daten = satz.VersionHaupt.text() + satz.VersionNeben.text() + satz.VersionStand.text();
    const int v = daten.compare(programm);
    return v == 0 ? Datenstand::Gleich : (v < 0 ? Datenstand::Aelter : Datenstand::Neuer);
}

std::vector<int> Umstellungsschritte(const TVersionSatz& satz) {
    const int h = Komponente(satz.VersionHaupt.view());
    const int n = Komponente(satz.VersionNeben.view());
    const int s = Komponente(satz.VersionStand.view());
    std::vector<int> laufen;
    const auto& schritte = Schritte();
    for (std::size_t i = 0; i < schritte.size(); ++i)
        if (h <= 1 && n <= 0 && s < schritte[i].grenze) laufen.push_back(static_cast<int>(i) + 1);
    return laufen;
}

Ergebnis<TSpieldaten> SpieldatenLesen(const std::string& verzeichnis) {
    std::error_code ec;
    // Not even a relative name: a registry record of another system must not reach the
    // program's own folder.
    if (verzeichnis.empty() || !std::filesystem::is_directory(std::filesystem::path(verzeichnis), ec))
        return EaFehler{verzeichnis, "Das Verzeichnis der Version gibt es nicht.", EaFehler::Vorgang::Lesen};
    const std::string pfad = verzeichnis + Zugriffsschicht::dateiName(Datei::GAMEDATA);
    BinaerDatei datei;
    TSpieldaten spieldaten{};
    if (!datei.oeffnen(pfad, BinaerDatei::Art::NurLesen) || !datei.lesen(0, &spieldaten, sizeof spieldaten))
        return datei.fehler();
    return spieldaten;
}

Ergebnis<void> DatenUmstellen(Programmzustand& z, TVersionSatz& satz) {
    Zugriffsschicht& daten = z.daten();
    const std::string verzeichnis = satz.Verzeichnis.text();
    const Ergebnis<TSpieldaten> gelesen = SpieldatenLesen(verzeichnis);
    if (!gelesen) return gelesen.fehler();
    z.AktVersion = satz;
    z.AktSpieldaten = gelesen.wert();
    // Counts that the files contradict would size the new files wrongly.
    if (const Dateilage lage = VersionsdateienPruefen(verzeichnis, z.AktSpieldaten);
        lage.art == Dateilage::Art::Beschaedigt)
        return EaFehler{verzeichnis, lage.text};

    // The missing files of the steps that run, in their order.
    struct Neu {
        Datei datei;
        std::int32_t m = 0;
        int truppentyp = 0; // 1 … 5 for TRUPTYP<n>.REC
    };
    std::vector<Neu> neu;
    bool muell = false;
    const auto fehlt = [&](const std::string& name) { return !DateiExistiert(daten.pfad(name)); };
    const auto& schritte = Schritte();
    for (int nr : Umstellungsschritte(satz)) {
        const Umstellungsschritt& s = schritte[static_cast<std::size_t>(nr - 1)];
        for (Datei d : s.dateien)
            if (fehlt(Zugriffsschicht::dateiName(d))) neu.push_back({d});
        if (s.truppentypen) {
            for (int t = 1; t <= Satzschreiber::kTruppentypen; ++t)
                if (fehlt(Satzschreiber::truppentypDatei(t))) neu.push_back({Datei::Anzahl, 0, t});
        }
        if (s.muell) muell = true;
    }
    // One space-junk file per galaxy, counted from the directory: a damaged count of
    // galaxies must not be walked before it is refused.
    const std::int32_t g = z.AktSpieldaten.Galaxieanzahl;
    std::uint64_t muellFehlend = 0;
    if (muell && g > 0) {
        std::uint64_t vorhanden = 0;
        std::error_code ec;
        for (std::filesystem::directory_iterator it(std::filesystem::path(daten.pfad("")), ec), ende;
             !ec && it != ende; it.increment(ec)) {
            std::error_code f;
            if (it->is_regular_file(f) &&
                Versionserstellung::muellNummer(it->path().filename().string(), g) > 0)
                ++vorhanden;
        }
        muellFehlend = static_cast<std::uint64_t>(g) - std::min<std::uint64_t>(vorhanden, g);
    }

    // The tests of version creation, before anything is written: damaged game data
    // must not fill the disk.
    std::uint64_t benoetigt = 0;
    const auto groesse = [&](const Neu& n) -> std::uint64_t {
        if (n.truppentyp > 0) // one record per player
            return static_cast<std::uint64_t>(std::max<std::int32_t>(z.AktSpieldaten.Spieleranzahl, 0)) *
                   Satzschreiber::kTruppentypSatz;
        const std::uint64_t anzahl = Satzschreiber::satzAnzahl(n.datei, z.AktSpieldaten);
        const auto satzgroesse = static_cast<std::uint64_t>(Zugriffsschicht::info(n.datei).satzgroesse);
        return anzahl > std::numeric_limits<std::uint64_t>::max() / satzgroesse
                   ? std::numeric_limits<std::uint64_t>::max()
                   : anzahl * satzgroesse;
    };
    const auto dazu = [&](std::uint64_t b) {
        benoetigt = b > std::numeric_limits<std::uint64_t>::max() - benoetigt
                        ? std::numeric_limits<std::uint64_t>::max()
                        : benoetigt + b;
    };
    for (const Neu& n : neu)
        dazu(groesse(n));
    dazu(muellFehlend * groesse(Neu{Datei::MUELL, 1})); // below 2^31 files of 500000 bytes
    if (const auto frei = FreierPlatz(verzeichnis); !PlatzReicht(benoetigt, frei))
        return EaFehler{verzeichnis, PlatzText(benoetigt, frei)};

    // Each file is written whole under a temporary name and then renamed: a kill
    // leaves it missing, and the next conversion writes it again.
    Satzschreiber schreiber(daten, z.AktSpieldaten);
    for (const Neu& n : neu) {
        auto r =
            n.truppentyp > 0 ? schreiber.truppentypenGanz(n.truppentyp) : schreiber.dateiGanz(n.datei, n.m);
        if (!r) return r;
    }
    if (muell) {
        for (std::int32_t m = 1; m <= g; ++m)
            if (fehlt(Zugriffsschicht::dateiName(Datei::MUELL, m)))
                if (auto r = schreiber.dateiGanz(Datei::MUELL, m); !r) return r;
    }

    // The registry is replaced as a whole, so that a crash leaves it old or new, never torn.
    TVersionSatz gestempelt = satz;
    z.versionEintragen(gestempelt);
    auto r = z.versionsregister().aktualisieren(gestempelt);
    if (!r) return r.fehler();
    satz = gestempelt;
    z.AktVersion = satz;
    return {};
}

Pruefergebnis VersionPruefen(Programmzustand& z, TVersionSatz& satz, const Rueckfrage& frage) {
    switch (DatenstandVon(z, satz)) {
    case Datenstand::Gleich:
        return {true, std::nullopt};
    case Datenstand::Neuer:
        frage(Datenstand::Neuer);
        return {false, std::nullopt};
    case Datenstand::Aelter:
        break;
    }
    if (!frage(Datenstand::Aelter)) return {false, std::nullopt};
    auto r = DatenUmstellen(z, satz);
    if (!r) return {false, r.fehler()};
    return {true, std::nullopt};
}

} // namespace quasaron
