#include "editors/space/TdatTransmitterAeForm.h"

#include "app/TsysMainForm.h"

namespace quasaron::ui {

namespace {

enum { kTrans1, kTrans2, kTrans3, kTrans4, kTrans5 };

std::vector<Feldbindung> Tabelle() {
    const Feldort wert = QUASARON_FELD(TByteSatz, Wert);
    return {
        Feld("Sonne", kTrans1, wert).maximal(3),       Feld("TZ - Planet", kTrans3, wert).maximal(3),
        Feld("Zielgalaxie", kTrans2, wert).maximal(3), Kasten("Empfangssperre", kTrans4, wert),
        Kasten("Sendesperre", kTrans5, wert),
    };
}

} // namespace

// One save step per file in the order TRANS1.REC to TRANS5.REC; each opens, writes and
// closes its file before the next, so the one slot of the one-byte files is never shared.
TdatTransmitterAeForm::TdatTransmitterAeForm(TsysMainForm& haupt, QWidget* eltern)
    : Satzeditor(
          haupt, eltern, QStringLiteral("Transmitterwerte"),
          {Satzdatei::von<Datei::TRANS1>(Vorlesen::Nichts), Satzdatei::von<Datei::TRANS2>(Vorlesen::Nichts),
           Satzdatei::von<Datei::TRANS3>(Vorlesen::Nichts), Satzdatei::von<Datei::TRANS4>(Vorlesen::Nichts),
           Satzdatei::von<Datei::TRANS5>(Vorlesen::Nichts)}) {
    schluesselHinzufuegen("Galaxie", [](const TSpieldaten& s) { return s.Galaxieanzahl.get(); });
    felderAufbauen({{nullptr, ""}}, Tabelle());
    knoepfeAufbauen(nullptr, "Speichern", "Abbruch");
    speicherMeldung("Transmitterdaten", "Daten wurden erfolgreich geändert.");
}

} // namespace quasaron::ui
