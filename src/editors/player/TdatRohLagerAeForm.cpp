#include "editors/player/TdatRohLagerAeForm.h"

#include "app/TsysMainForm.h"
#include "store/Formatkonstanten.h"
#include "store/Rohstoffnamen.h"
#include "store/TSonstSatz.h"

namespace quasaron::ui {

namespace {

// Three columns of ten: materials 1 to 10, 11 to 20, 21 to 30.
std::vector<Feldbindung> Tabelle() {
    std::vector<Feldbindung> t;
    for (int m = 1; m <= kRohstoffe; ++m)
        t.push_back(Feld(Rohstoffnamen[static_cast<std::size_t>(m)], 0,
                         QUASARON_ELEMENT(TSonstSatz, Rohstofflager, m - 1), {.spalte = (m - 1) / 10}));
    return t;
}

} // namespace

TdatRohLagerAeForm::TdatRohLagerAeForm(TsysMainForm& haupt, QWidget* eltern)
    : Satzeditor(haupt, eltern, QStringLiteral("Rohstofflager ändern"), {Satzdatei::von<Datei::SONST>()}) {
    schluesselHinzufuegen("Spielernr.", [](const TSpieldaten& s) { return s.Spieleranzahl.get(); });
    felderAufbauen({{nullptr, ""}}, Tabelle());
    knoepfeAufbauen("Spielerdaten", "Speichern", "&Abbruch");
    aktuellenSpielerEintragen();
}

} // namespace quasaron::ui
