#include "editors/space/TdatEWSTAeForm.h"

#include "app/TsysMainForm.h"
#include "store/TSonnenSatz.h"

#include <QComboBox>

namespace quasaron::ui {

namespace {

std::vector<Feldbindung> Tabelle() {
    using S = TSonnenSatz;
    return {
        Feld("Zielgalaxie", 0, QUASARON_FELD(S, Zielgalaxie)).maximal(3),
        // Item k is player k + 1; no selection stores 0 (no owner). Items: the player list.
        Liste("Spieler", 0, QUASARON_FELD(S, Besitzer), {}).ab(1).leer(0),
        Bitkasten("frei verwendbar", 0, QUASARON_FELD(S, Sprungtor), kSprungtorFrei),
    };
}

} // namespace

TdatEWSTAeForm::TdatEWSTAeForm(TsysMainForm& haupt, QWidget* eltern)
    : Satzeditor(haupt, eltern, QStringLiteral("erweiterte Sprungtore"), {Satzdatei::von<Datei::SONNE>()}) {
    schluesselHinzufuegen("Galaxie", [](const TSpieldaten& z) { return z.Galaxieanzahl.get(); });
    schluesselHinzufuegen("Sonne", [](const TSpieldaten& z) { return z.Sonnenanzahl.get(); });
    felderAufbauen({{nullptr, ""}}, Tabelle());
    listeFuellen(liste(QStringLiteral("Spieler")), spielerliste(Namensersatz::LeerFragezeichen));
    knoepfeAufbauen("Spielerdaten", "Speichern", "Abbruch");
    speicherMeldung("EWST Daten", "Daten wurden erfolgreich geändert.");
}

std::int32_t TdatEWSTAeForm::spielerdatenNummer() const {
    return liste(QStringLiteral("Spieler"))->currentIndex() + 1;
}

} // namespace quasaron::ui
