#include "editors/space/TdatTerrorZellenAeForm.h"

#include "app/TsysMainForm.h"
#include "store/Formatkonstanten.h"
#include "store/TTerrorSatz.h"

#include <QComboBox>

namespace quasaron::ui {

namespace {

std::vector<Feldbindung> Tabelle() {
    using S = TTerrorSatz;
    return {
        // Owner items from the owner list; no selection stores -1.
        Liste("Spieler", 0, QUASARON_FELD(S, Spieler), {}).leer(-1),
        Feld("Galaxie", 0, QUASARON_FELD(S, Galaxie)),
        Feld("Sonne", 0, QUASARON_FELD(S, Sonne)),
        Feld("Planet", 0, QUASARON_FELD(S, Planet)),
        Feld("Mitglieder", 0, QUASARON_FELD(S, Mitglieder)),
        Feld("Ausbildung", 0, QUASARON_FELD(S, Ausbildung)),
        Feld("Aktionsbereitschaft", 0, QUASARON_FELD(S, Aktionsbereitschaft)),
        Feld("ausgeführte Aktionen", 0, QUASARON_FELD(S, AusgefuehrteAktionen)),
        Feld("Gold", 0, QUASARON_FELD(S, Gold)),
        // "Computer" above "Waffen", though the record holds "Waffen" first.
        Feld("Computer", 0, QUASARON_FELD(S, Computer)),
        Feld("Waffen", 0, QUASARON_FELD(S, Waffen)),
        Bitkasten("In dieser Runde aufgestellt?", 0, QUASARON_FELD(S, Status), 1),
        Bitkasten("Hat in dieser Runde schon eine Aktion ausgeführt!", 0, QUASARON_FELD(S, Status), 2),
        Bitkasten("Hat in dieser Runde schon Rohstoffe erhalten!", 0, QUASARON_FELD(S, Status), 3),
    };
}

} // namespace

TdatTerrorZellenAeForm::TdatTerrorZellenAeForm(TsysMainForm& haupt, QWidget* eltern)
    : Satzeditor(haupt, eltern, QStringLiteral("Terrorzellen"), {Satzdatei::von<Datei::TERROR>()}) {
    schluesselHinzufuegen("Terrorzellennr.", [](const TSpieldaten&) { return kTerrorzellen; });
    felderAufbauen({{nullptr, ""}}, Tabelle());
    QComboBox* spieler = liste(QStringLiteral("Spieler"));
    listeFuellen(spieler, besitzerliste(Namensersatz::UnlesbarFragezeichen));
    // Item n is player n; a number with no item selects none.
    const std::int32_t aktuell = haupt.zustand().AktVersion.SpielerNr.get();
    spieler->setCurrentIndex(aktuell >= 0 && aktuell < spieler->count() ? aktuell : -1);
    knoepfeAufbauen("Spielerdaten", "Speichern", "Abbruch");
    speicherMeldung("Terrordaten ändern...", "Daten wurden erfolgreich geändert.");
}

std::int32_t TdatTerrorZellenAeForm::spielerdatenNummer() const {
    return liste(QStringLiteral("Spieler"))->currentIndex();
}

} // namespace quasaron::ui
