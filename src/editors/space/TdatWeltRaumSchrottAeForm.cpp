#include "editors/space/TdatWeltRaumSchrottAeForm.h"

#include "app/TsysMainForm.h"
#include "store/Formatkonstanten.h"
#include "store/Rohstoffnamen.h"
#include "store/TMuellSatz.h"

#include <array>

namespace quasaron::ui {

namespace {

// "---" for code 0, then raw materials 1 to 30: the position is the code.
constexpr std::array<const char*, kRohstoffe + 1> kRohstoffarten = [] {
    std::array<const char*, kRohstoffe + 1> a{};
    a[0] = "---";
    for (std::size_t m = 1; m < a.size(); ++m)
        a[m] = Rohstoffnamen[m];
    return a;
}();

} // namespace

TdatWeltRaumSchrottAeForm::TdatWeltRaumSchrottAeForm(TsysMainForm& haupt, QWidget* eltern)
    : Satzeditor(haupt, eltern, QStringLiteral("Weltraumschrott ändern"), {Satzdatei::von<Datei::MUELL>()}) {
    schluesselHinzufuegen("Galaxie", [](const TSpieldaten& s) { return s.Galaxieanzahl.get(); });
    schluesselHinzufuegen("x-Koordinate", [](const TSpieldaten&) { return kGalaxieRaster; });
    schluesselHinzufuegen("y-Koordinate", [](const TSpieldaten&) { return kGalaxieRaster; });
    felderAufbauen(
        {{nullptr, ""}},
        {
            Feld("Schadenpunkte -\nRohstoffmenge", 0, QUASARON_FELD(TMuellSatz, Menge)),
            Liste("Rohstoffart", 0, QUASARON_FELD(TMuellSatz, Rohstoffart), kRohstoffarten).leer(-1),
        });
    knoepfeAufbauen(nullptr, "Speichern", "Abbruch");
    speicherMeldung("Weltraumschrott ändern...", "Daten wurden erfolgreich geändert.");
}

} // namespace quasaron::ui
