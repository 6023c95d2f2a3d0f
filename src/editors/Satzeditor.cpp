#include "editors/Satzeditor.h"

#include "app/Codec.h"
#include "app/FormSchliessen.h"
#include "app/Formnamen.h"
#include "app/DialogDienst.h"
#include "app/Formkontext.h"
#include "store/Zahlen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace quasaron::ui {

namespace {

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

bool Enthalten(std::initializer_list<int> nur, int p) {
    return nur.size() == 0 || std::find(nur.begin(), nur.end(), p) != nur.end();
}

} // namespace

Satzeditor::Satzeditor(Formkontext& kontext, QWidget* eltern, const QString& titel)
    : QWidget(eltern), m_kontext(kontext), m_plan(kontext.zustand().daten()), m_layout(new QVBoxLayout(this)),
      m_bau(this, m_layout) {
    setWindowTitle(titel);
}

int Satzeditor::puffer(const Dateibeschreibung& d, int satz, Vorlesen v) {
    return m_plan.pufferHinzufuegen(d, satz, v);
}

int Satzeditor::schluesselAnlegen(const Schluessel& s, QWidget* element, Schluesseloptionen o) {
    m_bau.schluesselElement(element, s.name, o.gruppe);
    Schluesselsteuer st;
    st.feld = qobject_cast<QLineEdit*>(element);
    st.liste = qobject_cast<QComboBox*>(element);
    m_schluessel.push_back(st);
    return m_plan.schluesselHinzufuegen(s, o.pflicht);
}

QLineEdit* Satzeditor::schluessel(const Schluessel& s, Schluesseloptionen o) {
    auto* feld = new QLineEdit(this);
    const int k = schluesselAnlegen(s, feld, o);
    connect(feld, &QLineEdit::textChanged, this, [this, k] { schluesselGeaendert(k); });
    return feld;
}

QComboBox* Satzeditor::schluesselListe(const Schluessel& s, Schluesseloptionen o) {
    auto* liste = new QComboBox(this);
    const int k = schluesselAnlegen(s, liste, o);
    connect(liste, &QComboBox::currentIndexChanged, this, [this, k] { schluesselGeaendert(k); });
    return liste;
}

QLineEdit* Satzeditor::schluesselgruppeFeld(const char* beschriftung) {
    auto* feld = new QLineEdit(this);
    m_bau.schluesselElement(feld, beschriftung, -1);
    return feld;
}

QWidget* Satzeditor::feldAnlegen(const Feldbeschreibung& f, const Lage& lage) {
    const int zeile = m_plan.zeileHinzufuegen(f);
    const Steuerart art = FeldSteuerart(f.art);
    std::span<const char* const> eintraege;
    if (const auto* a = std::get_if<Auswahl>(&f.art)) eintraege = a->eintraege;
    if (const auto* a = std::get_if<Bitauswahl>(&f.art)) eintraege = a->eintraege;
    QWidget* element =
        m_bau.steuerelement(art, f.beschriftung ? f.beschriftung : f.name.c_str(), eintraege, f.eingabelaenge, lage);
    m_bindung.feld(zeile, art, element);
    return element;
}

QCheckBox* Satzeditor::gegenkasten(const char* text, QCheckBox* partner, const Lage& lage) {
    auto* kasten = static_cast<QCheckBox*>(m_bau.steuerelement(Steuerart::Kasten, text, {}, 0, lage));
    int zeile = -1;
    for (int z = 0; z < m_plan.zeilenAnzahl() && zeile < 0; ++z)
        if (m_bindung.element(z) == partner) zeile = z;
    m_bindung.gegenkasten(kasten, zeile, this);
    return kasten;
}

QComboBox* Satzeditor::anzeigeliste(const char* text, std::span<const char* const> eintraege, const Lage& lage) {
    auto* liste = static_cast<QComboBox*>(m_bau.steuerelement(Steuerart::Liste, text, eintraege, 0, lage));
    m_bindung.anzeige(liste);
    return liste;
}

void Satzeditor::aufbauEnde() {
    m_bau.tabReihenfolgeSetzen();
    leeren({});
}

void Satzeditor::knoepfeAufbauen(const char* spielerdaten, const char* speichern, const char* abbruch,
                                 const char* hauptspieler) {
    auto* reihe = new QHBoxLayout;
    reihe->addStretch();
    if (hauptspieler) {
        auto* k = new QPushButton(Utf8(hauptspieler), this);
        connect(k, &QPushButton::clicked, this, [this] { SpielerdatenOeffnen(m_kontext, schluesselWert(0)); });
        reihe->addWidget(k);
    }
    if (spielerdaten) {
        auto* k = new QPushButton(Utf8(spielerdaten), this);
        connect(k, &QPushButton::clicked, this, [this] {
            SpielerdatenOeffnen(m_kontext, m_spielerdaten ? m_spielerdaten() : schluesselWert(0));
        });
        reihe->addWidget(k);
    }
    auto* s = new QPushButton(Utf8(speichern), this);
    connect(s, &QPushButton::clicked, this, [this] { this->speichern(); });
    reihe->addWidget(s);
    auto* a = new QPushButton(Utf8(abbruch), this);
    connect(a, &QPushButton::clicked, this, [this] { schliessen(); });
    reihe->addWidget(a);
    m_layout->addLayout(reihe);
}

void Satzeditor::aktuellenSpielerEintragen(int k) {
    schluesselfeld(k)->setText(QString::fromStdString(ZahlText(m_kontext.zustand().AktVersion.SpielerNr.get())));
}

QStringList Satzeditor::spielerliste(Namensersatz ersatz, std::int32_t anzahl) {
    QStringList liste;
    Programmzustand& z = m_kontext.zustand();
    if (anzahl < 0) anzahl = z.AktSpieldaten.Spieleranzahl.get();
    for (const std::string& s : SpielerlisteLesen(z.daten(), anzahl, ersatz))
        liste << Text(s);
    return liste;
}

QStringList Satzeditor::besitzerliste(Namensersatz ersatz, std::int32_t anzahl) {
    QStringList liste;
    Programmzustand& z = m_kontext.zustand();
    if (anzahl < 0) anzahl = z.AktSpieldaten.Spieleranzahl.get();
    for (const std::string& s : BesitzerlisteLesen(z.daten(), anzahl, ersatz))
        liste << Text(s);
    return liste;
}

void Satzeditor::listeFuellen(QComboBox* liste, const QStringList& eintraege) {
    const QSignalBlocker sperre(liste);
    liste->clear();
    liste->addItems(eintraege);
    liste->setCurrentIndex(-1);
    if (liste->isEditable()) liste->clearEditText();
}

void Satzeditor::koppeln(QWidget* quelle, QWidget* ziel, std::function<void()> f) {
    auto lauf = [ziel, f = std::move(f)] {
        const QSignalBlocker sperre(ziel);
        f();
    };
    if (auto* feld = qobject_cast<QLineEdit*>(quelle))
        connect(feld, &QLineEdit::textChanged, this, lauf);
    else if (auto* liste = qobject_cast<QComboBox*>(quelle))
        connect(liste, &QComboBox::currentIndexChanged, this, lauf);
    else if (auto* kasten = qobject_cast<QCheckBox*>(quelle))
        connect(kasten, &QCheckBox::toggled, this, lauf);
}

std::int32_t Satzeditor::schluesselWert(int i) const {
    const Schluesselsteuer& s = m_schluessel.at(static_cast<std::size_t>(i));
    if (s.feld) return FeldZahl(Bytes(s.feld->text()));
    return s.liste->currentIndex() + 1;
}

Schluesselstand Satzeditor::stand() const {
    Schluesselwerte werte;
    for (int i = 0; i < schluesselAnzahl(); ++i)
        werte.push_back(schluesselWert(i));
    return m_plan.bewerten(werte, m_kontext.zustand().AktSpieldaten);
}

void Satzeditor::leeren(std::initializer_list<int> nur) {
    m_bindung.leeren([this, nur](int zeile) { return Enthalten(nur, m_plan.pufferDerZeile(zeile)); },
                     nur.size() == 0);
    nachLeeren();
}

void Satzeditor::laden(std::initializer_list<int> nur) {
    const Schluesselstand s = stand();
    if (s.pflichtImBereich || !m_ausserBereichBehalten) leeren(nur);
    if (!s.pflichtImBereich) return;
    vorLaden(s);
    const std::vector<int> auswahl(nur);
    const Ladeergebnis e = m_plan.laden(s, auswahl);
    const auto werte = m_plan.werte(s);
    for (int z = 0; z < m_plan.zeilenAnzahl(); ++z)
        if (werte[static_cast<std::size_t>(z)] && Enthalten(nur, m_plan.pufferDerZeile(z)))
            m_bindung.anzeigen(z, *werte[static_cast<std::size_t>(z)]);
    m_bindung.gegenkaestenAbgleichen(werte);
    nachLaden(s);
    if (e.fehler) m_kontext.dialoge().eaFehler(this, *e.fehler);
}

bool Satzeditor::speichern() {
    const Schluesselstand s = stand();
    if (!s.pflichtImBereich || !speichernErlaubt(s)) return false;
    vorUebernehmen();
    std::vector<Steuerwert> werte;
    for (int z = 0; z < m_plan.zeilenAnzahl(); ++z)
        werte.push_back(m_bindung.wert(z));
    const Ergebnis<void> e = m_plan.speichern(s, werte, [this](int p, std::uint8_t* b) { nachUebernehmen(p, b); });
    if (!e) {
        m_kontext.dialoge().eaFehler(this, e.fehler());
        return false;
    }
    const char* text = speicherText(s);
    if (m_meldungTitel && text)
        m_kontext.dialoge().meldung(this, Utf8(m_meldungTitel), Utf8(text), DialogDienst::Knoepfe::OkAbbrechen);
    return true;
}

void Satzeditor::schliessen() {
    FormSchliessen(this);
}

QWidget* Satzeditor::SpielerdatenOeffnen(Formkontext& kontext, std::int32_t spieler) {
    if (spieler < 1 || spieler > kontext.zustand().AktSpieldaten.Spieleranzahl.get()) return nullptr;
    QWidget* form = kontext.formOeffnen(formname::kKontakte);
    if (auto* editor = qobject_cast<Satzeditor*>(form))
        editor->schluesselfeld(0)->setText(QString::fromStdString(ZahlText(spieler)));
    return form;
}

} // namespace quasaron::ui
