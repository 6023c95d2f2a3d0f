/*
 * Edits one SONNE record with one buffer and its first two keys. A single untitled group holds
 * four integer fields, colour and kind, and the buttons offer no "Spielerdaten".
 */
#include "editors/space/TdatSonnenDatenAeForm.h"

#include "app/Formkontext.h"
#include "records/Raumbeschreibungen.h"

namespace quasaron::ui {

TdatSonnenDatenAeForm::TdatSonnenDatenAeForm(Formkontext& kontext, QWidget* eltern)
    : Satzeditor(kontext, eltern, QStringLiteral("Sonnendaten")) {
    const SonneBeschreibung& d = SonneDatei();
    puffer(d);
    schluessel(d.schluessel()[0]);
    schluessel(d.schluessel()[1]);
    gruppen({{nullptr, ""}});
    for (const Feld<Ganzzahl>* f : {&d.x, &d.y, &d.groessenstufe, &d.stzSchirm})
        feld(*f);
    feld(d.farbe);
    feld(d.art);
    aufbauEnde();
    knoepfeAufbauen(nullptr, "Speichern", "Abbruch");
    speicherMeldung("Sonnendaten ändern...", "Daten wurden erfolgreich geändert.");
}

} // namespace quasaron::ui
