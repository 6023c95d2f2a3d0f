/*
 * Edits one KOMET record through one buffer and its first key, on three groups. A coupling from
 * "Objektart" to "Rohstoffart" runs rohstoffartAufbauen, so the item list of "Rohstoffart" is
 * rebuilt for the selected kind on every load and every choice.
 */
#include "editors/space/TdatSonstigeObjekteAeForm.h"

#include "app/Formkontext.h"
#include "records/Raumbeschreibungen.h"
#include "store/Formatkonstanten.h"
#include "store/Rohstoffnamen.h"
#include "store/TKometSatz.h"

#include <QComboBox>

namespace quasaron::ui {

namespace {
// Group indexes in the order of the three entries passed to gruppen.
constexpr int kDaten = 0, kWurmloecher = 1, kAussenposten = 2;
} // namespace

TdatSonstigeObjekteAeForm::TdatSonstigeObjekteAeForm(Formkontext& kontext, QWidget* eltern)
    : Satzeditor(kontext, eltern, QStringLiteral("Sonstige Objekte ändern")) {
    const KometBeschreibung& d = KometDatei();
    puffer(d);
    schluessel(d.schluessel()[0]);
    gruppen({{nullptr, ""}, {nullptr, "Wurmlöcher"}, {nullptr, "Außenposten"}});
    const Lage daten{.gruppe = kDaten};
    m_objektart = feld(d.objektart, daten);
    for (const Feld<Ganzzahl>* f : {&d.galaxie, &d.x, &d.y})
        feld(*f, daten);
    // Items from rohstoffartAufbauen.
    m_rohstoffart = feld(d.rohstoffart, daten);
    for (const Feld<Ganzzahl>* f : {&d.rohstoffmenge, &d.zielsonne, &d.zielplanet})
        feld(*f, daten);
    feld(d.lebenszeit, {.gruppe = kWurmloecher});
    feld(d.zielgalaxie, {.gruppe = kWurmloecher});
    feld(d.grx1, {.gruppe = kAussenposten});
    feld(d.grx2, {.gruppe = kAussenposten});
    aufbauEnde();
    // A load selects "Objektart" before "Rohstoffart", so the items are rebuilt for the
    // stored kind before its code is shown; a choice by the user rebuilds them too.
    koppeln(m_objektart, m_rohstoffart, [this] { rohstoffartAufbauen(); });
    knoepfeAufbauen(nullptr, "Speichern", "Abbruch");
    speicherMeldung("Sonstige Objekte...", "Daten wurden erfolgreich geändert.");
}

void TdatSonstigeObjekteAeForm::rohstoffartAufbauen() {
    QStringList eintraege;
    // The kind index alone decides: kinds with an owner list the owners, all others list the raw
    // materials.
    if (HatBesitzer(m_objektart->currentIndex())) {
        eintraege = besitzerliste(Namensersatz::Keiner, kListenSpieler);
    } else {
        // "---" is item 0, so raw material m lands at item m, matching Rohstoffnamen, which is
        // numbered from 1.
        eintraege << QStringLiteral("---");
        for (int m = 1; m <= kRohstoffe; ++m)
            eintraege << QString::fromUtf8(Rohstoffnamen[static_cast<std::size_t>(m)]);
    }
    // Replaces all items with the new list.
    listeFuellen(m_rohstoffart, eintraege);
}

} // namespace quasaron::ui
