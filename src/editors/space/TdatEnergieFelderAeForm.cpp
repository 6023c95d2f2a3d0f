#include "editors/space/TdatEnergieFelderAeForm.h"

#include "app/TsysMainForm.h"
#include "store/Formatkonstanten.h"

namespace quasaron::ui {

TdatEnergieFelderAeForm::TdatEnergieFelderAeForm(TsysMainForm& haupt, QWidget* eltern)
    : Satzeditor(haupt, eltern, QStringLiteral("Energiefelder"),
                 {Satzdatei::von<Datei::GROSFELD>(Vorlesen::Nichts)}) {
    schluesselHinzufuegen("x - Koordinate", [](const TSpieldaten&) { return kGrossraumRaster; });
    schluesselHinzufuegen("y - Koordinate", [](const TSpieldaten&) { return kGrossraumRaster; });
    felderAufbauen({{nullptr, ""}}, {Kasten("Energiefeld vorhanden", 0, QUASARON_FELD(TByteSatz, Wert))});
    knoepfeAufbauen(nullptr, "Speichern", "Abbruch");
    speicherMeldung("Energiefelder", "Daten wurden erfolgreich geändert.");
}

} // namespace quasaron::ui
