// Arbitrary bytes as turn file and SYNTAX.DEF through the whole check run, with small
// game data, a few construction names and write-backs that may fail.
//
// Input: 10 header bytes (seven counts, flags, length of the SYNTAX.DEF part in two
// bytes little-endian), then SYNTAX.DEF, then the turn file. Shorter inputs are a turn
// file alone.

#include "checker/Befehlszeile.h"
#include "checker/Pruefungslauf.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace quasaron;

constexpr std::size_t kKopf = 10;
constexpr std::size_t kGroessteEingabe = 1200;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    // Larger inputs add time, not paths: the passes work line by line.
    if (groesse > kGroessteEingabe) return 0;
    const std::string_view alles(reinterpret_cast<const char*>(daten), groesse);
    Laufeingaben e;
    // Repeat markers may multiply a line only a little: the limit's paths are the same.
    e.grenze = Groessengrenze{200, std::size_t{1} << 14};
    e.zugdateiPfad = "ZUG.TXT";
    std::uint8_t schalter = 0;
    TSpieldaten& s = e.kontext.spieldaten;
    s.Spieleranzahl = s.Galaxieanzahl = s.Sonnenanzahl = s.Planetenanzahl = 10;
    s.Flottenanzahl = s.Satellitenanzahl = s.Konstruktionsanzahl = 10;

    if (groesse < kKopf) {
        e.zugdatei = std::string(alles);
        e.syntaxDef = std::string();
    } else {
        // Counts from -2 to 17.
        const auto zahl = [&](int i) { return static_cast<int>(daten[i] % 20) - 2; };
        s.Spieleranzahl = zahl(0);
        s.Galaxieanzahl = zahl(1);
        s.Sonnenanzahl = zahl(2);
        s.Planetenanzahl = zahl(3);
        s.Flottenanzahl = zahl(4);
        s.Satellitenanzahl = zahl(5);
        s.Konstruktionsanzahl = zahl(6);
        schalter = daten[7];
        const std::size_t rest = groesse - kKopf;
        const std::size_t syntaxLaenge = rest == 0 ? 0 : (daten[8] | (daten[9] << 8)) % (rest + 1);
        const std::string_view syntax = alles.substr(kKopf, syntaxLaenge);
        const std::string_view zug = alles.substr(kKopf + syntaxLaenge);
        if (!(schalter & 1)) e.zugdatei = std::string(zug);
        if (!(schalter & 2)) e.syntaxDef = std::string(syntax);
    }
    e.kontext.istKonstruktion = [](std::string_view name) {
        return name.empty() || name == "JAEGR" || name == "A" || name == "\x9A";
    };

    // Bit 2: the write-back fails. There is one, when every pass has run.
    const bool scheitert = (schalter >> 2) & 1;
    int aufrufe = 0;
    const Laufergebnis r = Pruefungslauf(e, [&](const std::string& inhalt) -> Ergebnis<void> {
        if (++aufrufe > 1) __builtin_trap();
        if (scheitert) return EaFehler{"ZUG.TXT", "Fehler"};
        // What is written reads back as the same lines.
        if (ZeilenVerbinden(ZeilenTeilen(inhalt)) != inhalt) __builtin_trap();
        return {};
    });
    // Every run ends with its closing line, unless a write-back stopped it.
    const std::vector<std::string> memo = MemoZeilen(r.befunde);
    if (!r.fehler && (memo.empty() || r.befunde.back().art != Befund::Art::Ende)) __builtin_trap();
    return 0;
}
