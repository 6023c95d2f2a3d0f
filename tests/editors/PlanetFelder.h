#pragma once
// The fields of PLANET1.REC and PLANET2.REC as the planet editor shows them, copied
// from the record format (caption, file, offset, width, sign), and stored records of
// distinct non-zero bytes whose shown fields hold values the editor shows back as
// stored.

#include "Feldzeile.h"
#include "store/Rohstoffnamen.h"
#include "store/TPlanetSatz.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace quasaron::test {

inline constexpr const char* kPlanet1Datei = "PLANET1.REC";
inline constexpr const char* kPlanet2Datei = "PLANET2.REC";

// The two troop-count fields beside the troop-kind lists (first and second kind) have
// an empty label.
inline constexpr const char* kTruppen = "";

namespace planetfelder {
inline Feldzeile Zahl(const char* label, int n, const char* datei, std::size_t offset, int breite, bool vorzeichen) {
    return {label, n, datei, 0, offset, breite, vorzeichen};
}
} // namespace planetfelder

// The text fields: integers, and the short string "Name".
inline std::vector<Feldzeile> PlanetZahlfelder() {
    using planetfelder::Zahl;
    std::vector<Feldzeile> t = {
        Zahl("x-Koordinate", 0, kPlanet1Datei, 0, 1, false),
        Zahl("y-Koordinate", 0, kPlanet1Datei, 4, 1, false),
        Zahl("ABW-Schirm", 0, kPlanet1Datei, 8, 4, true),
        Zahl("Tarnschirm", 0, kPlanet1Datei, 12, 1, false),
        Zahl("KWV-Schirm", 0, kPlanet1Datei, 13, 1, false),
        Zahl("STZ-Schirm", 0, kPlanet1Datei, 14, 1, false),
        Zahl("Volksmenge", 0, kPlanet1Datei, 16, 4, true),
        Zahl(kTruppen, 0, kPlanet1Datei, 20, 4, true),
        Zahl("Ausbildung", 0, kPlanet1Datei, 24, 1, true),
        Zahl(kTruppen, 1, kPlanet1Datei, 28, 4, true),
        Zahl("GT's", 0, kPlanet1Datei, 32, 4, true),
        Zahl("Durchmesser", 0, kPlanet1Datei, 36, 2, false),
        Zahl("Kontinente", 0, kPlanet1Datei, 38, 1, false),
        Zahl("Monde", 0, kPlanet1Datei, 39, 1, false),
        Zahl("Scanner", 0, kPlanet1Datei, 102, 1, false),
        {"Name", 0, kPlanet1Datei, 0, 164, 20, false, Feldtyp::Text},
        Zahl("Kuppelmenge", 0, kPlanet1Datei, 185, 1, false),
        Zahl("Minenring", 0, kPlanet1Datei, 192, 4, true),
        Zahl("Volksmoral", 0, kPlanet1Datei, 196, 1, true),
        Zahl("Industrie", 0, kPlanet1Datei, 200, 4, true),
        Zahl("IT's", 0, kPlanet1Datei, 212, 4, true),
        Zahl("Atmo. (neu) Dauer", 0, kPlanet1Datei, 220, 1, false),
        Zahl("Ortungssystem", 0, kPlanet2Datei, 16, 4, true),
        Zahl("Ziel x-Pos.", 0, kPlanet2Datei, 28, 1, false),
        Zahl("Ziel y-Pos.", 0, kPlanet2Datei, 29, 1, false),
        Zahl("Bunker", 0, kPlanet2Datei, 34, 1, false),
        Zahl("OR", 0, kPlanet2Datei, 36, 4, true),
        Zahl("PA", 0, kPlanet2Datei, 40, 2, true),
    };
    // Page "Werftrohstoffe" (first), raw materials 1 to 25; page "Rohstoffe", 1 to 15.
    for (std::size_t m = 1; m <= 25; ++m)
        t.push_back(Zahl(Rohstoffnamen[m], 0, kPlanet1Datei, 104 + 2 * (m - 1), 2, false));
    for (std::size_t m = 1; m <= 15; ++m)
        t.push_back(Zahl(Rohstoffnamen[m], 1, kPlanet1Datei, 42 + 2 * (m - 1), 2, false));
    return t;
}

// The check boxes: a boolean byte (Kasten) or bit b of a flag byte (Bit).
inline std::vector<Feldzeile> PlanetKaesten() {
    struct K {
        const char* label;
        const char* datei;
        std::size_t offset;
        int bit; // 0: a boolean byte
    };
    const K kaesten[] = {
        {"FK", kPlanet1Datei, 41, 0},
        {"Werft", kPlanet1Datei, 103, 0},
        {"RH", kPlanet1Datei, 187, 0},
        {"OS", kPlanet1Datei, 188, 0},
        {"MB", kPlanet1Datei, 189, 0},
        {"RB", kPlanet1Datei, 190, 0},
        {"Sprungtor aktiv?", kPlanet2Datei, 30, 0},
        {"ÜP", kPlanet2Datei, 0, 1},
        {"CL", kPlanet2Datei, 0, 2},
        {"EF1", kPlanet2Datei, 0, 3},
        {"APZ", kPlanet2Datei, 0, 4},
        {"AK", kPlanet2Datei, 0, 5},
        {"RL", kPlanet2Datei, 0, 7},
        {"ACF", kPlanet2Datei, 1, 1},
        {"AWF", kPlanet2Datei, 1, 3},
        {"WS", kPlanet2Datei, 1, 5},
        {"TIG", kPlanet2Datei, 1, 6},
        {"WFZ", kPlanet2Datei, 1, 7},
        {"POS vorhanden?", kPlanet2Datei, 1, 8},
        {"GEN", kPlanet2Datei, 2, 1},
        {"OdP", kPlanet2Datei, 2, 2},
        {"MCU", kPlanet2Datei, 2, 3},
        {"ARP", kPlanet2Datei, 2, 4},
        {"RPZ", kPlanet2Datei, 2, 5},
        {"Sprungtor vorhanden?", kPlanet2Datei, 2, 6},
        {"OVZ", kPlanet2Datei, 2, 7},
        {"BVK", kPlanet2Datei, 2, 8},
        {"FKV", kPlanet2Datei, 3, 1},
        {"TA", kPlanet2Datei, 3, 2},
        {"TB", kPlanet2Datei, 3, 3},
        {"VX", kPlanet2Datei, 3, 4},
        {"HX", kPlanet2Datei, 3, 5},
    };
    std::vector<Feldzeile> t;
    for (const K& k : kaesten)
        t.push_back({k.label, 0, k.datei, 0, k.offset, 1, false, k.bit ? Feldtyp::Bit : Feldtyp::Kasten, k.bit});
    return t;
}

// The drop-down lists storing a code.
inline std::vector<Feldzeile> PlanetListen() {
    return {
        {"Spieler", 0, kPlanet1Datei, 0, 15, 1, false, Feldtyp::Liste},
        {"Atmosphäre", 0, kPlanet1Datei, 0, 40, 1, false, Feldtyp::Liste},
        {"Kuppelatmo.", 0, kPlanet1Datei, 0, 186, 1, false, Feldtyp::Liste},
        {"Volksproduktion", 0, kPlanet1Datei, 0, 208, 4, true, Feldtyp::Liste},
        {"Atmo. (neu)", 0, kPlanet1Datei, 0, 221, 1, false, Feldtyp::Liste},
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
