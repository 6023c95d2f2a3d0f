#pragma once
// The fields of PLANET1.REC and PLANET2.REC as the planet editor shows them, copied
// from the record format (label, record, offset, width, sign), and stored records of
// distinct non-zero bytes whose shown fields hold values the editor shows back as
// stored.

#include "store/Rohstoffnamen.h"
#include "store/TPlanetSatz.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace quasaron::test {

enum { kPlanet1 = 0, kPlanet2 = 1 };

// A text field holding an integer (or, breite 0, the short string "Name").
struct PlanetZahlfeld {
    std::string label;
    int n; // n-th text field of that label (raw-material names appear on two pages)
    int satz;
    std::size_t offset;
    int breite;
    bool vorzeichen;
};

// A check box: a boolean byte (bit 0) or bit b of a flag byte.
struct PlanetKasten {
    const char* label;
    int satz;
    std::size_t offset;
    int bit;
};

// A drop-down list storing a code.
struct PlanetListe {
    const char* label;
    int satz;
    std::size_t offset;
    int breite;
};

// Label of the two troop-count fields beside the troop-kind lists (first and second kind).
inline constexpr const char* kTruppen = "Anzahl";

inline std::vector<PlanetZahlfeld> PlanetZahlfelder() {
    std::vector<PlanetZahlfeld> t = {
        {"x-Koordinate", 0, kPlanet1, 0, 1, false},
        {"y-Koordinate", 0, kPlanet1, 4, 1, false},
        {"ABW-Schirm", 0, kPlanet1, 8, 4, true},
        {"Tarnschirm", 0, kPlanet1, 12, 1, false},
        {"KWV-Schirm", 0, kPlanet1, 13, 1, false},
        {"STZ-Schirm", 0, kPlanet1, 14, 1, false},
        {"Volksmenge", 0, kPlanet1, 16, 4, true},
        {kTruppen, 0, kPlanet1, 20, 4, true},
        {"Ausbildung", 0, kPlanet1, 24, 1, true},
        {kTruppen, 1, kPlanet1, 28, 4, true},
        {"GT's", 0, kPlanet1, 32, 4, true},
        {"Durchmesser", 0, kPlanet1, 36, 2, false},
        {"Kontinente", 0, kPlanet1, 38, 1, false},
        {"Monde", 0, kPlanet1, 39, 1, false},
        {"Scanner", 0, kPlanet1, 102, 1, false},
        {"Name", 0, kPlanet1, 164, 0, false},
        {"Kuppelmenge", 0, kPlanet1, 185, 1, false},
        {"Minenring", 0, kPlanet1, 192, 4, true},
        {"Volksmoral", 0, kPlanet1, 196, 1, true},
        {"Industrie", 0, kPlanet1, 200, 4, true},
        {"IT's", 0, kPlanet1, 212, 4, true},
        {"Atmo. (neu) Dauer", 0, kPlanet1, 220, 1, false},
        {"Ortungssystem", 0, kPlanet2, 16, 4, true},
        {"Ziel x-Pos.", 0, kPlanet2, 28, 1, false},
        {"Ziel y-Pos.", 0, kPlanet2, 29, 1, false},
        {"Bunker", 0, kPlanet2, 34, 1, false},
        {"OR", 0, kPlanet2, 36, 4, true},
        {"PA", 0, kPlanet2, 40, 2, true},
    };
    // Page "Werftrohstoffe" (first), raw materials 1 to 25; page "Rohstoffe", 1 to 15.
    for (std::size_t m = 1; m <= 25; ++m)
        t.push_back({Rohstoffnamen[m], 0, kPlanet1, 104 + 2 * (m - 1), 2, false});
    for (std::size_t m = 1; m <= 15; ++m)
        t.push_back({Rohstoffnamen[m], 1, kPlanet1, 42 + 2 * (m - 1), 2, false});
    return t;
}

inline std::vector<PlanetKasten> PlanetKaesten() {
    return {
        {"FK", kPlanet1, 41, 0},
        {"Werft", kPlanet1, 103, 0},
        {"RH", kPlanet1, 187, 0},
        {"OS", kPlanet1, 188, 0},
        {"MB", kPlanet1, 189, 0},
        {"RB", kPlanet1, 190, 0},
        {"Sprungtor aktiv?", kPlanet2, 30, 0},
        {"ÜP", kPlanet2, 0, 1},
        {"CL", kPlanet2, 0, 2},
        {"EF1", kPlanet2, 0, 3},
        {"APZ", kPlanet2, 0, 4},
        {"AK", kPlanet2, 0, 5},
        {"RL", kPlanet2, 0, 7},
        {"ACF", kPlanet2, 1, 1},
        {"AWF", kPlanet2, 1, 3},
        {"WS", kPlanet2, 1, 5},
        {"TIG", kPlanet2, 1, 6},
        {"WFZ", kPlanet2, 1, 7},
        {"POS vorhanden?", kPlanet2, 1, 8},
        {"GEN", kPlanet2, 2, 1},
        {"OdP", kPlanet2, 2, 2},
        {"MCU", kPlanet2, 2, 3},
        {"ARP", kPlanet2, 2, 4},
        {"RPZ", kPlanet2, 2, 5},
        {"Sprungtor vorhanden?", kPlanet2, 2, 6},
        {"OVZ", kPlanet2, 2, 7},
        {"BVK", kPlanet2, 2, 8},
        {"FKV", kPlanet2, 3, 1},
        {"TA", kPlanet2, 3, 2},
        {"TB", kPlanet2, 3, 3},
        {"VX", kPlanet2, 3, 4},
        {"HX", kPlanet2, 3, 5},
    };
}

inline std::vector<PlanetListe> PlanetListen() {
    return {
        {"Spieler", kPlanet1, 15, 1},      {"Atmosphäre", kPlanet1, 40, 1},
        {"Kuppelatmo.", kPlanet1, 186, 1}, {"Volksproduktion", kPlanet1, 208, 4},
        {"Atmo. (neu)", kPlanet1, 221, 1},
    };
}

// Bits of the flag bytes that the editor shows (flag byte 0 bit 8 is the second troop
// kind, flag byte 35 bits 2 to 4 the "PA - Status").
inline constexpr std::uint8_t kGezeigteBits[4] = {0xDF, 0xF5, 0xFF, 0x1F};
inline constexpr std::uint8_t kPAStatusBits = 0x0E;

// Every byte non-zero and different from the others of the record (7 is prime to 251).
template <typename S> S PlanetMuster(int saat) {
    S s;
    auto* p = reinterpret_cast<std::uint8_t*>(&s);
    for (std::size_t i = 0; i < sizeof(S); ++i)
        p[i] = static_cast<std::uint8_t>((i * 7 + static_cast<std::size_t>(saat) * 13) % 251 + 1);
    return s;
}

// Stored planet: distinct bytes, with the shown fields set so that the editor shows
// them back as stored: valid codes in the lists, booleans 1 or 0 alternately, at most
// one "PA - Status" bit, a positive second troop count with "Terminatoren", soldiers.
inline TPlanet1Satz Planet1Fixture(int saat, std::uint8_t spieler = 2) {
    TPlanet1Satz s = PlanetMuster<TPlanet1Satz>(saat);
    s.Spieler = spieler;
    s.Atmosphaere = 5;
    s.Kuppelatmo = 9;
    s.AtmoNeu = 12;
    s.Volksproduktion = 19;
    s.Ausbildung = 37;
    s.Truppen2 = 0x12345678 + saat;
    s.Name.setzen("Terra " + std::to_string(saat));
    s.FK = 1;
    s.Werft = 0;
    s.RH = 1;
    s.OS = 0;
    s.MB = 1;
    s.RB = 0;
    return s;
}

inline TPlanet2Satz Planet2Fixture(int saat) {
    TPlanet2Satz s = PlanetMuster<TPlanet2Satz>(saat + 100);
    s.Flags0 = static_cast<std::uint8_t>(s.Flags0 | 0x80); // "Terminatoren"
    s.PAStatus = 0xF5;                                     // bits 1, 3, 5 to 8: "ABW - Kampf"
    s.SprungtorAktiv = 1;
    return s;
}

} // namespace quasaron::test
