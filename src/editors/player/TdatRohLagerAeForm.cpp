/*
 * Builds the raw-material store editor on SONST.REC, keyed only by the player key, with one field
 * per rohstofflager entry, then fills in the current player.
 */
#include "editors/player/TdatRohLagerAeForm.h"

#include "records/Spielerbeschreibungen.h"

namespace quasaron::ui {

TdatRohLagerAeForm::TdatRohLagerAeForm(Formkontext& kontext, QWidget* eltern)
    : Satzeditor(kontext, eltern, QStringLiteral("Rohstofflager ändern")) {
    const SonstBeschreibung& d = SonstDatei();
    puffer(d);
    schluessel(d.schluessel()[SonstBeschreibung::kSpieler]);
    gruppen({{nullptr, ""}});
    // Three columns of ten: materials 1 to 10, 11 to 20, 21 to 30.
    for (std::size_t i = 0; i < d.rohstofflager.size(); ++i)
        feld(d.rohstofflager[i], {.spalte = static_cast<int>(i / 10)});
    aufbauEnde();
    knoepfeAufbauen("Spielerdaten", "Speichern", "&Abbruch");
    aktuellenSpielerEintragen();
}

} // namespace quasaron::ui
