/*
 * Builds the counter-espionage status editor: one SPIOWERT.REC buffer set up with
 * Vorlesen::Nichts, one field for the player's byte, then the current player is filled in.
 */
#include "editors/player/TdatSpioStatusAeForm.h"

#include "records/Spielerbeschreibungen.h"

namespace quasaron::ui {

TdatSpioStatusAeForm::TdatSpioStatusAeForm(Formkontext& kontext, QWidget* eltern)
    : Satzeditor(kontext, eltern, QStringLiteral("Status der Spionageabwehr")) {
    const SpiowertBeschreibung& d = SpiowertDatei();
    puffer(d, 0, Vorlesen::Nichts);
    schluessel(d.schluessel()[0]);
    gruppen({{nullptr, ""}});
    feld(d.wert);
    aufbauEnde();
    // Out of range the check box keeps the previous player's state.
    ausserBereichBehalten(true);
    knoepfeAufbauen("Spielerdaten", "Speichern", "&Abbruch");
    // Same success text as the other editors, under this editor's own title.
    speicherMeldung("Spionageabwehrstatus ändern...", "Daten wurden erfolgreich geändert.");
    aktuellenSpielerEintragen();
}

} // namespace quasaron::ui
