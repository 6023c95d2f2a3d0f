#include "editors/player/TdatSpioStatusAeForm.h"

#include "app/TsysMainForm.h"

namespace quasaron::ui {

TdatSpioStatusAeForm::TdatSpioStatusAeForm(TsysMainForm& haupt, QWidget* eltern)
    : Satzeditor(haupt, eltern, QStringLiteral("Status der Spionageabwehr"),
                 {Satzdatei::von<Datei::SPIOWERT>(Vorlesen::Nichts)}) {
    schluesselHinzufuegen("Spielernr.", [](const TSpieldaten& s) { return s.Spieleranzahl.get(); });
    felderAufbauen(
        {{nullptr, ""}},
        {Kasten("Spionageabwehr ist aktiv", 0, QUASARON_FELD(TByteSatz, Wert)).schaltcodes(1, 2, true)});
    // Out of range the check box keeps the previous player's state.
    ausserBereichBehalten(true);
    knoepfeAufbauen("Spielerdaten", "Speichern", "&Abbruch");
    speicherMeldung("Spionageabwehrstatus ändern...", "Daten wurden erfolgreich geändert.");
    aktuellenSpielerEintragen();
}

} // namespace quasaron::ui
