/*
 * Builds the galaxy editor over six buffers: four one-byte galaxy value files, GALAXY.REC and
 * GSCHIRM.REC, keyed by galaxy and an optional player. schluesselGeaendert empties the five
 * numbers on a galaxy change and loads everything for a galaxy in range. On a player change with
 * both keys in range, it reloads only the GSCHIRM.REC buffer.
 */
#include "editors/space/TdatGalaxieDatenForm.h"

#include "records/Raumbeschreibungen.h"

#include <QLineEdit>

namespace quasaron::ui {

namespace {
constexpr int kGalaxie = GSchirmBeschreibung::kGalaxie, kSpieler = GSchirmBeschreibung::kSpieler;
} // namespace

// Buffers in save order: the four one-byte files, GALAXY.REC, GSCHIRM.REC.
TdatGalaxieDatenForm::TdatGalaxieDatenForm(Formkontext& kontext, QWidget* eltern)
    : Satzeditor(kontext, eltern, QStringLiteral("Galaxiedaten")) {
    const Datei einByte[] = {Datei::GGXAN, Datei::GGYAN, Datei::GGXMAX, Datei::GGYMAX};
    for (Datei d : einByte)
        puffer(GalaxiewertDatei(d), 0, Vorlesen::Nichts);
    // GALAXY.REC is the only buffer set up with Vorlesen::Geladen.
    puffer(GalaxyDatei(), 0, Vorlesen::Geladen);
    // Its handle is kept so a player change can reload this buffer alone.
    m_schirmPuffer = puffer(GSchirmDatei(), 0, Vorlesen::Nichts);
    schluessel(GSchirmDatei().schluessel()[kGalaxie]);
    schluessel(GSchirmDatei().schluessel()[kSpieler], {.pflicht = false, .gruppe = 2});
    ausserBereichBehalten(true);
    gruppen({{nullptr, ""}, {nullptr, nullptr}, {nullptr, ""}});
    // daneben puts each Y value on the row of the X value before it, with "-" between them.
    const Lage daneben{.gruppe = 0, .nebenVorigem = true, .trenner = "-"};
    // m_zahlen holds the five line edits cleared on a galaxy change; the ortbar check box is not
    // among them.
    m_zahlen[0] = feld(GalaxiewertDatei(Datei::GGXAN).wert, {0});
    m_zahlen[1] = feld(GalaxiewertDatei(Datei::GGYAN).wert, daneben);
    m_zahlen[2] = feld(GalaxiewertDatei(Datei::GGXMAX).wert, {0});
    m_zahlen[3] = feld(GalaxiewertDatei(Datei::GGYMAX).wert, daneben);
    feld(GalaxyDatei().ortbar, {1});
    m_zahlen[4] = feld(GSchirmDatei().schutzschirmwert, {2});
    aufbauEnde();
    knoepfeAufbauen("Spielerdaten", "Speichern", "Abbruch");
    spielerdatenAus([this] { return schluesselWert(kSpieler); });
    speicherMeldung("Galaxiegröße ändern...", "Daten wurden erfolgreich geändert.");
}

void TdatGalaxieDatenForm::schluesselGeaendert(int k) {
    const Schluesselstand s = stand();
    if (k == kGalaxie) {
        // The numbers are emptied at once; the check box and the player stay until a
        // galaxy in range is loaded.
        for (QLineEdit* feld : m_zahlen)
            feld->clear();
        // Out of range, nothing is loaded and the numbers stay empty.
        if (s.inBereich(kGalaxie)) laden();
    } else if (s.inBereich(kGalaxie) && s.inBereich(kSpieler)) {
        // Only the shield buffer is reloaded for the new player.
        laden({m_schirmPuffer});
    }
}

} // namespace quasaron::ui
