#include "versions/TaktVersionAuswaehlenForm.h"

#include "app/Codec.h"
#include "app/TsysMainForm.h"
#include "store/Zahlen.h"
#include "store/Zugriffsschicht.h"
#include "versions/FormSchliessen.h"
#include "versions/VersionPruefen.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quasaron::ui {

TaktVersionAuswaehlenForm::TaktVersionAuswaehlenForm(TsysMainForm& haupt, QWidget* eltern)
    : QWidget(eltern), m_haupt(haupt) {
    setWindowTitle(QString::fromUtf8("Version auswählen"));
    auto* aussen = new QVBoxLayout(this);
    m_liste = new QListWidget(this);
    m_liste->setMinimumSize(360, 200);
    aussen->addWidget(m_liste);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    m_auswaehlen = new QPushButton(QString::fromUtf8("&Auswählen"), this);
    m_abbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    knoepfe->addWidget(m_auswaehlen);
    knoepfe->addWidget(m_abbruch);
    aussen->addLayout(knoepfe);

    connect(m_auswaehlen, &QPushButton::clicked, this, &TaktVersionAuswaehlenForm::AuswaehlenClick);
    connect(m_liste, &QListWidget::itemDoubleClicked, this, &TaktVersionAuswaehlenForm::AuswaehlenClick);
    connect(m_abbruch, &QPushButton::clicked, this, [this] { FormSchliessen(this); });
    FormCreate();
}

void TaktVersionAuswaehlenForm::FormCreate() {
    m_liste->clear();
    for (const TVersionSatz& satz : m_haupt.zustand().versionsregister().liste())
        m_liste->addItem(Text(Versionsregister::listenZeile(satz)));
}

void TaktVersionAuswaehlenForm::AuswaehlenClick() {
    Programmzustand& z = m_haupt.zustand();
    DialogDienst& dialoge = m_haupt.dialoge();
    m_haupt.datenMenuesAktivieren(false);

    const Versionsregister registerDatei = z.versionsregister();
    if (!registerDatei.existiert()) return;
    const int zeile = m_liste->currentRow();
    if (zeile < 0) {
        dialoge.eaFehler(this, EaFehler{registerDatei.pfad(), "Keine Version ausgewählt."});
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
                DialogDienst::Knoepfe::Ok);
            return false;
        }
        return dialoge.meldung(
                   this, titel,
                   QString::fromUtf8("Die Programmversion ist neuer als die ausgewählten Spieldaten\r"
                                     "Sollen die Spieldaten aktualisiert werden?"),
                   DialogDienst::Knoepfe::OkAbbrechen) == DialogDienst::Antwort::Ok;
    });
    if (pruefung.fehler) dialoge.eaFehler(this, *pruefung.fehler);
    if (!pruefung.auswaehlbar) return;

    // The game data of the chosen version, read before anything of the state changes.
    TSpieldaten spieldaten{};
    Zugriffsschicht daten(satz, spieldaten);
    if (!daten.lesen(Datei::GAMEDATA, Index{}, spieldaten)) {
        EaFehler f = daten.letzterFehler();
        if (f.datei.empty()) f.datei = daten.pfad(Zugriffsschicht::dateiName(Datei::GAMEDATA));
        dialoge.eaFehler(this, f);
        return;
    }
    z.AktVersion = satz;
    z.AktSpieldaten = spieldaten;

    m_haupt.statusSetzen(0, QStringLiteral("Spiel: ") + QString::fromStdString(ZahlText(satz.SpielNr)));
    m_haupt.statusSetzen(1, QStringLiteral("Spieler: ") + QString::fromStdString(ZahlText(satz.SpielerNr)));
    m_haupt.statusSetzen(2, Text(("Volk: " + satz.Volk.text()).substr(0, 26)));
    m_haupt.datenMenuesAktivieren(true);
    FormSchliessen(this);
}

} // namespace quasaron::ui
