#include "editors/player/Heimatwelten.h"

#include "store/THeimatSatz.h"
#include "store/TPlanetSatz.h"
#include "store/Zahlen.h"

namespace quasaron {

namespace {

constexpr Datei kDateien[3] = {Datei::HEIMATG, Datei::HEIMATS, Datei::HEIMATP};

bool ImBereich(std::int32_t wert, std::int32_t hoechstwert) {
    return wert >= 1 && wert <= hoechstwert;
}

// Planets 1 to P of sun s read through the open PLANET1.REC: true when one belongs to
// the player. A record that cannot be read belongs to nobody.
bool SonneBesessen(Zugriffsschicht& daten, const TSpieldaten& zaehler, std::int32_t spieler, std::int32_t g,
                   std::int32_t s, std::vector<std::int32_t>* planeten) {
    bool besessen = false;
    for (std::int32_t p = 1; p <= zaehler.Planetenanzahl.get(); ++p) {
        TPlanet1Satz satz{};
        const bool gelesen = daten.zugriff(Datei::PLANET1, kLesen, Index{g, s, p}, satz);
        if (gelesen && satz.Spieler == spieler) {
            besessen = true;
            if (planeten)
                planeten->push_back(p);
            else
                break;
        }
    }
    return besessen;
}

std::vector<std::int32_t> EinsBis(std::int32_t n) {
    std::vector<std::int32_t> alle;
    for (std::int32_t i = 1; i <= n; ++i)
        alle.push_back(i);
    return alle;
}

} // namespace

Heimatwelt HeimatweltLesen(Zugriffsschicht& daten, std::int32_t spieler) {
    std::int32_t werte[3] = {};
    for (int i = 0; i < 3; ++i) {
        THeimatSatz satz{};
        if (daten.zugriff(kDateien[i], kEinzelLesen, Index{spieler, 0, 0}, satz)) werte[i] = satz.Nummer;
    }
    return {werte[0], werte[1], werte[2]};
}

bool HeimatweltSchreiben(Zugriffsschicht& daten, std::int32_t spieler, const Heimatwelt& welt) {
    const std::int32_t werte[3] = {welt.galaxie, welt.sonne, welt.planet};
    for (int i = 0; i < 3; ++i) {
        THeimatSatz satz{static_cast<UInt8>(werte[i])};
        if (!daten.zugriff(kDateien[i], kEinzelSchreiben, Index{spieler, 0, 0}, satz)) return false;
    }
    return true;
}

std::vector<std::int32_t> SonnenAuswahl(Zugriffsschicht& daten, const TSpieldaten& zaehler,
                                        std::int32_t spieler, std::int32_t galaxie, bool nurEigene) {
    if (!ImBereich(spieler, zaehler.Spieleranzahl.get()) || !ImBereich(galaxie, zaehler.Galaxieanzahl.get()))
        return {};
    if (!nurEigene) return EinsBis(zaehler.Sonnenanzahl.get());
    std::vector<std::int32_t> sonnen;
    daten.oeffnen(Datei::PLANET1);
    for (std::int32_t s = 1; s <= zaehler.Sonnenanzahl.get(); ++s)
        if (SonneBesessen(daten, zaehler, spieler, galaxie, s, nullptr)) sonnen.push_back(s);
    daten.schliessen(Datei::PLANET1);
    return sonnen;
}

std::vector<std::int32_t> PlanetenAuswahl(Zugriffsschicht& daten, const TSpieldaten& zaehler,
                                          std::int32_t spieler, std::int32_t galaxie, std::int32_t sonne,
                                          bool nurEigene) {
    if (!ImBereich(spieler, zaehler.Spieleranzahl.get()) ||
        !ImBereich(galaxie, zaehler.Galaxieanzahl.get()) || !ImBereich(sonne, zaehler.Sonnenanzahl.get()))
        return {};
    if (!nurEigene) return EinsBis(zaehler.Planetenanzahl.get());
    std::vector<std::int32_t> planeten;
    daten.oeffnen(Datei::PLANET1);
    SonneBesessen(daten, zaehler, spieler, galaxie, sonne, &planeten);
    daten.schliessen(Datei::PLANET1);
    return planeten;
}

std::string GalaxieEintrag(std::int32_t g) {
    return ZahlText(g) + ". Galaxie";
}
std::string SonnenEintrag(std::int32_t s) {
    return ZahlText(s) + ". Sonnensystem";
}
std::string PlanetEintrag(std::int32_t p) {
    return ZahlText(p) + ". Planet";
}

} // namespace quasaron
