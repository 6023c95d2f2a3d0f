#include "editors/space/TdatWRMinenAeForm.h"

#include "app/Formkontext.h"
#include "records/Raumbeschreibungen.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace quasaron::ui {

// Read finds the entry (zeros when there is none); write updates it in place or appends
// it; nothing but the amount comes from the controls.
TdatWRMinenAeForm::TdatWRMinenAeForm(Formkontext& kontext, QWidget* eltern)
    : Satzeditor(kontext, eltern, QStringLiteral("Weltraumminen ändern")) {
    const MinenBeschreibung& d = MinenDatei();
    puffer(d, 0, Vorlesen::Nichts);
    schluessel(d.schluessel()[MinenBeschreibung::kGalaxie]);
    schluessel(d.schluessel()[MinenBeschreibung::kX]);
    schluessel(d.schluessel()[MinenBeschreibung::kY]);
    QComboBox* spieler = schluesselListe(d.schluessel()[MinenBeschreibung::kSpieler]);
    gruppen({{nullptr, ""}});
    feld(d.menge);
    aufbauEnde();
    listeFuellen(spieler, spielerliste(Namensersatz::UnlesbarFragezeichen));
    {
        // The current player is selected; with the other keys empty nothing is loaded.
        const QSignalBlocker sperre(spieler);
        const std::int32_t aktuell = kontext.zustand().AktVersion.SpielerNr.get();
        spieler->setCurrentIndex(aktuell >= 1 && aktuell <= spieler->count() ? aktuell - 1 : -1);
    }
    spielerdatenAus([this] { return schluesselWert(MinenBeschreibung::kSpieler); });
    knoepfeAufbauen("Spielerdaten", "Speichern", "Abbruch");
    speicherMeldung("Weltraumminen ändern...", "Daten wurden erfolgreich geändert.");
}

} // namespace quasaron::ui
