#pragma once
// Shared fixtures of the checker tests: game data, construction names and a run over
// turn-file lines that returns the memo lines.

#include "checker/Pruefungslauf.h"
#include "support/Versionsdateien.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quasaron::test {

// 8 players, 10 galaxies, suns and planets, 4 fleets, 2 satellites, 3 constructions.
inline TSpieldaten Spielwerte() { return Spieldaten(8, 10, 10, 10, 4, 2, 3); }

inline Pruefkontext Kontext(std::set<std::string> namen = {"JAEGER", "Kreuz"}) {
    Pruefkontext k;
    k.spieldaten = Spielwerte();
    k.istKonstruktion = [namen](std::string_view n) { return namen.count(std::string(n)) > 0; };
    return k;
}

// SYNTAX.DEF bytes with one 81-byte record per entry.
inline std::string SyntaxDef(const std::vector<std::string>& eintraege) {
    std::string bytes;
    for (const std::string& e : eintraege) {
        std::string satz(81, '\0');
        satz[0] = static_cast<char>(e.size());
        satz.replace(1, e.size(), e);
        bytes += satz;
    }
    return bytes;
}

inline std::string Datei(const std::vector<std::string>& zeilen) {
    std::string inhalt;
    for (const std::string& z : zeilen)
        inhalt += z + "\r\n";
    return inhalt;
}

inline Laufergebnis Lauf(std::optional<std::string> zugdatei,
                         std::optional<std::string> syntax = SyntaxDef({}),
                         Pruefkontext kontext = Kontext()) {
    Laufeingaben e;
    e.zugdatei = std::move(zugdatei);
    e.syntaxDef = std::move(syntax);
    e.kontext = std::move(kontext);
    e.zugdateiPfad = "ZUG.TXT";
    return Pruefungslauf(e);
}

} // namespace quasaron::test
