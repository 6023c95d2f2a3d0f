#include "editors/space/TdatWRMinenAeForm.h"

#include "app/TsysMainForm.h"
#include "store/Formatkonstanten.h"
#include "store/TMinenSatz.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace quasaron::ui {

namespace {

enum Schluessel { kGalaxie, kX, kY, kSpieler };

} // namespace

TdatWRMinenAeForm::TdatWRMinenAeForm(TsysMainForm& haupt, QWidget* eltern)
    : Satzeditor(haupt, eltern, QStringLiteral("Weltraumminen ändern"),
                 // Read finds the entry (zeros when there is none); write updates it in place
                 // or appends it; nothing but the amount comes from the controls.
                 {Satzdatei::aus(Minenquelle(haupt.zustand().daten(), kGalaxie, kX, kY, kSpieler),
                                 sizeof(TMinenSatz), Vorlesen::Nichts)}) {
    schluesselHinzufuegen("Galaxie", [](const TSpieldaten& z) { return z.Galaxieanzahl.get(); });
    schluesselHinzufuegen("x-Koordinate", [](const TSpieldaten&) { return kGalaxieRaster; });
    schluesselHinzufuegen("y-Koordinate", [](const TSpieldaten&) { return kGalaxieRaster; });
    QComboBox* spieler =
        schluesselListeHinzufuegen("Spieler", [](const TSpieldaten& z) { return z.Spieleranzahl.get(); });
    felderAufbauen({{nullptr, ""}}, {Feld("Menge", 0, QUASARON_FELD(TMinenSatz, menge))});
    listeFuellen(spieler, spielerliste(Namensersatz::UnlesbarFragezeichen));
    {
        // The current player is selected; with the other keys empty nothing is loaded.
        const QSignalBlocker sperre(spieler);
        const std::int32_t aktuell = haupt.zustand().AktVersion.SpielerNr.get();
        spieler->setCurrentIndex(aktuell >= 1 && aktuell <= spieler->count() ? aktuell - 1 : -1);
    }
    spielerdatenSchluessel(kSpieler);
    knoepfeAufbauen("Spielerdaten", "Speichern", "Abbruch");
    speicherMeldung("Weltraumminen ändern...", "Daten wurden erfolgreich geändert.");
}

} // namespace quasaron::ui
