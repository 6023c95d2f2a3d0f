#include "editors/player/TdatHWDatenAeForm.h"

#include "app/Codec.h"
#include "app/TsysMainForm.h"
#include "store/Zahlen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace quasaron::ui {

namespace {

// A list whose number is read from the beginning of its text (typed or chosen). Typed
// text never becomes an item.
QComboBox* Liste(QWidget* eltern, bool editierbar) {
    auto* liste = new QComboBox(eltern);
    liste->setEditable(editierbar);
    liste->setInsertPolicy(QComboBox::NoInsert);
    liste->setMinimumContentsLength(16);
    return liste;
}

std::int32_t Nummer(const QComboBox* liste) {
    return FeldZahl(Bytes(liste->currentText()));
}

void Leeren(QComboBox* liste) {
    const QSignalBlocker sperre(liste);
    liste->clear();
    if (liste->isEditable()) liste->clearEditText();
}

} // namespace

TdatHWDatenAeForm::TdatHWDatenAeForm(TsysMainForm& haupt, QWidget* eltern)
    : Satzeditor(haupt, eltern, QStringLiteral("Heimatweltdaten"), {}) {
    schluesselHinzufuegen("Spielernr.", [](const TSpieldaten& s) { return s.Spieleranzahl.get(); });
    felderAufbauen({{nullptr, ""}}, {});
    QGridLayout* raster = gruppenLayout(0);
    QWidget* ort = raster->parentWidget();
    m_galaxie = Liste(ort, false);
    m_sonne = Liste(ort, true);
    m_planet = Liste(ort, true);
    const char* namen[3] = {"Galaxie", "Sonne", "Planet"};
    QComboBox* listen[3] = {m_galaxie, m_sonne, m_planet};
    for (int i = 0; i < 3; ++i) {
        auto* beschriftung = new QLabel(QString::fromUtf8(namen[i]), ort);
        beschriftung->setBuddy(listen[i]);
        raster->addWidget(beschriftung, i, 0);
        raster->addWidget(listen[i], i, 1);
    }
    m_nurEigene = new QCheckBox(QStringLiteral("Nur eigene Welten"), ort);
    raster->addWidget(m_nurEigene, 3, 1);
    raster->setColumnStretch(1, 1);

    connect(m_galaxie, &QComboBox::currentIndexChanged, this, [this] { sonnenAufbauen(); });
    connect(m_sonne, &QComboBox::currentTextChanged, this, [this] { planetenAufbauen(); });
    connect(m_nurEigene, &QCheckBox::toggled, this, [this] { sonnenAufbauen(); });

    knoepfeAufbauen("Spielerdaten", "Speichern", "&Abbruch");
    galaxienFuellen();
    aktuellenSpielerEintragen();
}

std::int32_t TdatHWDatenAeForm::spieler() const {
    return FeldZahl(Bytes(schluesselfeld(0)->text()));
}

void TdatHWDatenAeForm::galaxienFuellen() {
    const QSignalBlocker sperre(m_galaxie);
    m_galaxie->clear();
    const std::int32_t g = haupt().zustand().AktSpieldaten.Galaxieanzahl.get();
    for (std::int32_t i = 1; i <= g; ++i)
        m_galaxie->addItem(Text(GalaxieEintrag(i)));
    m_galaxie->setCurrentIndex(-1);
}

// Every change of the player: the first galaxy, no suns and planets; with the player in
// range its home world (nachLaden).
void TdatHWDatenAeForm::nachLeeren() {
    m_heimat = {};
    if (!m_galaxie) return; // while the base builds its (empty) table
    {
        const QSignalBlocker sperre(m_galaxie);
        m_galaxie->setCurrentIndex(m_galaxie->count() > 0 ? 0 : -1);
    }
    Leeren(m_sonne);
    Leeren(m_planet);
}

void TdatHWDatenAeForm::nachLaden(const std::vector<std::int32_t>& schluessel) {
    m_heimat = HeimatweltLesen(haupt().zustand().daten(), schluessel.at(0));
    if (m_heimat.galaxie >= 1 && m_heimat.galaxie <= m_galaxie->count()) {
        {
            const QSignalBlocker sperre(m_galaxie);
            m_galaxie->setCurrentIndex(m_heimat.galaxie - 1);
        }
        sonnenAufbauen();
    } else {
        galaxienFuellen();
    }
}

void TdatHWDatenAeForm::sonnenAufbauen() {
    Leeren(m_sonne);
    const std::int32_t g = m_galaxie->currentIndex() + 1;
    Programmzustand& z = haupt().zustand();
    const std::vector<std::int32_t> sonnen =
        SonnenAuswahl(z.daten(), z.AktSpieldaten, spieler(), g, m_nurEigene->isChecked());
    {
        const QSignalBlocker sperre(m_sonne);
        int auswahl = -1;
        for (std::int32_t s : sonnen) {
            if (g == m_heimat.galaxie && s == m_heimat.sonne) auswahl = m_sonne->count();
            m_sonne->addItem(Text(SonnenEintrag(s)));
        }
        m_sonne->setCurrentIndex(auswahl);
        if (auswahl < 0) m_sonne->clearEditText();
    }
    planetenAufbauen();
}

void TdatHWDatenAeForm::planetenAufbauen() {
    Leeren(m_planet);
    const std::int32_t g = m_galaxie->currentIndex() + 1;
    const std::int32_t s = Nummer(m_sonne);
    Programmzustand& z = haupt().zustand();
    const std::vector<std::int32_t> planeten =
        PlanetenAuswahl(z.daten(), z.AktSpieldaten, spieler(), g, s, m_nurEigene->isChecked());
    const QSignalBlocker sperre(m_planet);
    int auswahl = -1;
    for (std::int32_t p : planeten) {
        if (g == m_heimat.galaxie && s == m_heimat.sonne && p == m_heimat.planet) auswahl = m_planet->count();
        m_planet->addItem(Text(PlanetEintrag(p)));
    }
    m_planet->setCurrentIndex(auswahl);
    if (auswahl < 0) m_planet->clearEditText();
}

// "Speichern" with the player in range: galaxy, sun and planet from the beginning of
// the lists' texts, each in its range, are written in that order.
void TdatHWDatenAeForm::nachUebernehmen(const std::vector<std::int32_t>& schluessel) {
    const TSpieldaten& zaehler = haupt().zustand().AktSpieldaten;
    const Heimatwelt welt{Nummer(m_galaxie), Nummer(m_sonne), Nummer(m_planet)};
    auto imBereich = [](std::int32_t w, std::int32_t max) { return w >= 1 && w <= max; };
    if (!imBereich(welt.galaxie, zaehler.Galaxieanzahl.get()) ||
        !imBereich(welt.sonne, zaehler.Sonnenanzahl.get()) ||
        !imBereich(welt.planet, zaehler.Planetenanzahl.get()))
        return;
    Zugriffsschicht& daten = haupt().zustand().daten();
    if (!HeimatweltSchreiben(daten, schluessel.at(0), welt)) {
        haupt().dialoge().eaFehler(this, daten.letzterFehler());
        return;
    }
    m_heimat = welt;
    haupt().dialoge().meldung(this, QStringLiteral("Heimatweltdaten"),
                              QStringLiteral("Daten wurden erfolgreich geändert."),
                              DialogDienst::Knoepfe::OkAbbrechen);
}

} // namespace quasaron::ui
