#include "editors/space/TdatTransmitterAeForm.h"

#include "app/Formkontext.h"
#include "records/Raumbeschreibungen.h"

namespace quasaron::ui {

// One buffer per file in the order TRANS1.REC to TRANS5.REC; each is opened, written and
// closed before the next, so the one slot of the one-byte files is never shared.
TdatTransmitterAeForm::TdatTransmitterAeForm(Formkontext& kontext, QWidget* eltern)
    : Satzeditor(kontext, eltern, QStringLiteral("Transmitterwerte")) {
    const auto& t1 = TransmitterzahlDatei(Datei::TRANS1);
    const auto& t2 = TransmitterzahlDatei(Datei::TRANS2);
    const auto& t3 = TransmitterzahlDatei(Datei::TRANS3);
    const auto& t4 = TransmittersperreDatei(Datei::TRANS4);
    const auto& t5 = TransmittersperreDatei(Datei::TRANS5);
    const Dateibeschreibung* dateien[] = {&t1, &t2, &t3, &t4, &t5};
    for (const Dateibeschreibung* d : dateien)
        puffer(*d, 0, Vorlesen::Nichts);
    schluessel(t1.schluessel()[0]);
    gruppen({{nullptr, ""}});
    feld(t1.wert);
    feld(t3.wert);
    feld(t2.wert);
    feld(t4.wert);
    feld(t5.wert);
    aufbauEnde();
    knoepfeAufbauen(nullptr, "Speichern", "Abbruch");
    speicherMeldung("Transmitterdaten", "Daten wurden erfolgreich geändert.");
}

} // namespace quasaron::ui
