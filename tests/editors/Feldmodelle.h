#pragma once
// The data models of the status-value, trade-station, troop-type, artefact and
// galaxy editors, written out as the game's documents give them: per control its
// label (n-th control of that label), the file and record it lands in, its byte
// offset, width and sign, for given keys. Independent of the record headers, so that
// tests compare the program against this table and not against itself.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quasaron::test {

enum class Modellart : std::uint8_t {
    Zahl,     // integer in a text field
    Text,     // short string (length byte + characters) in a text field
    Schalter, // check box: ticked when the byte is not 0, stored as 1 or 0
    Bit,      // check box over bit 1 of a flag word; the other bits kept
    Auswahl,  // drop-down list: code = item position, none selected = 255
};

struct Modellfeld {
    const char* label; // UTF-8
    int n;             // n-th control with this label
    Modellart art;
    std::string datei; // file name in the version directory
    std::int64_t satz; // record number, counting from 0
    std::size_t satzgroesse;
    std::size_t offset; // within the record
    int breite;         // bytes
    bool vorzeichen;
    bool ganzerSatz = false; // the save builds the record from this control alone
};

// SONST.REC, main player p, other player q.
inline std::vector<Modellfeld> StatiwerteModell(int p, int q) {
    const std::size_t u = static_cast<std::size_t>(q);
    return {
        {"bereits geortet", 0, Modellart::Schalter, "SONST.REC", p - 1, 788, 42 + u, 1, false},
        {"vorhanden", 0, Modellart::Schalter, "SONST.REC", p - 1, 788, 242 + u, 1, false},
        {"Freund/Feind", 0, Modellart::Auswahl, "SONST.REC", p - 1, 788, 442 + u, 1, false},
    };
}

// HST.REC, player p, station at player q: the permission byte in record 0, the station
// byte in record p - 1.
inline std::vector<Modellfeld> HSTModell(int p, int q) {
    return {
        {"Spieler erlaubt den Bau von HST", 0, Modellart::Schalter, "HST.REC", 0, 200,
         static_cast<std::size_t>(99 + p), 1, false},
        {"vorhanden", 0, Modellart::Schalter, "HST.REC", p - 1, 200, static_cast<std::size_t>(q - 1), 1,
         false},
    };
}

// TRUPTYP1.REC to TRUPTYP5.REC, player p: record p - 1, a short string of 255 characters.
inline std::vector<Modellfeld> TruppentypenModell(int p) {
    const char* labels[] = {"Soldaten", "Kampfmechs", "Cyborgs", "Terminatoren", "Spionageabwehr"};
    std::vector<Modellfeld> m;
    for (int k = 1; k <= 5; ++k)
        m.push_back({labels[k - 1], 0, Modellart::Text, "TRUPTYP" + std::to_string(k) + ".REC", p - 1, 256, 0,
                     256, false, true});
    return m;
}

// ARTEFAKT.REC, artefact a, player q.
inline std::vector<Modellfeld> ArtefakteModell(int a, int q) {
    const std::size_t u = static_cast<std::size_t>(q);
    const std::string d = "ARTEFAKT.REC";
    return {
        {"Galaxie", 0, Modellart::Zahl, d, a - 1, 672, 0, 4, true},
        {"Sonne", 0, Modellart::Zahl, d, a - 1, 672, 4, 4, true},
        {"Planet", 0, Modellart::Zahl, d, a - 1, 672, 8, 4, true},
        {"Name", 0, Modellart::Text, d, a - 1, 672, 12, 256, false},
        {"erforscht", 0, Modellart::Zahl, d, a - 1, 672, 268 + u, 1, false},
        {"Infotext ausgegeben?", 0, Modellart::Schalter, d, a - 1, 672, 469 + u, 1, false},
    };
}

// The galaxy files, galaxy g, player p, n players.
inline std::vector<Modellfeld> GalaxieModell(int g, int p, int n) {
    return {
        {"Grossraumsektor", 0, Modellart::Zahl, "GGXAN.REC", g - 1, 1, 0, 1, false},
        {"Grossraumsektor", 1, Modellart::Zahl, "GGYAN.REC", g - 1, 1, 0, 1, false},
        {"Größe", 0, Modellart::Zahl, "GGXMAX.REC", g - 1, 1, 0, 1, false},
        {"Größe", 1, Modellart::Zahl, "GGYMAX.REC", g - 1, 1, 0, 1, false},
        {"Kann diese Galaxie geortet werden?", 0, Modellart::Bit, "GALAXY.REC", g - 1, 20, 0, 2, false},
        {"Schutzschirmwert", 0, Modellart::Zahl, "GSCHIRM.REC",
         static_cast<std::int64_t>(g - 1) * n + (p - 1), 4, 0, 4, true},
    };
}

// A file of anzahl records whose every byte is non-zero and differs from its
// neighbours and from the bytes at the same place of the other records and of files
// built with another saat (0 to 7).
inline std::vector<std::uint8_t> MusterDatei(std::size_t satzgroesse, std::size_t anzahl, int saat) {
    std::vector<std::uint8_t> b(satzgroesse * anzahl);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const std::size_t r = i / satzgroesse, o = i % satzgroesse;
        b[i] = static_cast<std::uint8_t>((o * 7 + r * 29 + static_cast<std::size_t>(saat) * 37) % 251 + 1);
    }
    return b;
}

} // namespace quasaron::test
