/*
 * Edits trade stations through two record buffers of the HST file: the permission record and the
 * station record. Key kSpieler is required. Key kBeiSpieler is optional and in group 1, so only
 * the station field needs it to be in range. A new player reloads the permission buffer alone, and
 * a new second key reloads the station buffer once both keys are in range.
 */
#include "editors/player/TdatHSTAeForm.h"

#include "records/Spielerbeschreibungen.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace quasaron::ui {

namespace {
constexpr int kSpieler = HSTBeschreibung::kSpieler, kBeiSpieler = HSTBeschreibung::kBeiSpieler;
} // namespace

TdatHSTAeForm::TdatHSTAeForm(Formkontext& kontext, QWidget* eltern)
    : Satzeditor(kontext, eltern, QStringLiteral("Handelsstationen")) {
    const HSTBeschreibung& d = HSTDatei();
    m_erlaubnisPuffer = puffer(d, HSTBeschreibung::kErlaubnisSatz);
    m_stationPuffer = puffer(d, HSTBeschreibung::kStationSatz);
    schluessel(d.schluessel()[kSpieler]);
    schluessel(d.schluessel()[kBeiSpieler], {.pflicht = false, .gruppe = 1});
    ausserBereichBehalten(true);
    gruppen({{nullptr, nullptr}, {nullptr, "Spieler, bei dem die HST eingerichtet ist"}});
    feld(d.erlaubnis, {.gruppe = 0});
    m_station = feld(d.station, {.gruppe = 1});
    aufbauEnde();
    knoepfeAufbauen("Spielerdaten", "Speichern", "&Abbruch", "Spielerdaten (Hauptspieler)");
    // The player-data button takes its player from the kBeiSpieler key, not from kSpieler.
    spielerdatenAus([this] { return schluesselWert(kBeiSpieler); });
    speicherMeldung("Handelsstationsdaten...", "Daten wurden erfolgreich geändert.");
    aktuellenSpielerEintragen();
}

void TdatHSTAeForm::schluesselGeaendert(int k) {
    const Schluesselstand s = stand();
    if (k == kSpieler) {
        // A new p: q is emptied, the station unticked, the permission read from record 0.
        if (!s.inBereich(kSpieler)) return;
        {
            // The blocker keeps the clear() below from raising the key field's own signals.
            const QSignalBlocker sperre(schluesselfeld(kBeiSpieler));
            schluesselfeld(kBeiSpieler)->clear();
        }
        laden({m_erlaubnisPuffer});
        // The station is unticked by hand because its buffer is not reloaded while the second key
        // is empty.
        m_station->setChecked(false);
    } else if (s.inBereich(kSpieler) && s.inBereich(kBeiSpieler)) {
        laden({m_stationPuffer});
    }
}

} // namespace quasaron::ui
