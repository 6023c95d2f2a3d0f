#include "editors/player/TdatTrupenBezAeForm.h"

#include "app/TsysMainForm.h"
#include "store/TTruppentypSatz.h"

#include <QFontMetrics>

namespace quasaron::ui {

namespace {

constexpr const char* kLabels[kTruppentypAnzahl] = {"Soldaten", "Kampfmechs", "Cyborgs", "Terminatoren",
                                                    "Spionageabwehr"};

// TRUPTYP1.REC to TRUPTYP5.REC in the current version directory, record p - 1; the
// record is the name alone, written without reading it first.
std::vector<Satzeditor::Satzdatei> Dateien(TsysMainForm& haupt) {
    std::vector<Satzeditor::Satzdatei> d;
    for (int k = 1; k <= kTruppentypAnzahl; ++k) {
        auto pfad = [&haupt, k] { return haupt.zustand().daten().pfad(TruppentypDateiName(k)); };
        auto satz = [](const Schluesselwerte& s) { return static_cast<std::int64_t>(s.at(0)) - 1; };
        d.push_back(
            Satzeditor::Satzdatei::aus(Direktquelle(pfad, satz), sizeof(TTruppentypSatz), Vorlesen::Nichts));
    }
    return d;
}

std::vector<Feldbindung> Tabelle() {
    std::vector<Feldbindung> t;
    for (int k = 0; k < kTruppentypAnzahl; ++k)
        t.push_back(Feld(kLabels[k], k, QUASARON_FELD(TTruppentypSatz, Name)));
    return t;
}

} // namespace

TdatTrupenBezAeForm::TdatTrupenBezAeForm(TsysMainForm& haupt, QWidget* eltern)
    : Satzeditor(haupt, eltern, QStringLiteral("Truppentypenbezeichnung"), Dateien(haupt)) {
    schluesselHinzufuegen("Spielernr.", [](const TSpieldaten& s) { return s.Spieleranzahl.get(); });
    felderAufbauen({{nullptr, ""}}, Tabelle());
    // Names of up to 255 characters: room for 40 of them.
    for (int k = 0; k < kTruppentypAnzahl; ++k) {
        QWidget* feld = steuerelement(k);
        feld->setMinimumWidth(feld->fontMetrics().averageCharWidth() * 40);
    }
    knoepfeAufbauen("Spielerdaten", "Speichern", "&Abbruch");
    speicherMeldung("Truppentypenbezeichnung", "Daten wurden erfolgreich geändert.");
    aktuellenSpielerEintragen();
}

} // namespace quasaron::ui
