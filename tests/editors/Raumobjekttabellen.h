#pragma once
// The data models of the other-objects, terror-cell, space-mine, sun and jump-gate
// editors, written out as literal tables (not taken from the record types), and
// fixtures of distinct non-zero bytes for them.

#include "store/TKometSatz.h"
#include "store/TSonnenSatz.h"
#include "store/TTerrorSatz.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace quasaron::test {

// A number in a text field: caption (n-th control of that caption), record, place, width, sign.
struct Zahlzeile {
    const char* label;
    int n;
    int satz;
    std::size_t offset;
    int breite;
    bool vorzeichen;
};

// A code in a drop-down list: item position + erster is the stored code.
struct Listenzeile {
    const char* label;
    int satz;
    std::size_t offset;
    int breite;
    bool vorzeichen;
    int erster;
};

// One bit of a flag byte (breite 1) or word (breite 2) in a check box; bit counts from 1.
struct Bitzeile {
    const char* label;
    int satz;
    std::size_t offset;
    int breite;
    int bit;
};

// KOMET.REC, "Sonstige Objekte ändern".
inline constexpr std::array<Zahlzeile, 10> kObjektZahlen{{
    {"x-Koordinate", 0, 0, 0, 1, false},
    {"y-Koordinate", 0, 0, 1, 1, false},
    {"Galaxie", 0, 0, 2, 1, false},
    {"Rohstoffmenge", 0, 0, 4, 2, false},
    {"Zielsonne", 0, 0, 8, 4, true},
    {"Lebenszeit", 0, 0, 12, 4, true},
    {"Zielgalaxie", 0, 0, 16, 4, true},
    {"Zielplanet", 0, 0, 20, 4, true},
    {"GRX", 0, 0, 24, 1, false},
    {"GRX", 1, 0, 25, 1, false},
}};
inline constexpr std::array<Listenzeile, 2> kObjektListen{{
    {"Objektart", 0, 6, 1, false, 0},
    {"Rohstoffart", 0, 3, 1, false, 0},
}};

// TERROR.REC, "Terrorzellen".
inline constexpr std::array<Zahlzeile, 10> kTerrorZahlen{{
    {"Galaxie", 0, 0, 0, 4, true},
    {"Sonne", 0, 0, 4, 4, true},
    {"Planet", 0, 0, 8, 4, true},
    {"Ausbildung", 0, 0, 16, 4, true},
    {"Aktionsbereitschaft", 0, 0, 20, 4, true},
    {"ausgeführte Aktionen", 0, 0, 24, 4, true},
    {"Gold", 0, 0, 28, 4, true},
    {"Waffen", 0, 0, 32, 4, true},
    {"Computer", 0, 0, 36, 4, true},
    {"Mitglieder", 0, 0, 40, 4, true},
}};
inline constexpr std::array<Listenzeile, 1> kTerrorListen{{
    {"Spieler", 0, 12, 4, true, 0},
}};
inline constexpr std::array<Bitzeile, 3> kTerrorBits{{
    {"In dieser Runde aufgestellt?", 0, 44, 1, 1},
    {"Hat in dieser Runde schon eine Aktion ausgeführt!", 0, 44, 1, 2},
    {"Hat in dieser Runde schon Rohstoffe erhalten!", 0, 44, 1, 3},
}};

// SONNE.REC, "Sonnendaten".
inline constexpr std::array<Zahlzeile, 4> kSonnenZahlen{{
    {"x-Koordinate", 0, 0, 0, 1, false},
    {"y-Koordinate", 0, 0, 1, 1, false},
    {"Größenstufe", 0, 0, 2, 1, false},
    {"STZ-Schirm", 0, 0, 6, 2, true},
}};
inline constexpr std::array<Listenzeile, 2> kSonnenListen{{
    {"Farbe", 0, 3, 1, false, 0},
    {"Art", 0, 4, 1, false, 1},
}};

// SONNE.REC, "erweiterte Sprungtore".
inline constexpr std::array<Zahlzeile, 1> kSprungtorZahlen{{
    {"Zielgalaxie", 0, 0, 8, 4, true},
}};
inline constexpr std::array<Listenzeile, 1> kSprungtorListen{{
    {"Spieler", 0, 12, 4, true, 1},
}};
inline constexpr std::array<Bitzeile, 1> kSprungtorBits{{
    {"frei verwendbar", 0, 16, 2, 1},
}};

// "WR_MINE" + g + ".REC" entry: x, y, amount, player.
inline constexpr std::array<Zahlzeile, 4> kMinenEintrag{{
    {"x-Koordinate", 0, 0, 0, 4, true},
    {"y-Koordinate", 0, 0, 4, 4, true},
    {"Menge", 0, 0, 8, 4, true},
    {"Spieler", 0, 0, 12, 4, true},
}};

// Integer of the row's width and sign at its offset of a record image.
inline std::int64_t ZeilenWert(const std::uint8_t* satz, std::size_t offset, int breite, bool vorzeichen) {
    std::uint64_t r = 0;
    for (int i = 0; i < breite; ++i)
        r |= static_cast<std::uint64_t>(satz[offset + static_cast<std::size_t>(i)]) << (8 * i);
    if (vorzeichen && breite < 8 && (r >> (8 * breite - 1)) & 1u) r |= ~std::uint64_t{0} << (8 * breite);
    return static_cast<std::int64_t>(r);
}

// Puts a value into a record image at the row's place, low-order bytes first.
inline void ZeilenWertSetzen(std::uint8_t* satz, std::size_t offset, int breite, std::int64_t wert) {
    for (int i = 0; i < breite; ++i)
        satz[offset + static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(static_cast<std::uint64_t>(wert) >> (8 * i));
}

// Record image whose every byte is non-zero and differs from every other byte of it.
template <typename S> S Verschieden(int saat) {
    static_assert(sizeof(S) <= 250);
    S s;
    auto* p = reinterpret_cast<std::uint8_t*>(&s);
    for (std::size_t i = 0; i < sizeof(S); ++i)
        p[i] = static_cast<std::uint8_t>((i * 7 + static_cast<std::size_t>(saat) * 31) % 251 + 1);
    return s;
}

// Other object: distinct bytes, a kind and a code that the lists can show.
inline TKometSatz ObjektFixture(int saat, std::uint8_t art, std::uint8_t rohstoffart) {
    TKometSatz s = Verschieden<TKometSatz>(saat);
    s.Objektart = art;
    s.Rohstoffart = rohstoffart;
    return s;
}

// Terror cell: distinct bytes, an owner code in the list of spieler players.
inline TTerrorSatz TerrorFixture(int saat, std::int32_t besitzer) {
    TTerrorSatz s = Verschieden<TTerrorSatz>(saat);
    s.Spieler = besitzer;
    return s;
}

// Sun: distinct bytes, a colour, a kind and an owner that the lists can show.
inline TSonnenSatz SonnenFixture(int saat, std::uint8_t farbe, std::uint8_t art, std::int32_t besitzer) {
    TSonnenSatz s = Verschieden<TSonnenSatz>(saat);
    s.Farbe = farbe;
    s.Art = art;
    s.Besitzer = besitzer;
    return s;
}

} // namespace quasaron::test
