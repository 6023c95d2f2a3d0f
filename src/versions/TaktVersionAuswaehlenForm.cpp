/*
 * Makes the version chosen in the registry list the current one. A click on the action button or a
 * double click on a line runs AuswaehlenClick. It reads the chosen registry record and lets
 * VersionPruefen accept it, convert it after asking, or refuse it. It then reads that version's
 * game data, and dateienPruefen checks its files and, if the user agrees, completes them behind a
 * progress dialog. The data menus stay off, and a scope guard clears the current version on every
 * return except the one path that sets the new version, enables the menus and closes the form.
 */
#include "versions/TaktVersionAuswaehlenForm.h"

#include "app/Codec.h"
#include "app/FormSchliessen.h"
#include "app/DialogDienst.h"
#include "app/Formkontext.h"
#include "store/Zahlen.h"
#include "store/Zugriffsschicht.h"
#include "versions/VersionPruefen.h"
#include "versions/Versionsergaenzung.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>

#include <algorithm>

namespace quasaron::ui {

TaktVersionAuswaehlenForm::TaktVersionAuswaehlenForm(Formkontext& kontext, QWidget* eltern)
    : Versionslistenform(kontext, eltern, QString::fromUtf8("Version auswählen"),
                         QString::fromUtf8("&Auswählen")) {
    connect(aktionsKnopf(), &QPushButton::clicked, this, &TaktVersionAuswaehlenForm::AuswaehlenClick);
    // A double click on a line selects exactly as the button does.
    connect(liste(), &QListWidget::itemDoubleClicked, this, &TaktVersionAuswaehlenForm::AuswaehlenClick);
}

void TaktVersionAuswaehlenForm::AuswaehlenClick() {
    Programmzustand& z = kontext().zustand();
    DialogDienst& dialoge = kontext().dialoge();
    kontext().datenMenuesAktivieren(false);
    // A selection that does not succeed leaves no version current: the menus are
    // disabled, and open windows must not go on with a version the status bar no longer names.
    bool ausgewaehlt = false;
    // The guard runs on every early return below, including a missing registry or a refused
    // version, so each failure ends with no current version.
    const auto ende = qScopeGuard([&] {
        if (!ausgewaehlt) z.keineVersion();
    });

    const Versionsregister registerDatei = z.versionsregister();
    // No registry file: the method returns without a message, and the guard still clears the
    // version.
    if (!registerDatei.existiert()) return;
    const int zeile = gewaehlteZeile();
    // A negative line means nothing is selected, which is reported as a read error on the registry
    // path.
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

    // Newer data only gets a warning, and false is returned for it. Older data asks OK/Cancel, and
    // OK lets VersionPruefen convert the files and restamp satz with the program version.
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
    // A failed conversion is shown first; auswaehlbar is then false, so the next line stops.
    if (pruefung.fehler) dialoge.eaFehler(this, *pruefung.fehler);
    if (!pruefung.auswaehlbar) return;

    // The game data of the chosen version, read (never created) before anything of the state changes.
    const Ergebnis<TSpieldaten> spielGelesen = SpieldatenLesen(satz.Verzeichnis.text());
    if (!spielGelesen) {
        dialoge.eaFehler(this, spielGelesen.fehler());
        return;
    }
    const TSpieldaten spieldaten = spielGelesen.wert();
    // May write files, but only after the user agrees to complete them.
    if (!dateienPruefen(satz.Verzeichnis.text(), spieldaten)) return;
    // Set before versionSetzen so that the scope guard leaves the new version in place.
    ausgewaehlt = true;
    z.versionSetzen(satz, spieldaten); // the status bar follows
    kontext().datenMenuesAktivieren(true);
    FormSchliessen(this);
}

bool TaktVersionAuswaehlenForm::dateienPruefen(const std::string& verzeichnis,
                                               const TSpieldaten& spieldaten) {
    DialogDienst& dialoge = kontext().dialoge();
    const QString titel = QString::fromUtf8("Versionsprüfung");
    const Dateilage lage = VersionsdateienPruefen(verzeichnis, spieldaten);
    if (lage.fehler) {
        dialoge.eaFehler(this, *lage.fehler);
        return false;
    }
    // InOrdnung passes and Beschaedigt is refused with the check's text; only Unvollstaendig falls
    // through to the question below.
    switch (lage.art) {
    case Dateilage::Art::InOrdnung:
        return true;
    case Dateilage::Art::Beschaedigt:
        dialoge.meldung(this, titel, QString::fromStdString(lage.text), DialogDienst::Knoepfe::Ok,
                        DialogDienst::Symbol::Warnung);
        return false;
    case Dateilage::Art::Unvollstaendig:
        break;
    }
    // Nothing is written without the user's word; stopping is the default.
    const QStringList knoepfe{QString::fromUtf8("&Ergänzen"), QStringLiteral("&Abbrechen")};
    // Only answer 0, Ergänzen, goes on; any other answer stops without writing.
    if (dialoge.frage(this, titel, QString::fromStdString(lage.text), knoepfe, 1, 1) != 0) return false;

    QProgressDialog fortschritt(QString::fromUtf8("Die Version wird ergänzt …"), QString(), 0, 100, this);
    fortschritt.setWindowTitle(titel);
    // No cancel button: the completion runs to its end once started.
    fortschritt.setCancelButton(nullptr);
    fortschritt.setMinimumWidth(420);
    fortschritt.setWindowModality(Qt::WindowModal);
    // The dialog appears only if the work lasts longer than 500 ms.
    fortschritt.setMinimumDuration(500);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const Ergebnis<void> r = VersionErgaenzen(
        verzeichnis, spieldaten, lage.ergaenzen, [&](std::uint64_t fertig, std::uint64_t alle) {
            // Percent done: 250 of 1000 units gives 250*100/1000 = 25. The max with 1 keeps an
            // empty total from dividing by zero.
            fortschritt.setValue(static_cast<int>(fertig * 100 / std::max<std::uint64_t>(alle, 1)));
        });
    // The cursor is restored before any error dialog can show.
    QGuiApplication::restoreOverrideCursor();
    fortschritt.reset();
    if (!r) {
        dialoge.eaFehler(this, r.fehler());
        return false;
    }
    return true;
}

} // namespace quasaron::ui
