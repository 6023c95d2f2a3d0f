// Field extraction and number reading of one turn-file line: ParameterFeld against
// Parameterfelder, the lenient number readers, and the check of every parameter kind.
//
// Input: one byte of game-data counts, then the line.

#include "checker/Befehlszeile.h"
#include "checker/Parameterart.h"
#include "store/Zahlen.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace quasaron;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse == 0 || groesse > 600) return 0;
    const int zaehler = static_cast<int>(daten[0] % 20) - 2; // -2 to 17
    const std::string zeile(reinterpret_cast<const char*>(daten + 1), groesse - 1);

    Pruefkontext kontext;
    TSpieldaten& s = kontext.spieldaten;
    s.Spieleranzahl = s.Galaxieanzahl = s.Sonnenanzahl = s.Planetenanzahl = zaehler;
    s.Flottenanzahl = s.Satellitenanzahl = s.Konstruktionsanzahl = zaehler;
    kontext.istKonstruktion = [](std::string_view name) { return name == "A"; };

    const Parameterfelder felder(zeile);
    // Fields behind the last comma of the first 250 characters are empty.
    for (int k = 1; k <= felder.anzahl() + 2; ++k) {
        const std::string_view feld = ParameterFeld(zeile, k);
        if (feld != felder.feld(k)) __builtin_trap();
        if (feld.find(',') != std::string_view::npos) __builtin_trap();

        const Zahlwert z = NumerischerWert(feld);
        const Zahl lenient = ZahlLesen(feld);
        (void)FeldZahl(feld);
        (void)FeldZahl(feld, Hexpraefix::DollarOder0x);
        (void)FeldReal(feld);
        (void)lenient;
        // A valid number reads back from its own decimal text.
        if (z.gueltig && NumerischerWert(ZahlText(z.wert)).wert != z.wert) __builtin_trap();

        const int art = k % (static_cast<int>(Parameterart::Konstruktion) + 1);
        int wert = 0;
        (void)FeldFehlerhaft(feld, static_cast<Parameterart>(art), kontext, wert);
        (void)PruefeParameter(k, zeile, static_cast<Parameterart>(art), kontext, wert);
    }
    const std::string_view trimmed = Getrimmt(zeile);
    if (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.back() == ' ')) __builtin_trap();
    return 0;
}
