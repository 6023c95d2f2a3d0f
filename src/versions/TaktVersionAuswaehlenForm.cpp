#include "versions/TaktVersionAuswaehlenForm.h"

#include "app/Codec.h"
#include "app/FormSchliessen.h"
#include "app/TsysMainForm.h"
#include "store/Zahlen.h"
#include "store/Zugriffsschicht.h"
#include "versions/VersionPruefen.h"

#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>

namespace quasaron::ui {

TaktVersionAuswaehlenForm::TaktVersionAuswaehlenForm(TsysMainForm& haupt, QWidget* eltern)
    : Versionslistenform(haupt, eltern, QString::fromUtf8("Version auswählen"),
                         QString::fromUtf8("&Auswählen")) {
    connect(aktionsKnopf(), &QPushButton::clicked, this, &TaktVersionAuswaehlenForm::AuswaehlenClick);
    connect(liste(), &QListWidget::itemDoubleClicked, this, &TaktVersionAuswaehlenForm::AuswaehlenClick);
}

void TaktVersionAuswaehlenForm::AuswaehlenClick() {
    Programmzustand& z = haupt().zustand();
    DialogDienst& dialoge = haupt().dialoge();
    haupt().datenMenuesAktivieren(false);
    // A selection that does not succeed leaves no version current: the menus are
    // disabled, and open windows must not go on with a version the status bar no longer names.
    bool ausgewaehlt = false;
    const auto ende = qScopeGuard([&] {
        if (!ausgewaehlt) z.keineVersion();
    });

    const Versionsregister registerDatei = z.versionsregister();
    if (!registerDatei.existiert()) return;
    const int zeile = gewaehlteZeile();
    if (zeile < 0) {
        dialoge.eaFehler(
            this, EaFehler{registerDatei.pfad(), "Keine Version ausgewählt.", EaFehler::Vorgang::Lesen});
        return;
    }
    auto gelesen = registerDatei.lesen(zeile);
    if (!gelesen) {
        dialoge.eaFehler(this, gelesen.fehler());
        return;
    }
    TVersionSatz satz = gelesen.wert();

    const auto pruefung = VersionPruefen(z, satz, [&](Datenstand stand) {
        const QString titel = QString::fromUtf8("Versionsprüfung");
        if (stand == Datenstand::Neuer) {
            dialoge.meldung(
                this, titel,
                QString::fromUtf8("Die Programmversion ist älter als die ausgewählten Spieldaten\r"
                                  "Mit dieser Version können sie die Spieldaten nicht auswählen."),
                DialogDienst::Knoepfe::Ok, DialogDienst::Symbol::Warnung);
            return false;
        }
        return dialoge.meldung(
                   this, titel,
                   QString::fromUtf8("Die Programmversion ist neuer als die ausgewählten Spieldaten\r"
                                     "Sollen die Spieldaten aktualisiert werden?"),
                   DialogDienst::Knoepfe::OkAbbrechen,
                   DialogDienst::Symbol::Frage) == DialogDienst::Antwort::Ok;
    });
    if (pruefung.fehler) dialoge.eaFehler(this, *pruefung.fehler);
    if (!pruefung.auswaehlbar) return;

    // The game data of the chosen version, read before anything of the state changes.
    TSpieldaten spieldaten{};
    Zugriffsschicht daten(satz, spieldaten);
    if (const Ergebnis<void> e = daten.ganzLesen(Datei::GAMEDATA, Index{}, spieldaten); !e) {
        dialoge.eaFehler(this, e.fehler());
        return;
    }
    ausgewaehlt = true;
    z.versionSetzen(satz, spieldaten); // the status bar follows
    haupt().datenMenuesAktivieren(true);
    FormSchliessen(this);
}

} // namespace quasaron::ui
