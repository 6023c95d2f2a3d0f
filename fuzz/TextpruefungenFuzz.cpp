// The text passes of a check run on arbitrary lines: upper-casing, the space pass
// until it finds nothing, repeat markers under small limits, unknown commands.
//
// Input: one byte that splits the rest into SYNTAX.DEF bytes and the turn file.

#include "checker/Befehlszeile.h"
#include "checker/Syntaxtabelle.h"
#include "checker/Textpruefungen.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace quasaron;

namespace {

std::size_t Laenge(const std::vector<std::string>& zeilen) {
    std::size_t n = 0;
    for (const auto& z : zeilen)
        n += z.size();
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse == 0 || groesse > 4096) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(daten + 1), groesse - 1);
    const std::size_t teilung = std::size_t{daten[0]} * 4 % (rest.size() + 1);
    const Syntaxtabelle tabelle(rest.substr(0, teilung));
    std::vector<std::string> zeilen = ZeilenTeilen(rest.substr(teilung));
    const std::size_t anzahl = zeilen.size();

    const std::size_t vorher = Laenge(zeilen);
    Grossschreibung(zeilen);
    if (Laenge(zeilen) != vorher || zeilen.size() != anzahl) __builtin_trap();

    // Each repetition deletes at least one space or ends the pass.
    for (int wiederholung = 0;; ++wiederholung) {
        const std::size_t laenge = Laenge(zeilen);
        const std::int64_t geloescht = LeerzeichenEntfernen(zeilen);
        if (Laenge(zeilen) + static_cast<std::size_t>(geloescht) != laenge) __builtin_trap();
        if (geloescht == 0) break;
        if (wiederholung > 300) __builtin_trap();
    }
    for (const auto& z : zeilen)
        if (z.find("  ") != std::string::npos || (!z.empty() && z.back() == ' ')) __builtin_trap();

    const Groessengrenze grenze{400, std::size_t{1} << 16};
    const Mehrfachergebnis m = Mehrfachbefehle(zeilen, grenze);
    if (!m.zuGross && (m.zeilen.size() > std::max(grenze.zeilen, zeilen.size()))) __builtin_trap();
    if (m.markiert.size() > zeilen.size()) __builtin_trap();

    const auto unbekannt = UnbekannteBefehle(m.zuGross ? zeilen : m.zeilen, tabelle);
    for (std::string_view z : unbekannt)
        if (tabelle.bekannt(z)) __builtin_trap();
    return 0;
}
