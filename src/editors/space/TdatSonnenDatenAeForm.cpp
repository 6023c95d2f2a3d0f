#include "editors/space/TdatSonnenDatenAeForm.h"

#include "app/TsysMainForm.h"
#include "store/TSonnenSatz.h"

namespace quasaron::ui {

namespace {

std::vector<Feldbindung> Tabelle() {
    using S = TSonnenSatz;
    return {
        Feld("x-Koordinate", 0, QUASARON_FELD(S, x)).maximal(3),
        Feld("y-Koordinate", 0, QUASARON_FELD(S, y)).maximal(3),
        Feld("Größenstufe", 0, QUASARON_FELD(S, Groessenstufe)).maximal(2),
        Feld("STZ-Schirm", 0, QUASARON_FELD(S, STZSchirm)).maximal(3),
        Liste("Farbe", 0, QUASARON_FELD(S, Farbe), Sonnenfarben).leer(255),
        Liste("Art", 0, QUASARON_FELD(S, Art), Sonnenarten).ab(1).leer(0),
    };
}

} // namespace

TdatSonnenDatenAeForm::TdatSonnenDatenAeForm(TsysMainForm& haupt, QWidget* eltern)
    : Satzeditor(haupt, eltern, QStringLiteral("Sonnendaten"), {Satzdatei::von<Datei::SONNE>()}) {
    schluesselHinzufuegen("Galaxie", [](const TSpieldaten& z) { return z.Galaxieanzahl.get(); });
    schluesselHinzufuegen("Sonne", [](const TSpieldaten& z) { return z.Sonnenanzahl.get(); });
    felderAufbauen({{nullptr, ""}}, Tabelle());
    knoepfeAufbauen(nullptr, "Speichern", "Abbruch");
    speicherMeldung("Sonnendaten ändern...", "Daten wurden erfolgreich geändert.");
}

} // namespace quasaron::ui
