#include "editors/player/TdatTrupenBezAeForm.h"

#include "records/Spielerbeschreibungen.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace quasaron::ui {

// TRUPTYP1.REC to TRUPTYP5.REC, opened directly; the record is the name alone, written
// without reading it first.
TdatTrupenBezAeForm::TdatTrupenBezAeForm(Formkontext& kontext, QWidget* eltern)
    : Satzeditor(kontext, eltern, QStringLiteral("Truppentypenbezeichnung")) {
    for (int k = 1; k <= kTruppentypAnzahl; ++k)
        puffer(TruppentypDatei(k), 0, Vorlesen::Nichts);
    schluessel(TruppentypDatei(1).schluessel()[0]);
    gruppen({{nullptr, ""}});
    for (int k = 1; k <= kTruppentypAnzahl; ++k) {
        QLineEdit* name = feld(TruppentypDatei(k).name);
        // Names of up to 255 characters: room for 40 of them.
        name->setMinimumWidth(name->fontMetrics().averageCharWidth() * 40);
    }
    aufbauEnde();
    knoepfeAufbauen("Spielerdaten", "Speichern", "&Abbruch");
    speicherMeldung("Truppentypenbezeichnung", "Daten wurden erfolgreich geändert.");
    aktuellenSpielerEintragen();
}

} // namespace quasaron::ui
