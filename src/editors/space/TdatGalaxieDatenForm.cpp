#include "editors/space/TdatGalaxieDatenForm.h"

#include "store/TGalaxySatz.h"

#include <QLineEdit>

namespace quasaron::ui {

namespace {

enum { kGalaxie, kSpieler };
// Records in save order: the four one-byte files, GALAXY.REC, GSCHIRM.REC.
enum { kXAn, kYAn, kXMax, kYMax, kFlags, kSchirm };
// Table rows: the same order.
constexpr int kSchirmZeile = 5;

std::vector<Feldbindung> Tabelle() {
    const Feldort byte = QUASARON_FELD(TByteSatz, Wert);
    const Lage daneben{.gruppe = 0, .nebenVorigem = true, .trenner = "-"};
    return {
        Feld("Grossraumsektor", kXAn, byte, Lage{0}),
        Feld("Grossraumsektor", kYAn, byte, daneben),
        Feld("Größe", kXMax, byte, Lage{0}),
        Feld("Größe", kYMax, byte, daneben),
        Bitkasten("Kann diese Galaxie geortet werden?", kFlags, QUASARON_FELD(TGalaxySatz, Flags),
                  kGalaxieOrtbarBit, Lage{1}),
        Feld("Schutzschirmwert", kSchirm, QUASARON_FELD(TGSchirmSatz, Schutzschirmwert), Lage{2})
            .braucht(kSpieler),
    };
}

// GSCHIRM.REC takes player, then galaxy.
Index SchirmIndex(const Schluesselwerte& k) {
    return Index{k.at(kSpieler), k.at(kGalaxie), 0};
}

} // namespace

TdatGalaxieDatenForm::TdatGalaxieDatenForm(TsysMainForm& haupt, QWidget* eltern)
    : Satzeditor(
          haupt, eltern, QStringLiteral("Galaxiedaten"),
          {Satzdatei::von<Datei::GGXAN>(Vorlesen::Nichts), Satzdatei::von<Datei::GGYAN>(Vorlesen::Nichts),
           Satzdatei::von<Datei::GGXMAX>(Vorlesen::Nichts), Satzdatei::von<Datei::GGYMAX>(Vorlesen::Nichts),
           Satzdatei::von<Datei::GALAXY>(Vorlesen::Geladen),
           Satzdatei::von<Datei::GSCHIRM>(Vorlesen::Nichts).mitIndex(SchirmIndex).braucht(kSpieler)}) {
    schluesselHinzufuegen("Galaxienr.", [](const TSpieldaten& s) { return s.Galaxieanzahl.get(); });
    schluesselHinzufuegen("Spielernr.", [](const TSpieldaten& s) { return s.Spieleranzahl.get(); },
                          {.pflicht = false, .gruppe = 2});
    ausserBereichBehalten(true);
    felderAufbauen({{nullptr, ""}, {nullptr, nullptr}, {nullptr, ""}}, Tabelle());
    knoepfeAufbauen("Spielerdaten", "Speichern", "Abbruch");
    spielerdatenSchluessel(kSpieler);
    speicherMeldung("Galaxiegröße ändern...", "Daten wurden erfolgreich geändert.");
}

void TdatGalaxieDatenForm::schluesselGeaendert(int k) {
    const Schluesselstand s = stand();
    if (k == kGalaxie) {
        // The numbers are emptied at once; the check box and the player stay until a
        // galaxy in range is loaded.
        for (int z : {0, 1, 2, 3, kSchirmZeile})
            static_cast<QLineEdit*>(steuerelement(z))->clear();
        if (s.inBereich(kGalaxie)) laden();
    } else if (s.inBereich(kGalaxie) && s.inBereich(kSpieler)) {
        laden(1u << kSchirm);
    }
}

} // namespace quasaron::ui
