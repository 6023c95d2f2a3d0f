#pragma once
// One entry of the checker's output. The passes and checks return these; the memo
// lines are rendered from them in one place (MemoZeile).

#include <cstdint>
#include <string>
#include <vector>

namespace quasaron {

struct Befund {
    enum class Art {
        Leerzeile,
        Titel,
        SyntaxFehlt,
        KleinKopf,
        KleinAnzahl,       // anzahl
        LeerzeichenKopf,   // anzahl = repetition
        LeerzeichenAnzahl, // anzahl
        MehrfachKopf,
        MehrfachZeile, // zeile: the line with a repeat marker
        UnbekanntKopf,
        UnbekanntZeile, // zeile
        LogikKopf,
        FehlerZeile,          // zeile: a faulty command line
        WiederholungKopf,     // code (also the count limits and the RFW check)
        FlotteDoppelt,        // code, schluessel[0]
        PlanetDoppelt,        // code, schluessel[0..2]
        FkfDoppelt,           // schluessel[0]
        AnzahlUeberschritten, // code, maximum, anzahl
        AltesBuendnis,
        RfwKonflikt, // zeile
        UcsKopf,
        UcsZuViel, // zeile
        TrsKopf,
        TrsZuViel,     // zeile
        Befehlsanzahl, // anzahl
        Ende,
    };

    Art art = Art::Leerzeile;
    std::string zeile;
    std::string code;
    std::string schluessel[3];
    std::int64_t anzahl = 0;
    std::int64_t maximum = 0;

    // A fault in the orders (as opposed to a heading, a correction or a count).
    bool istFehler() const;
};

using Befunde = std::vector<Befund>;

// The memo line of a finding (Windows-1252 bytes; turn-file text as it stands).
std::string MemoZeile(const Befund& befund);
std::vector<std::string> MemoZeilen(const Befunde& befunde);

} // namespace quasaron
