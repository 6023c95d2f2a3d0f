/*
 * Reads the turn file and SYNTAX.DEF, builds a lazy lookup of the player's construction names, and
 * hands all of it with the game data to Pruefungslauf. ZugdateiPruefen is the entry point: it
 * stops with the read error only for an oversized turn file, and passes an unreadable one on as no
 * content. Pruefungslauf gets the rewrite as a callback that goes through ZugdateiErsetzen, so
 * every replacement of the turn file is backed by the journal in the settings directory. The
 * function from Konstruktionssuche keeps its name set behind a shared pointer, so it and all its
 * copies read KONST.REC at most once.
 */
#include "checker/Zugdateipruefung.h"

#include "checker/Zugjournal.h"
#include "store/Datei.h"
#include "store/Konstruktionsnamen.h"
#include "store/Zahlen.h"

#include <memory>
#include <unordered_set>

namespace quasaron {

// Asks for the size first and then reads that many bytes from offset 0 in one call; an unknown
// size gives nothing.
std::optional<std::string> DateiInhalt(const std::string& pfad) {
    if (!DateiExistiert(pfad)) return std::nullopt; // also a directory or a device
    BinaerDatei datei;
    if (!datei.oeffnen(pfad, BinaerDatei::Art::NurLesen)) return std::nullopt;
    const auto groesse = datei.groesse();
    if (!groesse) return std::nullopt;
    std::string inhalt(static_cast<std::size_t>(*groesse), '\0');
    // An empty file is returned as an empty string without any read call.
    if (!inhalt.empty() && !datei.lesen(0, inhalt.data(), inhalt.size())) return std::nullopt;
    return inhalt;
}

// Same steps as DateiInhalt, but the three "nothing" cases are a successful empty optional; only
// the size limit is an error.
Ergebnis<std::optional<std::string>> ZugdateiLesen(const std::string& pfad) {
    if (!DateiExistiert(pfad)) return std::optional<std::string>(); // also a directory or a device
    BinaerDatei datei;
    if (!datei.oeffnen(pfad, BinaerDatei::Art::NurLesen)) return std::optional<std::string>();
    const auto groesse = datei.groesse();
    if (!groesse) return std::optional<std::string>();
    // Example: 5000000 bytes exceed 4194304 (4 << 20), so the message names 4 MB (4194304 >> 20)
    // and nothing is read.
    if (*groesse > kZugdateiHoechstens)
        return EaFehler{pfad,
                        "Die Zugdatei ist zu groß: " + ZahlText(*groesse) +
                            " Bytes. Geprüft werden Zugdateien bis " + ZahlText(kZugdateiHoechstens >> 20) +
                            " MB (" + ZahlText(kZugdateiHoechstens) + " Bytes).",
                        EaFehler::Vorgang::Lesen};
    std::string inhalt(static_cast<std::size_t>(*groesse), '\0');
    if (!inhalt.empty() && !datei.lesen(0, inhalt.data(), inhalt.size())) return std::optional<std::string>();
    return std::optional<std::string>(std::move(inhalt));
}

Ergebnis<void> ZugdateiErsetzen(const std::string& pfad, std::string_view inhalt,
                                const std::string& einstellungsVerzeichnis) {
    // The journal object lives until InhaltErsetzen returns, which is as long as its address is
    // used here.
    const AnOrtSicherung journal = Zugjournal(einstellungsVerzeichnis);
    return InhaltErsetzen(pfad, inhalt, &journal);
}

std::function<bool(std::string_view)> Konstruktionssuche(Zugriffsschicht& daten, std::int32_t spielerNr,
                                                         std::int32_t anzahl) {
    struct Namen {
        bool gelesen = false;
        std::unordered_set<std::string> menge;
    };
    // Captured by shared pointer so the state outlives this call and is shared by copies of the
    // std::function; daten is captured by reference and must outlive the returned function.
    auto namen = std::make_shared<Namen>();
    return [&daten, spielerNr, anzahl, namen](std::string_view name) {
        if (!namen->gelesen) {
            // Set before the read, so KONST.REC is read at most once, even when that read yields
            // no name.
            namen->gelesen = true;
            // With no record read, the empty name of a blank record counts as a name.
            const std::int32_t gelesen =
                KonstruktionsnamenLesen(daten, spielerNr, anzahl, [&](std::int32_t, std::string_view n) {
                    namen->menge.insert(std::string(n));
                    return true;
                });
            if (anzahl > 0 && gelesen == 0) namen->menge.insert(std::string());
        }
        // The set holds std::string, so each lookup copies the view.
        return namen->menge.count(std::string(name)) > 0;
    };
}

Laufergebnis ZugdateiPruefen(const std::string& pfad, const std::string& einstellungsVerzeichnis,
                             Zugriffsschicht& daten, const TVersionSatz& version,
                             const TSpieldaten& spieldaten, const Befundziel& ziel) {
    Laufeingaben e;
    auto zug = ZugdateiLesen(pfad);
    // Only the oversize error ends up here; no pass runs and the file is left alone.
    if (!zug) {
        Laufergebnis r;
        r.fehler = zug.fehler();
        return r;
    }
    e.zugdatei = std::move(zug.wert());
    // Plain concatenation: the settings directory must already end in a path separator. A missing
    // SYNTAX.DEF gives no content.
    e.syntaxDef = DateiInhalt(einstellungsVerzeichnis + kSyntaxDatei);
    e.kontext.spieldaten = spieldaten;
    e.kontext.istKonstruktion = Konstruktionssuche(daten, version.SpielerNr, spieldaten.Konstruktionsanzahl);
    e.zugdateiPfad = pfad;
    return Pruefungslauf(
        e, [&](const std::string& inhalt) { return ZugdateiErsetzen(pfad, inhalt, einstellungsVerzeichnis); },
        ziel);
}

} // namespace quasaron
