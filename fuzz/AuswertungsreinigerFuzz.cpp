// The evaluation cleaner on arbitrary file bytes.

#include "evaluations/Auswertungsreiniger.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace quasaron;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse > 8192) return 0;
    const std::string_view inhalt(reinterpret_cast<const char*>(daten), groesse);
    const std::string text = Auswertungsreiniger::reinigen(inhalt);
    // No line is longer than 255; there are no more lines than the file has plus one.
    std::size_t zeilenumbrueche = 0;
    for (char c : inhalt)
        zeilenumbrueche += c == '\n' || c == '\r';
    std::size_t zeilen = 1;
    for (char c : text)
        zeilen += c == '\n';
    if (zeilen > zeilenumbrueche + 2) __builtin_trap();
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        std::size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos) ende = text.size();
        if (ende - anfang > Auswertungsreiniger::kZeileMax) __builtin_trap();
        anfang = ende + 1;
    }
    // One line alone: a kept line never grows and loses its printer sequences.
    std::string zeile(inhalt.substr(0, Auswertungsreiniger::kZeileMax));
    const std::size_t vorher = zeile.size();
    if (Auswertungsreiniger::zeileReinigen(zeile)) {
        if (zeile.size() > vorher) __builtin_trap();
    }
    return 0;
}
