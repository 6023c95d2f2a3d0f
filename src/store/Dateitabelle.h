#pragma once
// Every record file of a version: its name, its record size and the number of its
// index arguments. The record size is written here only; a record type is tied to its
// file with QUASARON_DATEI, which checks the type's size against this table when it
// compiles.

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace quasaron {

enum class Datei : int {
    GAMEDATA,
    GGXAN,
    GGYAN,
    GGXMAX,
    GGYMAX,
    GSCHIRM,
    GALAXY,
    SONNE,
    PLANET1,
    PLANET2,
    RAUMER,
    RAUMER2,
    RAUMER3,
    RAUMER4,
    SATELLIT,
    KONST,
    KONST2,
    KONTAKTE,
    PUNKTE,
    SONST,
    SONST2,
    HST,
    HEIMATG,
    HEIMATS,
    HEIMATP,
    SPIOWERT,
    GROSFELD,
    TRANS1,
    TRANS2,
    TRANS3,
    TRANS4,
    TRANS5,
    KOMET,
    ARTEFAKT,
    TERROR,
    MUELL, // "MUELL" + m + ".REC": first index argument is the file number m
    Anzahl
};

struct DateiInfo {
    const char* name; // file name; for MUELL the prefix
    std::int32_t satzgroesse;
    int argumente;    // number of index arguments
    bool einByteSlot; // shares the one slot of the one-byte files
};

inline constexpr std::array<DateiInfo, static_cast<std::size_t>(Datei::Anzahl)> kDateitabelle{{
    {"GAMEDATA.REC", 28, 0, false},  {"GGXAN.REC", 1, 1, true},      {"GGYAN.REC", 1, 1, true},
    {"GGXMAX.REC", 1, 1, true},      {"GGYMAX.REC", 1, 1, true},     {"GSCHIRM.REC", 4, 2, false},
    {"GALAXY.REC", 20, 1, false},    {"SONNE.REC", 28, 2, false},    {"PLANET1.REC", 224, 3, false},
    {"PLANET2.REC", 44, 3, false},   {"RAUMER.REC", 452, 2, false},  {"RAUMER2.REC", 84, 2, false},
    {"RAUMER3.REC", 240, 2, false},  {"RAUMER4.REC", 484, 2, false}, {"SATELLIT.REC", 16, 2, false},
    {"KONST.REC", 196, 2, false},    {"KONST2.REC", 514, 2, false},  {"KONTAKTE.REC", 1111, 1, false},
    {"PUNKTE.REC", 4800, 0, false},  {"SONST.REC", 788, 1, false},   {"SONST2.REC", 1072, 1, false},
    {"HST.REC", 200, 1, false},      {"HEIMATG.REC", 1, 1, true},    {"HEIMATS.REC", 1, 1, true},
    {"HEIMATP.REC", 1, 1, true},     {"SPIOWERT.REC", 1, 1, true},   {"GROSFELD.REC", 1, 2, true},
    {"TRANS1.REC", 1, 1, true},      {"TRANS2.REC", 1, 1, true},     {"TRANS3.REC", 1, 1, true},
    {"TRANS4.REC", 1, 1, true},      {"TRANS5.REC", 1, 1, true},     {"KOMET.REC", 28, 1, false},
    {"ARTEFAKT.REC", 672, 1, false}, {"TERROR.REC", 48, 1, false},   {"MUELL", 8, 3, false},
}};

constexpr const DateiInfo& DateiInfoVon(Datei d) {
    return kDateitabelle[static_cast<std::size_t>(d)];
}

// The record type of a file; specialised by QUASARON_DATEI beside the record type.
template <Datei D> struct Dateisatz;

// Ties record type Typ to file D: exact size of D's records, copyable as bytes.
#define QUASARON_DATEI(D, Typ)                                                                               \
    template <> struct Dateisatz<D> { using Satz = Typ; };                                                   \
    static_assert(sizeof(Typ) == static_cast<std::size_t>(DateiInfoVon(D).satzgroesse),                      \
                  #Typ " passt nicht zur Satzgroesse von " #D);                                              \
    static_assert(std::is_trivially_copyable_v<Typ>);                                                        \
    static_assert(alignof(Typ) == 1)

// One-byte record of the one-byte files (flags, numbers, codes).
struct TByteSatz {
    std::uint8_t Wert;
};

QUASARON_DATEI(Datei::GGXAN, TByteSatz);
QUASARON_DATEI(Datei::GGYAN, TByteSatz);
QUASARON_DATEI(Datei::GGXMAX, TByteSatz);
QUASARON_DATEI(Datei::GGYMAX, TByteSatz);
QUASARON_DATEI(Datei::HEIMATG, TByteSatz);
QUASARON_DATEI(Datei::HEIMATS, TByteSatz);
QUASARON_DATEI(Datei::HEIMATP, TByteSatz);
QUASARON_DATEI(Datei::SPIOWERT, TByteSatz);
QUASARON_DATEI(Datei::GROSFELD, TByteSatz);
QUASARON_DATEI(Datei::TRANS1, TByteSatz);
QUASARON_DATEI(Datei::TRANS2, TByteSatz);
QUASARON_DATEI(Datei::TRANS3, TByteSatz);
QUASARON_DATEI(Datei::TRANS4, TByteSatz);
QUASARON_DATEI(Datei::TRANS5, TByteSatz);

} // namespace quasaron
