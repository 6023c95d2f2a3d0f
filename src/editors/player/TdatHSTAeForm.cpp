#include "editors/player/TdatHSTAeForm.h"

#include "store/Formatkonstanten.h"
#include "store/THSTSatz.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace quasaron::ui {

namespace {

enum { kSpieler, kBeiSpieler };        // keys p and q
enum { kErlaubnisSatz, kStationSatz }; // record 0, record p - 1
enum { kErlaubnisZeile, kStationZeile };

// Both flag arrays have room for players 1 to kHSTSpieler.
std::int32_t HSTSpieler(const TSpieldaten& s) {
    return std::min(s.Spieleranzahl.get(), kHSTSpieler);
}

std::vector<Feldbindung> Tabelle() {
    return {
        Kasten("Spieler erlaubt den Bau von HST", kErlaubnisSatz, QUASARON_ELEMENT(THSTSatz, Erlaubnis, 0),
               Lage{0})
            .je(kSpieler, 1, kHSTSpieler),
        Kasten("vorhanden", kStationSatz, QUASARON_ELEMENT(THSTSatz, Station, 0), Lage{1})
            .je(kBeiSpieler, 1, kHSTSpieler)
            .braucht(kBeiSpieler),
    };
}

} // namespace

TdatHSTAeForm::TdatHSTAeForm(TsysMainForm& haupt, QWidget* eltern)
    : Satzeditor(haupt, eltern, QStringLiteral("Handelsstationen"),
                 {Satzdatei::von<Datei::HST>().mitIndex([](const Schluesselwerte&) {
                      return Index{1, 0, 0};
                  }),
                  Satzdatei::von<Datei::HST>().braucht(kBeiSpieler)}) {
    schluesselHinzufuegen("Spielernr.", HSTSpieler);
    schluesselHinzufuegen("Spielernr.", HSTSpieler, {.pflicht = false, .gruppe = 1});
    ausserBereichBehalten(true);
    felderAufbauen({{nullptr, nullptr}, {nullptr, "Spieler, bei dem die HST eingerichtet ist"}}, Tabelle());
    knoepfeAufbauen("Spielerdaten", "Speichern", "&Abbruch", "Spielerdaten (Hauptspieler)");
    spielerdatenSchluessel(kBeiSpieler);
    speicherMeldung("Handelsstationsdaten...", "Daten wurden erfolgreich geändert.");
    aktuellenSpielerEintragen();
}

void TdatHSTAeForm::schluesselGeaendert(int k) {
    const Schluesselstand s = stand();
    if (k == kSpieler) {
        // A new p: q is emptied, the station unticked, the permission read from record 0.
        if (!s.inBereich(kSpieler)) return;
        {
            const QSignalBlocker sperre(schluesselfeld(kBeiSpieler));
            schluesselfeld(kBeiSpieler)->clear();
        }
        laden(1u << kErlaubnisSatz);
        static_cast<QCheckBox*>(steuerelement(kStationZeile))->setChecked(false);
    } else if (s.inBereich(kSpieler) && s.inBereich(kBeiSpieler)) {
        laden(1u << kStationSatz);
    }
}

} // namespace quasaron::ui
