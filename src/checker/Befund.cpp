/*
 * Decides which findings are faults and renders each finding as its memo line in Windows-1252.
 * istFehler counts the quoted faulty or unknown lines, the repetition, limit, RFW, UCS and TRS
 * faults and the overflow count as faults; headings, other counts and the closing lines are not
 * faults. MemoZeile picks the text by kind and fills in the fields that kind carries. MemoZeilen
 * maps a list of findings to lines in the same order.
 */
#include "checker/Befund.h"

#include "store/Zahlen.h"

namespace quasaron {

bool Befund::istFehler() const {
    switch (art) {
    case Art::UnbekanntZeile:
    case Art::FehlerZeile:
    case Art::FlotteDoppelt:
    case Art::PlanetDoppelt:
    case Art::FkfDoppelt:
    case Art::AnzahlUeberschritten:
    case Art::RfwKonflikt:
    case Art::UcsZuViel:
    case Art::TrsZuViel:
    case Art::WeitereBefunde:
        return true;
    default:
        return false;
    }
}

// Texts in Windows-1252: \xFC = ü, \xF6 = ö.
std::string MemoZeile(const Befund& b) {
    using A = Befund::Art;
    // Counts are formatted through ZahlText; only the overflow count below uses TausenderText.
    const auto zahl = [](std::int64_t n) { return ZahlText(n); };
    switch (b.art) {
    case A::Leerzeile:
        return {};
    case A::Titel:
        // The literal is split after \xFC because an unsplit hex escape would also take the
        // following hex digit f as part of the escape.
        return "KRV - Quasaron, Befehlspr\xFC"
               "fung ...";
    case A::SyntaxFehlt:
        return "Die Datei SYNTAX.DEF wurde nicht gefunden. Die logischen Pr\xFC"
               "fungen k\xF6nnen nicht korrekt "
               "bearbeitet werden.";
    case A::KleinKopf:
        return "Pr\xFC"
               "fung auf Kleinschreibung";
    case A::KleinAnzahl:
        return "Es wurden " + zahl(b.anzahl) + " Kleinbuchstaben gefunden";
    case A::LeerzeichenKopf:
        return "Pr\xFC"
               "fung auf Leerzeichen (" +
               zahl(b.anzahl) + ")!!";
    case A::LeerzeichenAnzahl:
        return "Es wurden " + zahl(b.anzahl) + " Leerzeichen gefunden";
    case A::MehrfachKopf:
        return "Pr\xFC"
               "fung auf Mehrfachbefehle!!";
    case A::UnbekanntKopf:
        return "Pr\xFC"
               "fung auf unbekannte Befehle!!";
    case A::LogikKopf:
        return "Pr\xFC"
               "fe Syntax auf logische Fehler!!";
    case A::MehrfachZeile:
    case A::UnbekanntZeile:
    case A::FehlerZeile:
        // These kinds quote the turn-file line as it stands.
        return b.zeile;
    case A::WiederholungKopf:
        return "Pr\xFC"
               "fe Syntax auf mehrfachen " +
               b.code + "-Befehl!!";
    case A::FlotteDoppelt:
        return b.code + "-Fehler!! Flotte " + b.schluessel[0] + "!!";
    case A::PlanetDoppelt:
        // With code RQE and keys 1, 2, 3 the line reads "RQE-Fehler !! Planet {1-2-3}!!".
        return b.code + "-Fehler !! Planet {" + b.schluessel[0] + "-" + b.schluessel[1] + "-" +
               b.schluessel[2] + "}!!";
    case A::FkfDoppelt:
        return "FKF-Fehler!! Flotte {" + b.schluessel[0] + "}!!";
    case A::AnzahlUeberschritten:
        // The four leading blanks indent this line under its heading.
        return "    " + b.code + "-Fehler !! Max. " + zahl(b.maximum) +
               " Befehle!! gefundene Befehle: " + zahl(b.anzahl);
    case A::AltesBuendnis:
        return "Altes B\xFCndnissystem";
    case A::RfwKonflikt:
        return "RFW-Fehler!! " + b.zeile + "!! Befehl l\xF6schen!!";
    case A::UcsKopf:
        return "Pr\xFC"
               "fe Syntax auf Menge bei UCS-Befehl!!";
    case A::UcsZuViel:
        return "UCS-Fehler!! " + b.zeile + "!! Pro Runde max. 25000 Credits";
    case A::TrsKopf:
        return "Pr\xFC"
               "fe Syntax auf Menge bei TRS-Befehl!!";
    case A::TrsZuViel:
        return "TRS-Fehler!! " + b.zeile + "!! Menge max. 3000 Einheiten";
    case A::WeitereBefunde: // \x85 = "…"
        // A count of 1 takes the singular "weiterer Befund" and any other count takes the plural;
        // the count is cast to unsigned for TausenderText.
        return "\x85 und " + TausenderText(static_cast<std::uint64_t>(b.anzahl)) +
               (b.anzahl == 1 ? " weiterer Befund" : " weitere Befunde") + " dieser Pr\xFC" + "fung";
    case A::Befehlsanzahl:
        return "Anzahl der Befehle { " + zahl(b.anzahl) + " } !!";
    case A::Ende:
        return "Pr\xFC"
               "fung erfolgreich beendet";
    }
    // Reached only for a value outside the enumerators, since every listed kind returns inside the
    // switch.
    return {};
}

std::vector<std::string> MemoZeilen(const Befunde& befunde) {
    std::vector<std::string> zeilen;
    // Leerzeile becomes an empty string rather than being skipped, so line i always belongs to
    // finding i.
    zeilen.reserve(befunde.size());
    for (const Befund& b : befunde)
        zeilen.push_back(MemoZeile(b));
    return zeilen;
}

} // namespace quasaron
