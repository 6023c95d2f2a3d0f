#include "editors/player/TdatStatiwerteAeForm.h"

#include "store/Formatkonstanten.h"
#include "store/TSonstSatz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace quasaron::ui {

namespace {

enum { kHauptspieler, kAndererSpieler };
enum { kGeortet, kNichtGeortet, kErlaubnis, kKeineErlaubnis, kBeziehung };

// Relation codes: item position.
constexpr const char* kBeziehungen[] = {"neutral", "Freund", "Feind", "Bündnis"};

// The status arrays have room for other players 1 to kStatusSpieler.
std::int32_t AndereSpieler(const TSpieldaten& s) {
    return std::min(s.Spieleranzahl.get(), kStatusSpieler);
}

std::vector<Feldbindung> Tabelle() {
    using S = TSonstSatz;
    return {
        Kasten("bereits geortet", 0, QUASARON_ELEMENT(S, Geortet, 0), Lage{0})
            .je(kAndererSpieler, 1, kStatusSpieler)
            .ueber("bekannt?"),
        Gegenkasten("noch nicht geortet", kGeortet, Lage{0}),
        Kasten("vorhanden", 0, QUASARON_ELEMENT(S, Ruesterlaubnis, 0), Lage{0})
            .je(kAndererSpieler, 1, kStatusSpieler)
            .ueber("Rüsterlaubnis?"),
        Gegenkasten("nicht vorhanden", kErlaubnis, Lage{0}),
        Liste("Freund/Feind", 0, QUASARON_ELEMENT(S, Beziehung, 0), kBeziehungen, Lage{0})
            .je(kAndererSpieler, 1, kStatusSpieler)
            .leer(255),
    };
}

} // namespace

TdatStatiwerteAeForm::TdatStatiwerteAeForm(TsysMainForm& haupt, QWidget* eltern)
    : Satzeditor(haupt, eltern, QStringLiteral("Statiwerte ändern"), {Satzdatei::von<Datei::SONST>()}) {
    schluesselHinzufuegen("Spielernr.", [](const TSpieldaten& s) { return s.Spieleranzahl.get(); });
    schluesselHinzufuegen("Spielernr.", AndereSpieler, {.pflicht = true, .gruppe = 0});
    ausserBereichBehalten(true);
    felderAufbauen({{nullptr, ""}}, Tabelle());
    listeFuellen(static_cast<QComboBox*>(steuerelement(kBeziehung)), {});
    knoepfeAufbauen("Spielerdaten", "Speichern", "&Abbruch", "Spielerdaten (Hauptspieler)");
    spielerdatenSchluessel(kAndererSpieler);
    aktuellenSpielerEintragen();
}

void TdatStatiwerteAeForm::schluesselGeaendert(int k) {
    const Schluesselstand s = stand();
    auto* liste = static_cast<QComboBox*>(steuerelement(kBeziehung));
    if (k == kHauptspieler) {
        // A new main player: the other player, the check boxes and the list start empty.
        if (!s.inBereich(kHauptspieler)) return;
        {
            const QSignalBlocker sperre(schluesselfeld(kAndererSpieler));
            schluesselfeld(kAndererSpieler)->clear();
        }
        for (int z : {kGeortet, kNichtGeortet, kErlaubnis, kKeineErlaubnis}) {
            auto* kasten = static_cast<QCheckBox*>(steuerelement(z));
            const QSignalBlocker sperre(kasten);
            kasten->setChecked(false);
        }
        listeFuellen(liste, {});
    } else if (s.pflichtImBereich) {
        QStringList namen;
        for (const char* n : kBeziehungen)
            namen << QString::fromUtf8(n);
        listeFuellen(liste, namen);
        laden();
    }
}

} // namespace quasaron::ui
