/*
 * Builds the points editor: one PUNKTE.REC buffer keyed by player, one field for each of the six
 * Real point kinds in one group, then the current player is filled in.
 */
#include "editors/player/TdatPunkteAeForm.h"

#include "records/Spielerbeschreibungen.h"

namespace quasaron::ui {

TdatPunkteAeForm::TdatPunkteAeForm(Formkontext& kontext, QWidget* eltern)
    : Satzeditor(kontext, eltern, QStringLiteral("Punkte")) {
    const PunkteBeschreibung& d = PunkteDatei();
    puffer(d);
    schluessel(d.schluessel()[0]);
    gruppen({{nullptr, ""}});
    // Fields are added in this order: trade, armament, combat, objects, colonies, locating.
    for (const Feld<Real>* f : {&d.handel, &d.ruestung, &d.kampf, &d.objekte, &d.kolonien, &d.ortung})
        feld(*f);
    aufbauEnde();
    knoepfeAufbauen("Spielerdaten", "Speichern", "&Abbruch");
    aktuellenSpielerEintragen();
}

} // namespace quasaron::ui
