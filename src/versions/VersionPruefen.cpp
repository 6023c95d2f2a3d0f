#include "versions/VersionPruefen.h"

#include "store/Datei.h"
#include "store/Zugriffsschicht.h"
#include "versions/Satzschreiber.h"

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

Ergebnis<void> DatenUmstellen(Programmzustand& z, TVersionSatz& satz) {
    Zugriffsschicht& daten = z.daten();
    z.AktVersion = satz;
    TSpieldaten spieldaten{};
    if (!daten.lesen(Datei::GAMEDATA, Index{}, spieldaten)) {
        EaFehler f = daten.letzterFehler();
        if (f.datei.empty()) f.datei = daten.pfad(Zugriffsschicht::dateiName(Datei::GAMEDATA));
        return f;
    }
    z.AktSpieldaten = spieldaten;

    Satzschreiber schreiber(daten, z.AktSpieldaten);
    const auto fehlt = [&](const std::string& name) { return !DateiExistiert(daten.pfad(name)); };
    const auto& schritte = Schritte();
    for (int nr : Umstellungsschritte(satz)) {
        const Umstellungsschritt& s = schritte[static_cast<std::size_t>(nr - 1)];
        for (Datei d : s.dateien) {
            if (fehlt(Zugriffsschicht::dateiName(d)))
                if (auto r = schreiber.datei(d); !r) return r;
        }
        if (s.truppentypen) {
            for (int t = 1; t <= Satzschreiber::kTruppentypen; ++t)
                if (fehlt(Satzschreiber::truppentypDatei(t)))
                    if (auto r = schreiber.truppentypen(t); !r) return r;
        }
        if (s.muell) {
            const std::int32_t g = z.AktSpieldaten.Galaxieanzahl;
            for (std::int32_t m = 1; m <= g; ++m)
                if (fehlt(Zugriffsschicht::dateiName(Datei::MUELL, m)))
                    if (auto r = schreiber.datei(Datei::MUELL, m); !r) return r;
        }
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
