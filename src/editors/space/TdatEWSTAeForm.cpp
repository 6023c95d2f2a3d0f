/*
 * Builds the jump-gate editor on SONNE.REC under its two keys. Fields are target galaxy, an owner
 * list filled with player names, and the free flag. The Spielerdaten button takes its player from
 * the owner list.
 */
#include "editors/space/TdatEWSTAeForm.h"

#include "app/Formkontext.h"
#include "records/Raumbeschreibungen.h"

#include <QComboBox>

namespace quasaron::ui {

TdatEWSTAeForm::TdatEWSTAeForm(Formkontext& kontext, QWidget* eltern)
    : Satzeditor(kontext, eltern, QStringLiteral("erweiterte Sprungtore")) {
    const SonneBeschreibung& d = SonneDatei();
    puffer(d);
    schluessel(d.schluessel()[0]);
    schluessel(d.schluessel()[1]);
    gruppen({{nullptr, ""}});
    feld(d.zielgalaxie);
    // Item k is player k + 1; no selection stores 0 (no owner).
    QComboBox* spieler = feld(d.besitzer);
    feld(d.frei);
    aufbauEnde();
    listeFuellen(spieler, spielerliste(Namensersatz::LeerFragezeichen));
    knoepfeAufbauen("Spielerdaten", "Speichern", "Abbruch");
    // With nothing selected, currentIndex is -1, which yields player 0; item 2 yields player 3.
    spielerdatenAus([spieler] { return spieler->currentIndex() + 1; });
    speicherMeldung("EWST Daten", "Daten wurden erfolgreich geändert.");
}

} // namespace quasaron::ui
