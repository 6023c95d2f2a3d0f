/*
 * Builds the energy-field editor: one GROSFELD.REC byte under two keys, one field, and no
 * Spielerdaten button.
 */
#include "editors/space/TdatEnergieFelderAeForm.h"

#include "app/Formkontext.h"
#include "records/Raumbeschreibungen.h"

namespace quasaron::ui {

TdatEnergieFelderAeForm::TdatEnergieFelderAeForm(Formkontext& kontext, QWidget* eltern)
    : Satzeditor(kontext, eltern, QStringLiteral("Energiefelder")) {
    const GrosfeldBeschreibung& d = GrosfeldDatei();
    puffer(d, 0, Vorlesen::Nichts);
    schluessel(d.schluessel()[0]);
    // By the header's formula, x = 3 and y = 2 give record (2 - 1) * 100 + (3 - 1) = 102.
    schluessel(d.schluessel()[1]);
    gruppen({{nullptr, ""}});
    feld(d.wert);
    aufbauEnde();
    knoepfeAufbauen(nullptr, "Speichern", "Abbruch");
    speicherMeldung("Energiefelder", "Daten wurden erfolgreich geändert.");
}

} // namespace quasaron::ui
