#include "editors/space/TdatSonstigeObjekteAeForm.h"

#include "app/TsysMainForm.h"
#include "store/Formatkonstanten.h"
#include "store/Rohstoffnamen.h"
#include "store/TKometSatz.h"

#include <QComboBox>

namespace quasaron::ui {

namespace {

constexpr int kDaten = 0, kWurmloecher = 1, kAussenposten = 2;
constexpr int kKeineAuswahl = 255;

std::vector<Feldbindung> Tabelle() {
    using S = TKometSatz;
    return {
        Liste("Objektart", 0, QUASARON_FELD(S, Objektart), Objektarten, {.gruppe = kDaten})
            .leer(kKeineAuswahl),
        Feld("Galaxie", 0, QUASARON_FELD(S, Galaxie), {.gruppe = kDaten}),
        Feld("x-Koordinate", 0, QUASARON_FELD(S, x), {.gruppe = kDaten}),
        Feld("y-Koordinate", 0, QUASARON_FELD(S, y), {.gruppe = kDaten}),
        // Items from rohstoffartAufbauen.
        Liste("Rohstoffart", 0, QUASARON_FELD(S, Rohstoffart), {}, {.gruppe = kDaten}).leer(kKeineAuswahl),
        Feld("Rohstoffmenge", 0, QUASARON_FELD(S, Rohstoffmenge), {.gruppe = kDaten}),
        Feld("Zielsonne", 0, QUASARON_FELD(S, Zielsonne), {.gruppe = kDaten}),
        Feld("Zielplanet", 0, QUASARON_FELD(S, Zielplanet), {.gruppe = kDaten}),
        Feld("Lebenszeit", 0, QUASARON_FELD(S, Lebenszeit), {.gruppe = kWurmloecher}),
        Feld("Zielgalaxie", 0, QUASARON_FELD(S, Zielgalaxie), {.gruppe = kWurmloecher}),
        Feld("GRX", 0, QUASARON_FELD(S, GRX1), {.gruppe = kAussenposten}),
        Feld("GRX", 0, QUASARON_FELD(S, GRX2), {.gruppe = kAussenposten}),
    };
}

} // namespace

TdatSonstigeObjekteAeForm::TdatSonstigeObjekteAeForm(TsysMainForm& haupt, QWidget* eltern)
    : Satzeditor(haupt, eltern, QStringLiteral("Sonstige Objekte ändern"), {Satzdatei::von<Datei::KOMET>()}) {
    schluesselHinzufuegen("Objektnr.", [](const TSpieldaten&) { return kSonstigeObjekte; });
    felderAufbauen({{nullptr, ""}, {nullptr, "Wurmlöcher"}, {nullptr, "Außenposten"}}, Tabelle());
    // A load selects "Objektart" before "Rohstoffart", so the items are rebuilt for the
    // stored kind before its code is shown; a choice by the user rebuilds them too.
    koppeln(liste(QStringLiteral("Objektart")), liste(QStringLiteral("Rohstoffart")),
            [this] { rohstoffartAufbauen(); });
    knoepfeAufbauen(nullptr, "Speichern", "Abbruch");
    speicherMeldung("Sonstige Objekte...", "Daten wurden erfolgreich geändert.");
}

void TdatSonstigeObjekteAeForm::rohstoffartAufbauen() {
    QStringList eintraege;
    if (HatBesitzer(liste(QStringLiteral("Objektart"))->currentIndex())) {
        eintraege = besitzerliste(Namensersatz::Keiner, kListenSpieler);
    } else {
        eintraege << QStringLiteral("---");
        for (int m = 1; m <= kRohstoffe; ++m)
            eintraege << QString::fromUtf8(Rohstoffnamen[static_cast<std::size_t>(m)]);
    }
    listeFuellen(liste(QStringLiteral("Rohstoffart")), eintraege);
}

} // namespace quasaron::ui
