/*
 * Builds one form over two buffers, SONST.REC and SONST2.REC, under the SONST.REC player key.
 * Column 0 holds the people name and eleven credit accounts, seven from SONST.REC and four from
 * SONST2.REC. Column 1 holds the values, the research shares, the tax rate and the counter.
 */
#include "editors/player/TdatSonstigeDatenAeForm.h"

#include "records/Spielerbeschreibungen.h"

namespace quasaron::ui {

TdatSonstigeDatenAeForm::TdatSonstigeDatenAeForm(Formkontext& kontext, QWidget* eltern)
    : Satzeditor(kontext, eltern, QStringLiteral("sonstige Spielerdaten ändern")) {
    const SonstBeschreibung& s = SonstDatei();
    const Sonst2Beschreibung& s2 = Sonst2Datei();
    puffer(s);
    puffer(s2);
    schluessel(s.schluessel()[SonstBeschreibung::kSpieler]);
    gruppen({{nullptr, ""}});
    feld(s.volksname);
    // The list order is the screen order, so the SONST2.REC accounts follow the seven SONST.REC
    // ones.
    for (const Feld<Ganzzahl>* f : {&s.credits, &s.creditsArmeewertkonto, &s.creditsZivilwertkonto,
                                    &s.creditsSoldatenausbildung, &s.creditsWerftwartungskonto,
                                    &s.creditsFlottenwartungskonto, &s.creditsSonderkonto, &s2.creditsBVK,
                                    &s2.creditsSpionageabwehr, &s2.creditsFlottenAK, &s2.creditsHSTKonto})
        feld(*f);
    // rechts puts a field in column 1.
    const Lage rechts{.spalte = 1};
    feld(s.volkswert, rechts);
    feld(s.armeewert, rechts);
    feld(s.zivilwert, rechts);
    // Also column 1, but it opens the research block with a heading.
    feld(s.forschungVolkswert, {.spalte = 1, .ueberschrift = "Forschungswerte (in Prozent)"});
    feld(s.forschungArmeewert, rechts);
    feld(s.forschungZivilwert, rechts);
    feld(s.steuersatz, rechts);
    feld(s.evaZaehler, rechts);
    aufbauEnde();
    knoepfeAufbauen("Spielerdaten", "Speichern", "&Abbruch");
    aktuellenSpielerEintragen();
}

} // namespace quasaron::ui
