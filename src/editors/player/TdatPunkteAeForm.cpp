#include "editors/player/TdatPunkteAeForm.h"

#include "app/TsysMainForm.h"
#include "store/TPunkteSatz.h"

namespace quasaron::ui {

namespace {

// Player p's value of each array at element p - 1, eight bytes apart.
std::vector<Feldbindung> Tabelle() {
    using S = TPunkteSatz;
    const Lage daten{.gruppe = 1};
    return {
        Feld("Handelspkt.", 0, QUASARON_ELEMENT(S, Handel, 0), daten).je(0, 8, kPunkteSpieler),
        Feld("Rüstpkt.", 0, QUASARON_ELEMENT(S, Ruestung, 0), daten).je(0, 8, kPunkteSpieler),
        Feld("Kampfpkt.", 0, QUASARON_ELEMENT(S, Kampf, 0), daten).je(0, 8, kPunkteSpieler),
        Feld("Objektpkt.", 0, QUASARON_ELEMENT(S, Objekte, 0), daten).je(0, 8, kPunkteSpieler),
        Feld("Koloniepkt.", 0, QUASARON_ELEMENT(S, Kolonien, 0), daten).je(0, 8, kPunkteSpieler),
        Feld("Ortungspkt.", 0, QUASARON_ELEMENT(S, Ortung, 0), daten).je(0, 8, kPunkteSpieler),
    };
}

} // namespace

TdatPunkteAeForm::TdatPunkteAeForm(TsysMainForm& haupt, QWidget* eltern)
    : Satzeditor(haupt, eltern, QStringLiteral("Punkte"), {Satzdatei::von<Datei::PUNKTE>()}) {
    schluesselHinzufuegen("Spielernr.", [](const TSpieldaten& s) { return s.Spieleranzahl.get(); });
    felderAufbauen({{nullptr, nullptr}, {nullptr, ""}}, Tabelle());
    knoepfeAufbauen("Spielerdaten", "Speichern", "&Abbruch");
    aktuellenSpielerEintragen();
}

} // namespace quasaron::ui
