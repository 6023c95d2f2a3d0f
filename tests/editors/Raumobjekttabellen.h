#pragma once
// The data models of the other-objects, terror-cell, space-mine, sun and jump-gate
// editors, written out as literal tables (not taken from the record types), and
// fixtures of distinct non-zero bytes for them.

#include "Feldzeile.h"
#include "store/TKometSatz.h"
#include "store/TSonnenSatz.h"
#include "store/TTerrorSatz.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace quasaron::test {

namespace raumzeile {
// A number in a text field: caption (n-th control of that caption), place, width, sign.
inline Feldzeile Zahl(const char* label, int n, std::size_t offset, int breite, bool vorzeichen) {
    return {label, n, {}, 0, offset, breite, vorzeichen};
}
// A code in a drop-down list: item position + erster is the stored code.
inline Feldzeile Liste(const char* label, std::size_t offset, int breite, bool vorzeichen, int erster) {
    return {label, 0, {}, 0, offset, breite, vorzeichen, Feldtyp::Liste, 0, erster};
}
// One bit of a flag byte (breite 1) or word (breite 2) in a check box; bit counts from 1.
inline Feldzeile Bit(const char* label, std::size_t offset, int breite, int bit) {
    return {label, 0, {}, 0, offset, breite, false, Feldtyp::Bit, bit};
}
} // namespace raumzeile

// KOMET.REC, "Sonstige Objekte ändern".
inline const std::vector<Feldzeile> kObjektZahlen{
    raumzeile::Zahl("x-Koordinate", 0, 0, 1, false),
    raumzeile::Zahl("y-Koordinate", 0, 1, 1, false),
    raumzeile::Zahl("Galaxie", 0, 2, 1, false),
    raumzeile::Zahl("Rohstoffmenge", 0, 4, 2, false),
    raumzeile::Zahl("Zielsonne", 0, 8, 4, true),
    raumzeile::Zahl("Lebenszeit", 0, 12, 4, true),
    raumzeile::Zahl("Zielgalaxie", 0, 16, 4, true),
    raumzeile::Zahl("Zielplanet", 0, 20, 4, true),
    raumzeile::Zahl("GRX", 0, 24, 1, false),
    raumzeile::Zahl("GRX", 1, 25, 1, false),
};
inline const std::vector<Feldzeile> kObjektListen{
    raumzeile::Liste("Objektart", 6, 1, false, 0),
    raumzeile::Liste("Rohstoffart", 3, 1, false, 0),
};

// TERROR.REC, "Terrorzellen".
inline const std::vector<Feldzeile> kTerrorZahlen{
    raumzeile::Zahl("Galaxie", 0, 0, 4, true),
    raumzeile::Zahl("Sonne", 0, 4, 4, true),
    raumzeile::Zahl("Planet", 0, 8, 4, true),
    raumzeile::Zahl("Ausbildung", 0, 16, 4, true),
    raumzeile::Zahl("Aktionsbereitschaft", 0, 20, 4, true),
    raumzeile::Zahl("ausgeführte Aktionen", 0, 24, 4, true),
    raumzeile::Zahl("Gold", 0, 28, 4, true),
    raumzeile::Zahl("Waffen", 0, 32, 4, true),
    raumzeile::Zahl("Computer", 0, 36, 4, true),
    raumzeile::Zahl("Mitglieder", 0, 40, 4, true),
};
inline const std::vector<Feldzeile> kTerrorListen{
    raumzeile::Liste("Spieler", 12, 4, true, 0),
};
inline const std::vector<Feldzeile> kTerrorBits{
    raumzeile::Bit("In dieser Runde aufgestellt?", 44, 1, 1),
    raumzeile::Bit("Hat in dieser Runde schon eine Aktion ausgeführt!", 44, 1, 2),
    raumzeile::Bit("Hat in dieser Runde schon Rohstoffe erhalten!", 44, 1, 3),
};

// SONNE.REC, "Sonnendaten".
inline const std::vector<Feldzeile> kSonnenZahlen{
    raumzeile::Zahl("x-Koordinate", 0, 0, 1, false),
    raumzeile::Zahl("y-Koordinate", 0, 1, 1, false),
    raumzeile::Zahl("Größenstufe", 0, 2, 1, false),
    raumzeile::Zahl("STZ-Schirm", 0, 6, 2, true),
};
inline const std::vector<Feldzeile> kSonnenListen{
    raumzeile::Liste("Farbe", 3, 1, false, 0),
    raumzeile::Liste("Art", 4, 1, false, 1),
};

// SONNE.REC, "erweiterte Sprungtore".
inline const std::vector<Feldzeile> kSprungtorZahlen{
    raumzeile::Zahl("Zielgalaxie", 0, 8, 4, true),
};
inline const std::vector<Feldzeile> kSprungtorListen{
    raumzeile::Liste("Spieler", 12, 4, true, 1),
};
inline const std::vector<Feldzeile> kSprungtorBits{
    raumzeile::Bit("frei verwendbar", 16, 2, 1),
};

// "WR_MINE" + g + ".REC" entry: x, y, amount, player.
inline const std::vector<Feldzeile> kMinenEintrag{
    raumzeile::Zahl("x-Koordinate", 0, 0, 4, true),
    raumzeile::Zahl("y-Koordinate", 0, 4, 4, true),
    raumzeile::Zahl("Menge", 0, 8, 4, true),
    raumzeile::Zahl("Spieler", 0, 12, 4, true),
};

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
