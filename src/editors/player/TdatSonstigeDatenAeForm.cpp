#include "editors/player/TdatSonstigeDatenAeForm.h"

#include "app/TsysMainForm.h"
#include "store/TSonstSatz.h"

namespace quasaron::ui {

namespace {

enum { kSonst, kSonst2 };

std::vector<Feldbindung> Tabelle() {
    using S = TSonstSatz;
    using S2 = TSonst2Satz;
    return {
        Feld("Volksname", kSonst, QUASARON_FELD(S, Volksname)).maximal(20),
        Feld("Credits", kSonst, QUASARON_FELD(S, Credits)),
        Feld("Credits (Armeewertkonto)", kSonst, QUASARON_FELD(S, CreditsArmeewertkonto)),
        Feld("Credits (Zivilwertkonto)", kSonst, QUASARON_FELD(S, CreditsZivilwertkonto)),
        Feld("Credits (Soldatenausbildung)", kSonst, QUASARON_FELD(S, CreditsSoldatenausbildung)),
        Feld("Credits (Werftwartungskonto)", kSonst, QUASARON_FELD(S, CreditsWerftwartungskonto)),
        Feld("Credits (Flottenwartungskonto)", kSonst, QUASARON_FELD(S, CreditsFlottenwartungskonto)),
        Feld("Credits (Sonderkonto)", kSonst, QUASARON_FELD(S, CreditsSonderkonto)),
        Feld("Credits (BVK)", kSonst2, QUASARON_FELD(S2, CreditsBVK)),
        Feld("Credits (Spionageabwehr)", kSonst2, QUASARON_FELD(S2, CreditsSpionageabwehr)),
        Feld("Credits (Flotten- AK)", kSonst2, QUASARON_FELD(S2, CreditsFlottenAK)),
        Feld("Credits (HST-Konto)", kSonst2, QUASARON_FELD(S2, CreditsHSTKonto)),
        Feld("Volkswert", kSonst, QUASARON_FELD(S, Volkswert), {.spalte = 1}).maximal(2),
        Feld("Armeewert", kSonst, QUASARON_FELD(S, Armeewert), {.spalte = 1}).maximal(3),
        Feld("Zivilwert", kSonst, QUASARON_FELD(S, Zivilwert), {.spalte = 1}).maximal(3),
        Feld("Volkswert", kSonst, QUASARON_FELD(S, ForschungVolkswert), {.spalte = 1})
            .maximal(3)
            .ueber("Forschungswerte (in Prozent)"),
        Feld("Armeewert", kSonst, QUASARON_FELD(S, ForschungArmeewert), {.spalte = 1}).maximal(3),
        Feld("Zivilwert", kSonst, QUASARON_FELD(S, ForschungZivilwert), {.spalte = 1}).maximal(3),
        Feld("Steuersatz", kSonst, QUASARON_FELD(S, Steuersatz), {.spalte = 1}).maximal(3),
        Feld("EVA Zähler", kSonst, QUASARON_FELD(S, EVAZaehler), {.spalte = 1}).maximal(3),
    };
}

} // namespace

TdatSonstigeDatenAeForm::TdatSonstigeDatenAeForm(TsysMainForm& haupt, QWidget* eltern)
    : Satzeditor(haupt, eltern, QStringLiteral("sonstige Spielerdaten ändern"),
                 {Satzdatei::von<Datei::SONST>(), Satzdatei::von<Datei::SONST2>()}) {
    schluesselHinzufuegen("Spielernr.", [](const TSpieldaten& s) { return s.Spieleranzahl.get(); });
    felderAufbauen({{nullptr, ""}}, Tabelle());
    knoepfeAufbauen("Spielerdaten", "Speichern", "&Abbruch");
    aktuellenSpielerEintragen();
}

} // namespace quasaron::ui
