/*
 * Edits one junk record through one buffer and every key of its description. A single untitled
 * group holds the amount and the raw material kind, and the buttons offer no "Spielerdaten".
 */
#include "editors/space/TdatWeltRaumSchrottAeForm.h"

#include "app/Formkontext.h"
#include "records/Raumbeschreibungen.h"

namespace quasaron::ui {

TdatWeltRaumSchrottAeForm::TdatWeltRaumSchrottAeForm(Formkontext& kontext, QWidget* eltern)
    : Satzeditor(kontext, eltern, QStringLiteral("Weltraumschrott ändern")) {
    const MuellBeschreibung& d = MuellDatei();
    puffer(d);
    for (const Schluessel& s : d.schluessel())
        schluessel(s);
    gruppen({{nullptr, ""}});
    feld(d.menge);
    feld(d.rohstoffart);
    aufbauEnde();
    knoepfeAufbauen(nullptr, "Speichern", "Abbruch");
    speicherMeldung("Weltraumschrott ändern...", "Daten wurden erfolgreich geändert.");
}

} // namespace quasaron::ui
