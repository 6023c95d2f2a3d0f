#pragma once
// One entry of the checker's output. The passes and checks return these; the memo
// lines are rendered from them in one place (MemoZeile).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quasaron {

struct Befund {
    // What a finding carries besides its kind: anzahl for the counts (KleinAnzahl,
    // LeerzeichenKopf with the repetition, LeerzeichenAnzahl, Befehlsanzahl), zeile for
    // the quoted lines, code and schluessel for the repetition findings, code, maximum
    // and anzahl for AnzahlUeberschritten. WiederholungKopf also heads the count limits
    // and the RFW check. WeitereBefunde counts (anzahl) the findings of a check beyond
    // those it shows.
    // clang-format off
    enum class Art {
        Leerzeile, Titel, SyntaxFehlt,
        KleinKopf, KleinAnzahl,
        LeerzeichenKopf, LeerzeichenAnzahl,
        MehrfachKopf, MehrfachZeile,
        UnbekanntKopf, UnbekanntZeile,
        LogikKopf, FehlerZeile,
        WiederholungKopf, FlotteDoppelt, PlanetDoppelt, FkfDoppelt, AnzahlUeberschritten,
        AltesBuendnis,
        RfwKonflikt,
        UcsKopf, UcsZuViel,
        TrsKopf, TrsZuViel,
        WeitereBefunde,
        Befehlsanzahl,
        Ende,
    };
    // clang-format on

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

// Takes the findings one after the other, as a run makes them.
using Befundziel = std::function<void(const Befund&)>;

// The findings f gives to its target, collected.
template <typename F> Befunde Gesammelt(F&& f) {
    Befunde befunde;
    f(Befundziel([&befunde](const Befund& b) { befunde.push_back(b); }));
    return befunde;
}

// The memo line of a finding (Windows-1252 bytes; turn-file text as it stands).
std::string MemoZeile(const Befund& befund);
std::vector<std::string> MemoZeilen(const Befunde& befunde);

} // namespace quasaron
