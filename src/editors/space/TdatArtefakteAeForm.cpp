#include "editors/space/TdatArtefakteAeForm.h"

#include "app/TsysMainForm.h"
#include "store/Formatkonstanten.h"
#include "store/TArtefaktSatz.h"
#include "store/Zahlen.h"

#include <QLineEdit>

#include <algorithm>

#include <QFontMetrics>

namespace quasaron::ui {

namespace {

enum { kArtefakt, kSpieler };

// The per-player tables end at player kArtefaktSpieler (byte 469 + 200 = 669).
std::int32_t ArtefaktSpieler(const TSpieldaten& s) {
    return std::min(s.Spieleranzahl.get(), kArtefaktSpieler);
}

std::vector<Feldbindung> Tabelle() {
    using A = TArtefaktSatz;
    return {
        Feld("Galaxie", 0, QUASARON_FELD(A, Galaxie), Lage{0}),
        Feld("Sonne", 0, QUASARON_FELD(A, Sonne), Lage{0}),
        Feld("Planet", 0, QUASARON_FELD(A, Planet), Lage{0}),
        Feld("Name", 0, QUASARON_FELD(A, Name), Lage{0}),
        Feld("erforscht", 0, QUASARON_ELEMENT(A, Erforscht, 1), Lage{1})
            .je(kSpieler, 1, kArtefaktSpieler)
            .braucht(kSpieler),
        Kasten("Infotext ausgegeben?", 0, QUASARON_ELEMENT(A, InfotextAusgegeben, 1), Lage{1})
            .je(kSpieler, 1, kArtefaktSpieler)
            .braucht(kSpieler),
    };
}

} // namespace

TdatArtefakteAeForm::TdatArtefakteAeForm(TsysMainForm& haupt, QWidget* eltern)
    : Satzeditor(haupt, eltern, QStringLiteral("Artefakte ändern"), {Satzdatei::von<Datei::ARTEFAKT>()}) {
    schluesselHinzufuegen("Artefaktnr.", [](const TSpieldaten&) { return kArtefakte; });
    schluesselHinzufuegen("Spielernr.", ArtefaktSpieler, {.pflicht = false, .gruppe = 1});
    felderAufbauen({{nullptr, ""}, {nullptr, ""}}, Tabelle());
    QWidget* name = steuerelement(3); // up to 255 characters: room for 40 of them
    name->setMinimumWidth(name->fontMetrics().averageCharWidth() * 40);
    knoepfeAufbauen("Spielerdaten", "Speichern", "Abbruch");
    spielerdatenSchluessel(kSpieler);
    speicherMeldung("Artefakte ändern...", "Daten wurden erfolgreich geändert.");
    schluesselfeld(kSpieler)->setText(
        QString::fromStdString(ZahlText(haupt.zustand().AktVersion.SpielerNr.get())));
}

const char* TdatArtefakteAeForm::speicherText(const Schluesselstand& s) const {
    return s.inBereich(kSpieler) ? "Daten wurden erfolgreich geändert."
                                 : "Grunddaten (ohne Spielerdaten) wurden erfolgreich geändert.";
}

} // namespace quasaron::ui
