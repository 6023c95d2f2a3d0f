#pragma once
// The data models of the status-value, trade-station, troop-type, artefact and
// galaxy editors, written out as the game's documents give them, for given keys:
// per control its caption, the file and record it lands in, its offset, width and
// sign. Independent of the record types and descriptions, so that tests compare the
// program against this table and not against itself.

#include "Feldzeile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quasaron::test {

// A row of a model: caption (n-th of that caption), kind, file, record number, record
// size, offset, width (bytes; characters of a text) and sign.
inline Feldzeile Modellzeile(const char* label, int n, Feldtyp typ, std::string datei, std::int64_t satz,
                             std::size_t satzgroesse, std::size_t offset, int breite, bool vorzeichen) {
    Feldzeile z{label, n, std::move(datei), static_cast<std::size_t>(satz), offset, breite, vorzeichen, typ};
    z.satzgroesse = satzgroesse;
    if (typ == Feldtyp::Bit) z.bit = 1;
    return z;
}

// SONST.REC, main player p, other player q.
inline std::vector<Feldzeile> StatiwerteModell(int p, int q) {
    const std::size_t u = static_cast<std::size_t>(q);
    return {
        Modellzeile("bereits geortet", 0, Feldtyp::Kasten, "SONST.REC", p - 1, 788, 42 + u, 1, false),
        Modellzeile("vorhanden", 0, Feldtyp::Kasten, "SONST.REC", p - 1, 788, 242 + u, 1, false),
        Modellzeile("Freund/Feind", 0, Feldtyp::Liste, "SONST.REC", p - 1, 788, 442 + u, 1, false),
    };
}

// HST.REC, player p, station at player q: the permission byte in record 0, the station
// byte in record p - 1.
inline std::vector<Feldzeile> HSTModell(int p, int q) {
    return {
        Modellzeile("Spieler erlaubt den Bau von HST", 0, Feldtyp::Kasten, "HST.REC", 0, 200,
                    static_cast<std::size_t>(99 + p), 1, false),
        Modellzeile("vorhanden", 0, Feldtyp::Kasten, "HST.REC", p - 1, 200, static_cast<std::size_t>(q - 1), 1,
                    false),
    };
}

// TRUPTYP1.REC to TRUPTYP5.REC, player p: record p - 1, a short string of 255 characters
// written without reading the record first.
inline std::vector<Feldzeile> TruppentypenModell(int p) {
    const char* labels[] = {"Soldaten", "Kampfmechs", "Cyborgs", "Terminatoren", "Spionageabwehr"};
    std::vector<Feldzeile> m;
    for (int k = 1; k <= 5; ++k) {
        m.push_back(Modellzeile(labels[k - 1], 0, Feldtyp::Text, "TRUPTYP" + std::to_string(k) + ".REC", p - 1,
                                256, 0, 255, false));
        m.back().ganzerSatz = true;
    }
    return m;
}

// ARTEFAKT.REC, artefact a, player q.
inline std::vector<Feldzeile> ArtefakteModell(int a, int q) {
    const std::size_t u = static_cast<std::size_t>(q);
    const std::string d = "ARTEFAKT.REC";
    return {
        Modellzeile("Galaxie", 0, Feldtyp::Zahl, d, a - 1, 672, 0, 4, true),
        Modellzeile("Sonne", 0, Feldtyp::Zahl, d, a - 1, 672, 4, 4, true),
        Modellzeile("Planet", 0, Feldtyp::Zahl, d, a - 1, 672, 8, 4, true),
        Modellzeile("Name", 0, Feldtyp::Text, d, a - 1, 672, 12, 255, false),
        Modellzeile("erforscht", 0, Feldtyp::Zahl, d, a - 1, 672, 268 + u, 1, false),
        Modellzeile("Infotext ausgegeben?", 0, Feldtyp::Kasten, d, a - 1, 672, 469 + u, 1, false),
    };
}

// The galaxy files, galaxy g, player p, n players.
inline std::vector<Feldzeile> GalaxieModell(int g, int p, int n) {
    return {
        Modellzeile("Grossraumsektor", 0, Feldtyp::Zahl, "GGXAN.REC", g - 1, 1, 0, 1, false),
        // The second value of a row is labelled by the separator.
        Modellzeile("-", 0, Feldtyp::Zahl, "GGYAN.REC", g - 1, 1, 0, 1, false),
        Modellzeile("Größe", 0, Feldtyp::Zahl, "GGXMAX.REC", g - 1, 1, 0, 1, false),
        Modellzeile("-", 1, Feldtyp::Zahl, "GGYMAX.REC", g - 1, 1, 0, 1, false),
        Modellzeile("Kann diese Galaxie geortet werden?", 0, Feldtyp::Bit, "GALAXY.REC", g - 1, 20, 0, 2, false),
        Modellzeile("Schutzschirmwert", 0, Feldtyp::Zahl, "GSCHIRM.REC", static_cast<std::int64_t>(g - 1) * n + (p - 1),
                    4, 0, 4, true),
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
