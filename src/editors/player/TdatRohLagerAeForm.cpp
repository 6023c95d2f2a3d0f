#include "editors/player/TdatRohLagerAeForm.h"

#include "app/TsysMainForm.h"
#include "editors/player/Rohstoffnamen.h"
#include "editors/player/TSonstSatz.h"

namespace quasaron::ui {

namespace {

// Three columns of ten: materials 1 to 10, 11 to 20, 21 to 30.
std::vector<Feldbindung> Tabelle() {
    std::vector<Feldbindung> t;
    for (int m = 1; m <= 30; ++m)
        t.push_back(Ganzzahlfeld<Int32LE>(
            Rohstoffnamen[static_cast<std::size_t>(m)], 0,
            offsetof(TSonstSatz, Rohstofflager) + 4 * static_cast<std::size_t>(m - 1), 0, (m - 1) / 10));
    return t;
}

} // namespace

TdatRohLagerAeForm::TdatRohLagerAeForm(TsysMainForm& haupt, QWidget* eltern)
    : Satzeditor(haupt, eltern, QStringLiteral("Rohstofflager ändern"),
                 {{Datei::SONST, sizeof(TSonstSatz)}}) {
    schluesselHinzufuegen("Spielernr.", [](const TSpieldaten& s) { return s.Spieleranzahl.get(); });
    felderAufbauen({{nullptr, ""}}, Tabelle());
    knoepfeAufbauen("Spielerdaten", "Speichern", "&Abbruch");
    aktuellenSpielerEintragen();
}

} // namespace quasaron::ui
