/*
 * Works out the home-world item lists from the counts in TSpieldaten and the size of PLANET1.REC.
 * Planet records lie galaxy after galaxy and sun after sun, with Planetenanzahl records per sun.
 * ErsterPlanet gives the position of a sun's first record, and Gehalten cuts a count to the items
 * whose first record the file holds. All arithmetic saturates at kMax, so a huge count gives a
 * position that lies behind any end of the file. The owned-only lists read each planet's owner
 * with PLANET1 opened once around the whole loop.
 */
#include "editors/player/Heimatwelten.h"

#include "store/TPlanetSatz.h"
#include "store/Zahlen.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

namespace quasaron {

namespace {

constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();

bool ImBereich(std::int32_t wert, std::int32_t hoechstwert) {
    return wert >= 1 && wert <= hoechstwert;
}

std::uint64_t Anzahl(std::int32_t n) {
    return n > 0 ? static_cast<std::uint64_t>(n) : 0;
}

std::uint64_t Mal(std::uint64_t a, std::uint64_t b) {
    // When a * b would overflow, the result is kMax instead. For example, a = 2^33 and b = 2^32
    // give kMax.
    return a != 0 && b > kMax / a ? kMax : a * b;
}

std::uint64_t Plus(std::uint64_t a, std::uint64_t b) {
    // Like Mal, a sum that would overflow gives kMax.
    return b > kMax - a ? kMax : a + b;
}

// The records PLANET1.REC holds.
std::uint64_t Planetensaetze(const Zugriffsschicht& daten) {
    std::error_code ec;
    const std::uintmax_t bytes = std::filesystem::file_size(
        std::filesystem::path(daten.pfad(Zugriffsschicht::dateiName(Datei::PLANET1))), ec);
    // A file size that cannot be found counts as an empty file, which makes every list empty.
    return ec ? 0 : static_cast<std::uint64_t>(bytes / sizeof(TPlanet1Satz));
}

// Of n items whose planet records start at anfang, anfang + schritt, ..., how many the file
// of saetze records holds: the first ones up to the first that lies behind its end.
std::int32_t Gehalten(std::int32_t n, std::uint64_t anfang, std::uint64_t schritt, std::uint64_t saetze) {
    // These guards keep the subtraction below from underflowing and the division from dividing by
    // zero.
    if (n <= 0 || schritt == 0 || anfang >= saetze) return 0;
    // Example: saetze 10, anfang 2, schritt 3 gives items at 2, 5 and 8, and (10 - 2 - 1) / 3 + 1
    // = 3.
    const std::uint64_t moeglich = (saetze - anfang - 1) / schritt + 1;
    return static_cast<std::int32_t>(std::min<std::uint64_t>(Anzahl(n), moeglich));
}

// The first planet record of sun s of galaxy g.
std::uint64_t ErsterPlanet(const TSpieldaten& z, std::int32_t g, std::int32_t s) {
    // Example: Sonnenanzahl 4, Planetenanzahl 5, g 2, s 3 give 1*4*5 + 2*5 = 30, counted from
    // zero. A g or s below 1 counts as 1.
    const std::uint64_t P = Anzahl(z.Planetenanzahl.get());
    return Plus(Mal(Mal(Anzahl(g - 1), Anzahl(z.Sonnenanzahl.get())), P), Mal(Anzahl(s - 1), P));
}

std::int32_t Sonnen(const TSpieldaten& z, std::int32_t g, std::uint64_t saetze) {
    // Sun s of galaxy g starts at sun 1's first record plus (s - 1) * Planetenanzahl, so the step
    // is one sun's planets.
    return Gehalten(z.Sonnenanzahl.get(), ErsterPlanet(z, g, 1), Anzahl(z.Planetenanzahl.get()), saetze);
}

std::int32_t Planeten(const TSpieldaten& z, std::int32_t g, std::int32_t s, std::uint64_t saetze) {
    return Gehalten(z.Planetenanzahl.get(), ErsterPlanet(z, g, s), 1, saetze);
}

// The planets of sun s read through the open PLANET1.REC: true when one belongs to the
// player. A record that cannot be read belongs to nobody.
bool SonneBesessen(Zugriffsschicht& daten, std::int32_t planeten, std::int32_t spieler, std::int32_t g,
                   std::int32_t s, std::vector<std::int32_t>* liste) {
    bool besessen = false;
    for (std::int32_t p = 1; p <= planeten; ++p) {
        TPlanet1Satz satz{};
        const auto e = daten.lesen(Datei::PLANET1, Index{g, s, p}, satz, Modus::Lesen);
        const bool gelesen = e && e.wert().ganz();
        if (gelesen && satz.Spieler == spieler) {
            besessen = true;
            // Without a list, the first planet the player owns ends the loop. With a list, every
            // owned planet is collected.
            if (liste)
                liste->push_back(p);
            else
                break;
        }
    }
    return besessen;
}

std::vector<std::int32_t> EinsBis(std::int32_t n) {
    std::vector<std::int32_t> alle;
    alle.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (std::int32_t i = 1; i <= n; ++i)
        alle.push_back(i);
    return alle;
}

} // namespace

std::vector<std::int32_t> GalaxienAuswahl(const Zugriffsschicht& daten, const TSpieldaten& zaehler) {
    const std::uint64_t galaxie =
        Mal(Anzahl(zaehler.Sonnenanzahl.get()), Anzahl(zaehler.Planetenanzahl.get()));
    // Galaxy g starts at record (g - 1) * galaxie. When the sun or planet count is zero, galaxie
    // is 0 and the list is empty.
    return EinsBis(Gehalten(zaehler.Galaxieanzahl.get(), 0, galaxie, Planetensaetze(daten)));
}

std::vector<std::int32_t> SonnenAuswahl(Zugriffsschicht& daten, const TSpieldaten& zaehler,
                                        std::int32_t spieler, std::int32_t galaxie, bool nurEigene) {
    // The sun is not checked here. Sonnen cuts the list to the count and to the file.
    if (!ImBereich(spieler, zaehler.Spieleranzahl.get()) || !ImBereich(galaxie, zaehler.Galaxieanzahl.get()))
        return {};
    const std::uint64_t saetze = Planetensaetze(daten);
    const std::int32_t sonnen = Sonnen(zaehler, galaxie, saetze);
    if (!nurEigene) return EinsBis(sonnen);
    std::vector<std::int32_t> liste;
    daten.oeffnen(Datei::PLANET1);
    for (std::int32_t s = 1; s <= sonnen; ++s)
        if (SonneBesessen(daten, Planeten(zaehler, galaxie, s, saetze), spieler, galaxie, s, nullptr))
            liste.push_back(s);
    daten.schliessen(Datei::PLANET1);
    return liste;
}

std::vector<std::int32_t> PlanetenAuswahl(Zugriffsschicht& daten, const TSpieldaten& zaehler,
                                          std::int32_t spieler, std::int32_t galaxie, std::int32_t sonne,
                                          bool nurEigene) {
    if (!ImBereich(spieler, zaehler.Spieleranzahl.get()) ||
        !ImBereich(galaxie, zaehler.Galaxieanzahl.get()) || !ImBereich(sonne, zaehler.Sonnenanzahl.get()))
        return {};
    const std::int32_t planeten = Planeten(zaehler, galaxie, sonne, Planetensaetze(daten));
    // Without nurEigene, every planet the file holds gets an item, and PLANET1 is never opened.
    if (!nurEigene) return EinsBis(planeten);
    std::vector<std::int32_t> liste;
    daten.oeffnen(Datei::PLANET1);
    SonneBesessen(daten, planeten, spieler, galaxie, sonne, &liste);
    daten.schliessen(Datei::PLANET1);
    return liste;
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
