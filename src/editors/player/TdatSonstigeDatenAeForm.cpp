#include "editors/player/TdatSonstigeDatenAeForm.h"

#include "app/TsysMainForm.h"
#include "editors/player/TSonstSatz.h"

namespace quasaron::ui {

namespace {

enum { kSonst, kSonst2 };

std::vector<Feldbindung> Tabelle() {
    using S = TSonstSatz;
    using S2 = TSonst2Satz;
    std::vector<Feldbindung> t = {
        Textfeld("Volksname", kSonst, offsetof(S, Volksname), 20, 0, 0, 20),
        Ganzzahlfeld<Int32LE>("Credits", kSonst, offsetof(S, Credits), 0, 0),
        Ganzzahlfeld<Int32LE>("Credits (Armeewertkonto)", kSonst, offsetof(S, CreditsArmeewertkonto), 0, 0),
        Ganzzahlfeld<Int32LE>("Credits (Zivilwertkonto)", kSonst, offsetof(S, CreditsZivilwertkonto), 0, 0),
        Ganzzahlfeld<Int32LE>("Credits (Soldatenausbildung)", kSonst, offsetof(S, CreditsSoldatenausbildung),
                              0, 0),
        Ganzzahlfeld<Int32LE>("Credits (Werftwartungskonto)", kSonst, offsetof(S, CreditsWerftwartungskonto),
                              0, 0),
        Ganzzahlfeld<Int32LE>("Credits (Flottenwartungskonto)", kSonst,
                              offsetof(S, CreditsFlottenwartungskonto), 0, 0),
        Ganzzahlfeld<Int32LE>("Credits (Sonderkonto)", kSonst, offsetof(S, CreditsSonderkonto), 0, 0),
        Ganzzahlfeld<Int32LE>("Credits (BVK)", kSonst2, offsetof(S2, CreditsBVK), 0, 0),
        Ganzzahlfeld<Int32LE>("Credits (Spionageabwehr)", kSonst2, offsetof(S2, CreditsSpionageabwehr), 0, 0),
        Ganzzahlfeld<Int32LE>("Credits (Flotten- AK)", kSonst2, offsetof(S2, CreditsFlottenAK), 0, 0),
        Ganzzahlfeld<Int32LE>("Credits (HST-Konto)", kSonst2, offsetof(S2, CreditsHSTKonto), 0, 0),
        Ganzzahlfeld<UInt8>("Volkswert", kSonst, offsetof(S, Volkswert), 0, 1, 2),
        Ganzzahlfeld<UInt8>("Armeewert", kSonst, offsetof(S, Armeewert), 0, 1, 3),
        Ganzzahlfeld<UInt8>("Zivilwert", kSonst, offsetof(S, Zivilwert), 0, 1, 3),
        Ganzzahlfeld<UInt8>("Volkswert", kSonst, offsetof(S, ForschungVolkswert), 0, 1, 3),
        Ganzzahlfeld<UInt8>("Armeewert", kSonst, offsetof(S, ForschungArmeewert), 0, 1, 3),
        Ganzzahlfeld<UInt8>("Zivilwert", kSonst, offsetof(S, ForschungZivilwert), 0, 1, 3),
        Ganzzahlfeld<Int32LE>("Steuersatz", kSonst, offsetof(S, Steuersatz), 0, 1, 3),
        Ganzzahlfeld<UInt8>("EVA Zähler", kSonst, offsetof(S, EVAZaehler), 0, 1, 3),
    };
    t[15].ueberschrift = "Forschungswerte (in Prozent)";
    return t;
}

} // namespace

TdatSonstigeDatenAeForm::TdatSonstigeDatenAeForm(TsysMainForm& haupt, QWidget* eltern)
    : Satzeditor(haupt, eltern, QStringLiteral("sonstige Spielerdaten ändern"),
                 {{Datei::SONST, sizeof(TSonstSatz)}, {Datei::SONST2, sizeof(TSonst2Satz)}}) {
    schluesselHinzufuegen("Spielernr.", [](const TSpieldaten& s) { return s.Spieleranzahl.get(); });
    felderAufbauen({{nullptr, ""}}, Tabelle());
    knoepfeAufbauen("Spielerdaten", "Speichern", "&Abbruch");
    aktuellenSpielerEintragen();
}

} // namespace quasaron::ui
