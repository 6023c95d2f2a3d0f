#include "editors/player/Heimatwelten.h"

#include "store/TPlanetSatz.h"
#include "store/Zahlen.h"

namespace quasaron {

namespace {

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
        const auto e = daten.lesen(Datei::PLANET1, Index{g, s, p}, satz, Modus::Lesen);
        const bool gelesen = e && e.wert().ganz();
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
