/*
 * Builds the artefact editor over ARTEFAKT.REC with the artefact key and an optional player key in
 * group 1. Location and name are in the first group; research state and info text are in the
 * second. speicherText picks the success message by whether the player key is in range when
 * saving.
 */
#include "editors/space/TdatArtefakteAeForm.h"

#include "app/Formkontext.h"
#include "records/Raumbeschreibungen.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace quasaron::ui {

namespace {
constexpr int kSpieler = ArtefaktBeschreibung::kSpieler;
} // namespace

TdatArtefakteAeForm::TdatArtefakteAeForm(Formkontext& kontext, QWidget* eltern)
    : Satzeditor(kontext, eltern, QStringLiteral("Artefakte ändern")) {
    const ArtefaktBeschreibung& d = ArtefaktDatei();
    puffer(d);
    schluessel(d.schluessel()[ArtefaktBeschreibung::kArtefakt]);
    // Not pflicht, so the artefact's own data can be saved without a player, as speicherText's
    // second text reports.
    schluessel(d.schluessel()[kSpieler], {.pflicht = false, .gruppe = 1});
    gruppen({{nullptr, ""}, {nullptr, ""}});
    feld(d.galaxie, {0});
    feld(d.sonne, {0});
    feld(d.planet, {0});
    QLineEdit* name = feld(d.name, {0});
    feld(d.erforscht, {1});
    feld(d.infotext, {1});
    aufbauEnde();
    // Up to 255 characters: room for 40 of them.
    name->setMinimumWidth(name->fontMetrics().averageCharWidth() * 40);
    knoepfeAufbauen("Spielerdaten", "Speichern", "Abbruch");
    spielerdatenAus([this] { return schluesselWert(kSpieler); });
    speicherMeldung("Artefakte ändern...", "Daten wurden erfolgreich geändert.");
    // The current player goes into the player key, not the first key.
    aktuellenSpielerEintragen(kSpieler);
}

const char* TdatArtefakteAeForm::speicherText(const Schluesselstand& s) const {
    // A player key out of range at save time gives the "Grunddaten" wording.
    return s.inBereich(kSpieler) ? "Daten wurden erfolgreich geändert."
                                 : "Grunddaten (ohne Spielerdaten) wurden erfolgreich geändert.";
}

} // namespace quasaron::ui
