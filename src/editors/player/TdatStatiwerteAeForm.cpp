/*
 * Edits the status of a main player towards another player in the main player's SONST.REC record,
 * under two keys. Each of the two flag check boxes gets an opposite box. The relation list starts
 * empty. When the main player changes, schluesselGeaendert clears the other player, the boxes and
 * the list. Once the required other player is in range, it fills the relation list from the
 * field's choice entries and loads the record.
 */
#include "editors/player/TdatStatiwerteAeForm.h"

#include "records/Spielerbeschreibungen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace quasaron::ui {

namespace {
constexpr int kHauptspieler = SonstBeschreibung::kSpieler, kAndererSpieler = SonstBeschreibung::kAndererSpieler;
} // namespace

TdatStatiwerteAeForm::TdatStatiwerteAeForm(Formkontext& kontext, QWidget* eltern)
    : Satzeditor(kontext, eltern, QStringLiteral("Statiwerte ändern")) {
    const SonstBeschreibung& d = SonstDatei();
    puffer(d);
    schluessel(d.schluessel()[kHauptspieler]);
    // The other player is pflicht, so schluesselGeaendert loads only when it is in range as well.
    schluessel(d.schluessel()[kAndererSpieler], {.pflicht = true, .gruppe = 0});
    ausserBereichBehalten(true);
    gruppen({{nullptr, ""}});
    QCheckBox* geortet = feld(d.geortet, {.ueberschrift = "bekannt?"});
    m_kaesten[0] = geortet;
    m_kaesten[1] = gegenkasten("noch nicht geortet", geortet);
    QCheckBox* erlaubnis = feld(d.ruesterlaubnis, {.ueberschrift = "Rüsterlaubnis?"});
    m_kaesten[2] = erlaubnis;
    m_kaesten[3] = gegenkasten("nicht vorhanden", erlaubnis);
    m_beziehung = feld(d.beziehung);
    aufbauEnde();
    // Stays empty until schluesselGeaendert sees the required key in range.
    listeFuellen(m_beziehung, {});
    knoepfeAufbauen("Spielerdaten", "Speichern", "&Abbruch", "Spielerdaten (Hauptspieler)");
    // The Spielerdaten button takes its player from the other-player key, not from the main
    // player.
    spielerdatenAus([this] { return schluesselWert(kAndererSpieler); });
    aktuellenSpielerEintragen();
}

void TdatStatiwerteAeForm::schluesselGeaendert(int k) {
    const Schluesselstand s = stand();
    if (k == kHauptspieler) {
        // A new main player: the other player, the check boxes and the list start empty.
        if (!s.inBereich(kHauptspieler)) return;
        {
            // Signals are blocked, so clearing the field is not reported as another key change.
            const QSignalBlocker sperre(schluesselfeld(kAndererSpieler));
            schluesselfeld(kAndererSpieler)->clear();
        }
        for (QCheckBox* kasten : m_kaesten) {
            const QSignalBlocker sperre(kasten);
            kasten->setChecked(false);
        }
        listeFuellen(m_beziehung, {});
    } else if (s.pflichtImBereich) {
        QStringList namen;
        // beziehung's description must hold an Auswahl; std::get throws std::bad_variant_access
        // otherwise.
        for (const char* n : std::get<Auswahl>(SonstDatei().beziehung.beschreibung().art).eintraege)
            namen << QString::fromUtf8(n);
        listeFuellen(m_beziehung, namen);
        // Runs after listeFuellen, so the list already has its entries when the record is loaded.
        laden();
    }
}

} // namespace quasaron::ui
