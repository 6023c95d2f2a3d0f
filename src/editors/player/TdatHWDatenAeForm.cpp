#include "editors/player/TdatHWDatenAeForm.h"

#include "app/Codec.h"
#include "app/Formkontext.h"
#include "editors/player/Heimatwelten.h"
#include "records/Spielerbeschreibungen.h"
#include "store/Zahlen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QSignalBlocker>

namespace quasaron::ui {

namespace {

enum { kGalaxie, kSonne, kPlanet };

bool ImBereich(std::int32_t wert, std::int32_t hoechstwert) {
    return wert >= 1 && wert <= hoechstwert;
}

void Leeren(QComboBox* liste) {
    const QSignalBlocker sperre(liste);
    liste->clear();
    if (liste->isEditable()) liste->clearEditText();
}

// Fills a list with its items and selects the item of number gewaehlt, if there is one.
void Fuellen(QComboBox* liste, const std::vector<std::int32_t>& nummern, std::int32_t gewaehlt,
             std::string (*eintrag)(std::int32_t)) {
    const QSignalBlocker sperre(liste);
    liste->clear();
    int auswahl = -1;
    for (std::int32_t n : nummern) {
        if (n == gewaehlt) auswahl = liste->count();
        liste->addItem(Text(eintrag(n)));
    }
    liste->setCurrentIndex(auswahl);
    if (auswahl < 0 && liste->isEditable()) liste->clearEditText();
}

} // namespace

// Item i stands for number i + 1 while a list holds every galaxy, sun or planet; the
// number saved is read from the list's text, chosen or typed.
TdatHWDatenAeForm::TdatHWDatenAeForm(Formkontext& kontext, QWidget* eltern)
    : Satzeditor(kontext, eltern, QStringLiteral("Heimatweltdaten")) {
    for (int i = 0; i < 3; ++i)
        puffer(HeimatDatei(i), 0, Vorlesen::Nichts);
    schluessel(HeimatDatei(0).schluessel()[0]);
    gruppen({{nullptr, ""}});
    for (int i = 0; i < 3; ++i)
        m_listen[i] = feld(HeimatDatei(i).wert);
    aufbauEnde();
    // A sun or planet number may be typed instead of chosen; it never becomes an item.
    sonnenliste()->setEditable(true);
    planetenliste()->setEditable(true);
    QGridLayout* raster = gruppenLayout(0);
    m_nurEigene = new QCheckBox(QStringLiteral("Nur eigene Welten"), raster->parentWidget());
    raster->addWidget(m_nurEigene, raster->rowCount(), 1);
    raster->setColumnStretch(1, 1);
    for (QComboBox* l : m_listen)
        l->setMinimumContentsLength(16);

    connect(galaxieliste(), &QComboBox::currentIndexChanged, this, [this] { sonnenAufbauen(); });
    connect(sonnenliste(), &QComboBox::currentTextChanged, this, [this] { planetenAufbauen(); });
    connect(m_nurEigene, &QCheckBox::toggled, this, [this] { sonnenAufbauen(); });

    knoepfeAufbauen("Spielerdaten", "Speichern", "&Abbruch");
    speicherMeldung("Heimatweltdaten", "Daten wurden erfolgreich geändert.");
    galaxienFuellen();
    aktuellenSpielerEintragen();
}

std::int32_t TdatHWDatenAeForm::nummer(int i) const {
    return FeldZahl(Bytes(m_listen[i]->currentText()));
}

// Every galaxy PLANET1.REC has room for: damaged counts build no endless list.
void TdatHWDatenAeForm::galaxienFuellen() {
    const std::vector<std::int32_t> alle =
        GalaxienAuswahl(kontext().zustand().daten(), kontext().zustand().AktSpieldaten);
    Fuellen(galaxieliste(), alle, 0, GalaxieEintrag);
}

// Every change of the player: the first galaxy, no suns and planets.
void TdatHWDatenAeForm::nachLeeren() {
    for (std::int32_t& h : m_heimat)
        h = 0;
    if (!m_nurEigene) return; // while the base builds the table
    {
        const QSignalBlocker sperre(galaxieliste());
        galaxieliste()->setCurrentIndex(galaxieliste()->count() > 0 ? 0 : -1);
    }
    Leeren(sonnenliste());
    Leeren(planetenliste());
}

void TdatHWDatenAeForm::vorLaden(const Schluesselstand&) {
    m_laedt = true;
}

// The home world read: its galaxy selected and the lists built, or, without a galaxy
// in range, the galaxies without a choice and no suns and planets.
void TdatHWDatenAeForm::nachLaden(const Schluesselstand&) {
    m_laedt = false;
    for (int i = 0; i < 3; ++i)
        m_heimat[i] = pufferBytes(i)[0];
    Leeren(sonnenliste());
    Leeren(planetenliste());
    if (ImBereich(m_heimat[kGalaxie], galaxieliste()->count())) {
        {
            const QSignalBlocker sperre(galaxieliste());
            galaxieliste()->setCurrentIndex(m_heimat[kGalaxie] - 1);
        }
        sonnenAufbauen();
    } else {
        galaxienFuellen();
    }
}

void TdatHWDatenAeForm::sonnenAufbauen() {
    if (m_laedt) return;
    const std::int32_t g = galaxieliste()->currentIndex() + 1;
    Programmzustand& z = kontext().zustand();
    const std::vector<std::int32_t> sonnen =
        SonnenAuswahl(z.daten(), z.AktSpieldaten, schluesselWert(0), g, m_nurEigene->isChecked());
    Fuellen(sonnenliste(), sonnen, g == m_heimat[kGalaxie] ? m_heimat[kSonne] : 0, SonnenEintrag);
    planetenAufbauen();
}

void TdatHWDatenAeForm::planetenAufbauen() {
    if (m_laedt) return;
    const std::int32_t g = galaxieliste()->currentIndex() + 1;
    const std::int32_t s = nummer(kSonne);
    Programmzustand& z = kontext().zustand();
    const std::vector<std::int32_t> planeten =
        PlanetenAuswahl(z.daten(), z.AktSpieldaten, schluesselWert(0), g, s, m_nurEigene->isChecked());
    const bool heimatsonne = g == m_heimat[kGalaxie] && s == m_heimat[kSonne];
    Fuellen(planetenliste(), planeten, heimatsonne ? m_heimat[kPlanet] : 0, PlanetEintrag);
}

// Saved only when galaxy, sun and planet are each in range.
QString TdatHWDatenAeForm::speichernHindernis(const Schluesselstand&) const {
    const TSpieldaten& z = kontext().zustand().AktSpieldaten;
    const struct {
        const char* name;
        std::int32_t hoechstwert;
    } liste[] = {{"Galaxie", z.Galaxieanzahl.get()}, {"Sonne", z.Sonnenanzahl.get()}, {"Planet", z.Planetenanzahl.get()}};
    for (int i = 0; i < 3; ++i)
        if (!ImBereich(nummer(i), liste[i].hoechstwert))
            return QStringLiteral("Nichts gespeichert: „%1“ reicht von 1 bis %2.")
                .arg(QString::fromUtf8(liste[i].name))
                .arg(liste[i].hoechstwert);
    return {};
}

// The numbers saved are shown as the home world from now on.
void TdatHWDatenAeForm::nachUebernehmen(int satz, std::uint8_t* p) {
    m_heimat[satz] = p[0];
}

} // namespace quasaron::ui
