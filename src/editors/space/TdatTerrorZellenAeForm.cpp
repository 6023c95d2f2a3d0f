#include "editors/space/TdatTerrorZellenAeForm.h"

#include "app/Formkontext.h"
#include "records/Raumbeschreibungen.h"

#include <QComboBox>

namespace quasaron::ui {

TdatTerrorZellenAeForm::TdatTerrorZellenAeForm(Formkontext& kontext, QWidget* eltern)
    : Satzeditor(kontext, eltern, QStringLiteral("Terrorzellen")) {
    const TerrorBeschreibung& d = TerrorDatei();
    puffer(d);
    schluessel(d.schluessel()[0]);
    gruppen({{nullptr, ""}});
    // Owner items from the owner list.
    QComboBox* spieler = feld(d.spieler);
    for (const Feld<Ganzzahl>* f : {&d.galaxie, &d.sonne, &d.planet, &d.mitglieder, &d.ausbildung,
                                    &d.aktionsbereitschaft, &d.ausgefuehrteAktionen, &d.gold, &d.computer,
                                    &d.waffen})
        feld(*f);
    for (const Feld<Bit>& f : d.status)
        feld(f);
    aufbauEnde();
    listeFuellen(spieler, besitzerliste(Namensersatz::UnlesbarFragezeichen));
    // Item n is player n; a number with no item selects none.
    const std::int32_t aktuell = kontext.zustand().AktVersion.SpielerNr.get();
    spieler->setCurrentIndex(aktuell >= 0 && aktuell < spieler->count() ? aktuell : -1);
    knoepfeAufbauen("Spielerdaten", "Speichern", "Abbruch");
    // The position of the selected owner item.
    spielerdatenAus([spieler] { return spieler->currentIndex(); });
    speicherMeldung("Terrordaten ändern...", "Daten wurden erfolgreich geändert.");
}

} // namespace quasaron::ui
