#include "editors/Satzeditor.h"

#include "editors/Eingabegrenze.h"

#include "app/Codec.h"
#include "app/FormSchliessen.h"
#include "app/TsysMainForm.h"
#include "store/Zahlen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <string>

namespace quasaron::ui {

namespace {

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

std::int32_t FeldWert(const QLineEdit* feld) {
    return FeldZahl(Bytes(feld->text()));
}

} // namespace

Satzeditor::Satzeditor(TsysMainForm& haupt, QWidget* eltern, const QString& titel,
                       std::vector<Satzdatei> dateien)
    : QWidget(eltern), m_haupt(haupt) {
    setWindowTitle(titel);
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        Satzdatei& d = dateien[i];
        Satzdef def;
        def.groesse = d.groesse;
        def.vorlesen = d.ganzerSatz ? Vorlesen::Nichts : d.vorlesen;
        def.schluesselMaske = d.schluesselMaske;
        if (d.quelle) {
            def.quelle = d.quelle;
        } else {
            Indexfunktion f = d.index ? d.index : Indexfunktion([this, i](const Schluesselwerte& k) {
                return index(k, static_cast<int>(i));
            });
            def.quelle = Schichtquelle(haupt.zustand().daten(), d.datei, std::move(f));
        }
        m_plan.satzHinzufuegen(std::move(def));
    }
    m_layout = new QVBoxLayout(this);
    auto* schluesselGruppe = new QGroupBox(this);
    m_schluesselLayout = new QGridLayout(schluesselGruppe);
    m_layout->addWidget(schluesselGruppe);
}

QLineEdit* Satzeditor::schluesselgruppeFeld(const char* label) {
    auto* feld = new QLineEdit(this);
    auto* beschriftung = new QLabel(Utf8(label), this);
    beschriftung->setBuddy(feld);
    const int spalte = m_schluesselLayout->count();
    m_schluesselLayout->addWidget(beschriftung, 0, spalte);
    m_schluesselLayout->addWidget(feld, 0, spalte + 1);
    m_schluesselgruppe.push_back(feld);
    return feld;
}

int Satzeditor::schluesselAnlegen(const char* label, QWidget* element, Hoechstwert hoechstwert,
                                  Schluesseloptionen o) {
    auto* beschriftung = new QLabel(Utf8(label), this);
    beschriftung->setBuddy(element);
    if (o.gruppe < 0) {
        const int spalte = m_schluesselLayout->count();
        m_schluesselLayout->addWidget(beschriftung, 0, spalte);
        m_schluesselLayout->addWidget(element, 0, spalte + 1);
        m_schluesselgruppe.push_back(element);
    }
    Schluessel s;
    s.feld = qobject_cast<QLineEdit*>(element);
    s.liste = qobject_cast<QComboBox*>(element);
    s.beschriftung = beschriftung;
    s.gruppe = o.gruppe;
    m_schluessel.push_back(s);
    return m_plan.schluesselHinzufuegen(Schluesseldef{std::move(hoechstwert), o.pflicht});
}

QLineEdit* Satzeditor::schluesselHinzufuegen(const char* label, Hoechstwert hoechstwert,
                                             Schluesseloptionen o) {
    auto* feld = new QLineEdit(this);
    const int k = schluesselAnlegen(label, feld, std::move(hoechstwert), o);
    connect(feld, &QLineEdit::textChanged, this, [this, k] { schluesselGeaendert(k); });
    return feld;
}

QComboBox* Satzeditor::schluesselListeHinzufuegen(const char* label, Hoechstwert hoechstwert,
                                                  Schluesseloptionen o) {
    auto* liste = new QComboBox(this);
    const int k = schluesselAnlegen(label, liste, std::move(hoechstwert), o);
    connect(liste, &QComboBox::currentIndexChanged, this, [this, k] { schluesselGeaendert(k); });
    return liste;
}

void Satzeditor::felderAufbauen(std::vector<Gruppe> gruppen, std::vector<Feldbindung> tabelle) {
    m_plan.tabelleSetzen(std::move(tabelle));
    QTabWidget* seiten = nullptr;
    std::map<std::string, QVBoxLayout*> seitenLayouts;
    for (const Gruppe& g : gruppen) {
        QWidget* ort = this;
        QVBoxLayout* ziel = m_layout;
        if (g.seite) {
            if (!seiten) {
                seiten = new QTabWidget(this);
                m_layout->addWidget(seiten);
            }
            auto it = seitenLayouts.find(g.seite);
            if (it == seitenLayouts.end()) {
                auto* seite = new QWidget(seiten);
                seiten->addTab(seite, Utf8(g.seite));
                it = seitenLayouts.emplace(g.seite, new QVBoxLayout(seite)).first;
            }
            ziel = it->second;
            ort = ziel->parentWidget();
        }
        QWidget* rahmen = g.titel ? new QGroupBox(Utf8(g.titel), ort) : new QWidget(ort);
        auto* raster = new QGridLayout(rahmen);
        ziel->addWidget(rahmen);
        m_gruppenLayouts.push_back(raster);
    }
    for (auto& [name, layout] : seitenLayouts)
        layout->addStretch();

    std::map<std::pair<int, int>, int> zeilen; // next row of (group, column)
    // Keys placed in a layout group take its first row.
    for (Schluessel& s : m_schluessel) {
        if (s.gruppe < 0) continue;
        QGridLayout* raster = m_gruppenLayouts.at(static_cast<std::size_t>(s.gruppe));
        QWidget* element = s.feld ? static_cast<QWidget*>(s.feld) : static_cast<QWidget*>(s.liste);
        s.beschriftung->setParent(raster->parentWidget());
        element->setParent(raster->parentWidget());
        int& zeile = zeilen[{s.gruppe, 0}];
        raster->addWidget(s.beschriftung, zeile, 0);
        raster->addWidget(element, zeile++, 1);
    }

    const std::vector<Feldbindung>& t = m_plan.tabelle();
    QWidget* vorigesElement = nullptr;
    QHBoxLayout* nebenReihe = nullptr;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const Feldbindung& b = t[i];
        QGridLayout* raster = m_gruppenLayouts.at(static_cast<std::size_t>(b.gruppe));
        QWidget* ort = raster->parentWidget();
        const bool kasten =
            b.art == Feldart::Bit || b.art == Feldart::Schalter || b.art == Feldart::Gegenkasten;
        const bool liste = b.art == Feldart::Auswahl || b.art == Feldart::Listentext ||
                           b.art == Feldart::Bitgruppe || (b.art == Feldart::Ohne && !b.eintraege.empty());
        QWidget* element = nullptr;
        if (kasten) {
            element = new QCheckBox(Utf8(b.label), ort);
        } else if (liste) {
            auto* l = new QComboBox(ort);
            l->setEditable(b.art == Feldart::Listentext);
            // Typed text selects an item or stays text; it never becomes an item.
            l->setInsertPolicy(QComboBox::NoInsert);
            for (const char* e : b.eintraege)
                l->addItem(Utf8(e));
            element = l;
        } else {
            auto* feld = new QLineEdit(ort);
            if (b.maxLaenge > 0) feld->setValidator(new Eingabegrenze(b.maxLaenge, feld));
            element = feld;
        }
        QLabel* beschriftung = nullptr;
        if (b.nebenVorigem && vorigesElement) {
            // Beside the previous control: both go into one row of the grid cell.
            if (!nebenReihe) {
                auto* box = new QWidget(ort);
                nebenReihe = new QHBoxLayout(box);
                nebenReihe->setContentsMargins(0, 0, 0, 0);
                raster->replaceWidget(vorigesElement, box);
                vorigesElement->setParent(box);
                nebenReihe->addWidget(vorigesElement);
            }
            if (!kasten) {
                beschriftung = new QLabel(Utf8(b.trenner ? b.trenner : b.label), ort);
                beschriftung->setBuddy(element);
                nebenReihe->addWidget(beschriftung);
            }
            element->setParent(nebenReihe->parentWidget());
            nebenReihe->addWidget(element);
        } else {
            nebenReihe = nullptr;
            int& zeile = zeilen[{b.gruppe, b.spalte}];
            const int spalte = 2 * b.spalte;
            if (b.ueberschrift)
                raster->addWidget(new QLabel(Utf8(b.ueberschrift), ort), zeile++, spalte, 1, 2);
            if (kasten) {
                raster->addWidget(element, zeile++, spalte, 1, 2);
            } else {
                beschriftung = new QLabel(Utf8(b.label), ort);
                beschriftung->setBuddy(element);
                raster->addWidget(beschriftung, zeile, spalte);
                raster->addWidget(element, zeile++, spalte + 1);
            }
        }
        vorigesElement = element;
        m_steuerelemente.push_back(element);
        m_beschriftungen.push_back(beschriftung);
    }
    // Mirrored pairs: each check box of a pair shows the opposite of the other.
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].art != Feldart::Gegenkasten) continue;
        auto* gegen = static_cast<QCheckBox*>(m_steuerelemente[i]);
        auto* partner = static_cast<QCheckBox*>(m_steuerelemente.at(static_cast<std::size_t>(t[i].partner)));
        koppeln(partner, gegen, [gegen, partner] { gegen->setChecked(!partner->isChecked()); });
        koppeln(gegen, partner, [gegen, partner] { partner->setChecked(!gegen->isChecked()); });
    }
    // Tab goes in the order the user sees: the key group, then each layout group with
    // the keys placed at its top before its rows.
    std::vector<QWidget*> reihe;
    auto schluesselDerGruppe = [&](int g) {
        for (const Schluessel& k : m_schluessel)
            if (k.gruppe == g) reihe.push_back(k.feld ? static_cast<QWidget*>(k.feld) : k.liste);
    };
    reihe = m_schluesselgruppe;
    for (int g = 0; g < static_cast<int>(m_gruppenLayouts.size()); ++g) {
        // The page tabs come before the first page's controls.
        if (seiten && gruppen[static_cast<std::size_t>(g)].seite &&
            std::find(reihe.begin(), reihe.end(), seiten->tabBar()) == reihe.end())
            reihe.push_back(seiten->tabBar());
        schluesselDerGruppe(g);
        for (std::size_t i = 0; i < t.size(); ++i)
            if (t[i].gruppe == g) reihe.push_back(m_steuerelemente[i]);
    }
    for (std::size_t i = 1; i < reihe.size(); ++i)
        setTabOrder(reihe[i - 1], reihe[i]);
    leeren(kAlleSaetze);
}

void Satzeditor::knoepfeAufbauen(const char* spielerdaten, const char* speichern, const char* abbruch,
                                 const char* hauptspieler) {
    auto* reihe = new QHBoxLayout;
    reihe->addStretch();
    if (hauptspieler) {
        auto* k = new QPushButton(Utf8(hauptspieler), this);
        connect(k, &QPushButton::clicked, this,
                [this] { SpielerdatenOeffnen(m_haupt, hauptspielerNummer()); });
        reihe->addWidget(k);
    }
    if (spielerdaten) {
        auto* k = new QPushButton(Utf8(spielerdaten), this);
        connect(k, &QPushButton::clicked, this,
                [this] { SpielerdatenOeffnen(m_haupt, spielerdatenNummer()); });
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

void Satzeditor::aktuellenSpielerEintragen() {
    schluesselfeld(0)->setText(
        QString::fromStdString(ZahlText(m_haupt.zustand().AktVersion.SpielerNr.get())));
}

QStringList Satzeditor::spielerliste(Namensersatz ersatz, std::int32_t anzahl) {
    QStringList liste;
    Programmzustand& z = m_haupt.zustand();
    if (anzahl < 0) anzahl = z.AktSpieldaten.Spieleranzahl.get();
    for (const std::string& s : SpielerlisteLesen(z.daten(), anzahl, ersatz))
        liste << Text(s);
    return liste;
}

QStringList Satzeditor::besitzerliste(Namensersatz ersatz, std::int32_t anzahl) {
    QStringList liste;
    Programmzustand& z = m_haupt.zustand();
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

template <typename W> W* Satzeditor::finden(const QString& label, int n) const {
    const std::vector<Feldbindung>& t = m_plan.tabelle();
    for (std::size_t i = 0; i < t.size(); ++i) {
        auto* w = qobject_cast<W*>(m_steuerelemente[i]);
        if (w && Utf8(t[i].label) == label && n-- == 0) return w;
    }
    return nullptr;
}

QLineEdit* Satzeditor::textfeld(const QString& label, int n) const {
    return finden<QLineEdit>(label, n);
}
QCheckBox* Satzeditor::kontrollkasten(const QString& label, int n) const {
    return finden<QCheckBox>(label, n);
}
QComboBox* Satzeditor::liste(const QString& label, int n) const {
    return finden<QComboBox>(label, n);
}

QPushButton* Satzeditor::knopf(const QString& text) const {
    for (QPushButton* k : findChildren<QPushButton*>())
        if (k->text() == text) return k;
    return nullptr;
}

std::int32_t Satzeditor::schluesselWert(int i) const {
    const Schluessel& s = m_schluessel.at(static_cast<std::size_t>(i));
    if (s.feld) return FeldWert(s.feld);
    return s.liste->currentIndex() + 1;
}

Schluesselstand Satzeditor::stand() const {
    Schluesselwerte werte;
    for (int i = 0; i < schluesselAnzahl(); ++i)
        werte.push_back(schluesselWert(i));
    return m_plan.bewerten(werte, m_haupt.zustand().AktSpieldaten);
}

bool Satzeditor::schluesselLesen(std::vector<std::int32_t>& werte) const {
    const Schluesselstand s = stand();
    werte = s.werte;
    return s.pflichtImBereich;
}

Index Satzeditor::index(const std::vector<std::int32_t>& k, int) const {
    return SchluesselAlsIndex(k);
}

std::int32_t Satzeditor::spielerdatenNummer() const {
    return m_spielerdatenSchluessel < schluesselAnzahl() ? schluesselWert(m_spielerdatenSchluessel) : 0;
}

std::int32_t Satzeditor::hauptspielerNummer() const {
    return schluesselAnzahl() > 0 ? schluesselWert(0) : 0;
}

void Satzeditor::leeren(std::uint32_t saetze) {
    const std::vector<Feldbindung>& t = m_plan.tabelle();
    for (std::size_t i = 0; i < t.size(); ++i) {
        const bool betroffen = !t[i].gespeichert() ? saetze == kAlleSaetze
                                                   : t[i].satz >= 32 || ((saetze >> t[i].satz) & 1u) != 0;
        if (!betroffen) continue;
        QWidget* w = m_steuerelemente[i];
        if (auto* feld = qobject_cast<QLineEdit*>(w))
            feld->clear();
        else if (auto* kasten = qobject_cast<QCheckBox*>(w)) {
            // Both boxes of a mirrored pair are cleared.
            const QSignalBlocker sperre(kasten);
            kasten->setChecked(false);
        } else if (auto* liste = qobject_cast<QComboBox*>(w)) {
            liste->setCurrentIndex(-1);
            if (liste->isEditable()) liste->clearEditText();
        }
    }
    nachLeeren();
}

void Satzeditor::anzeigen(int zeile, const Zeilenwert& w) {
    const Feldbindung& b = m_plan.tabelle()[static_cast<std::size_t>(zeile)];
    QWidget* element = steuerelement(zeile);
    switch (b.art) {
    case Feldart::Bit:
    case Feldart::Schalter:
        static_cast<QCheckBox*>(element)->setChecked(w.gesetzt);
        break;
    case Feldart::Auswahl:
    case Feldart::Bitgruppe: {
        auto* liste = static_cast<QComboBox*>(element);
        liste->setCurrentIndex(w.position < liste->count() ? w.position : -1);
        break;
    }
    case Feldart::Listentext: {
        auto* liste = static_cast<QComboBox*>(element);
        const QString gespeichert = Text(w.text).toLower();
        int gefunden = -1;
        for (int i = 0; i < liste->count() && gefunden < 0; ++i)
            if (liste->itemText(i).toLower() == gespeichert) gefunden = i;
        liste->setCurrentIndex(gefunden);
        if (gefunden < 0) liste->clearEditText();
        break;
    }
    case Feldart::Gegenkasten:
    case Feldart::Ohne:
        break;
    default: {
        auto* feld = static_cast<QLineEdit*>(element);
        feld->setText(Text(w.text));
        feld->setCursorPosition(0); // a long text shows its beginning
        break;
    }
    }
}

Zeilenwert Satzeditor::wert(int zeile) const {
    const Feldbindung& b = m_plan.tabelle()[static_cast<std::size_t>(zeile)];
    QWidget* element = steuerelement(zeile);
    Zeilenwert w;
    if (auto* kasten = qobject_cast<QCheckBox*>(element)) {
        w.gesetzt = kasten->isChecked();
    } else if (auto* liste = qobject_cast<QComboBox*>(element)) {
        w.position = liste->currentIndex();
        if (b.art == Feldart::Listentext) w.text = Bytes(liste->currentText());
    } else if (auto* feld = qobject_cast<QLineEdit*>(element)) {
        w.text = Bytes(feld->text());
    }
    return w;
}

void Satzeditor::gegenkaestenAbgleichen(const std::vector<std::optional<Zeilenwert>>& werte) {
    const std::vector<Feldbindung>& t = m_plan.tabelle();
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].art != Feldart::Gegenkasten || !werte.at(static_cast<std::size_t>(t[i].partner))) continue;
        auto* gegen = static_cast<QCheckBox*>(m_steuerelemente[i]);
        const QSignalBlocker sperre(gegen);
        gegen->setChecked(
            !static_cast<QCheckBox*>(m_steuerelemente.at(static_cast<std::size_t>(t[i].partner)))
                 ->isChecked());
    }
}

void Satzeditor::laden(std::uint32_t saetze) {
    const Schluesselstand s = stand();
    if (s.pflichtImBereich || !m_ausserBereichBehalten) leeren(saetze);
    if (!s.pflichtImBereich) return;
    vorLaden(s);
    const Planergebnis e = m_plan.laden(s, saetze);
    const auto werte = m_plan.werte(s);
    const std::vector<Feldbindung>& t = m_plan.tabelle();
    for (std::size_t z = 0; z < t.size(); ++z) {
        if (!werte[z] || (t[z].satz < 32 && !((saetze >> t[z].satz) & 1u))) continue;
        anzeigen(static_cast<int>(z), *werte[z]);
    }
    gegenkaestenAbgleichen(werte);
    nachLaden(s.werte);
    if (e.fehler) m_haupt.dialoge().eaFehler(this, *e.fehler);
}

bool Satzeditor::speichern() {
    const Schluesselstand s = stand();
    if (!s.pflichtImBereich || !speichernErlaubt(s)) return false;
    vorUebernehmen();
    std::vector<Zeilenwert> werte;
    for (int z = 0; z < static_cast<int>(m_plan.tabelle().size()); ++z)
        werte.push_back(wert(z));
    const Planergebnis e =
        m_plan.speichern(s, werte, [this, &s](int satz, std::uint8_t* p) { nachUebernehmen(satz, p, s); });
    if (!e.ok) {
        if (e.fehler) m_haupt.dialoge().eaFehler(this, *e.fehler);
        return false;
    }
    const char* text = speicherText(s);
    if (m_meldungTitel && text)
        m_haupt.dialoge().meldung(this, Utf8(m_meldungTitel), Utf8(text), DialogDienst::Knoepfe::OkAbbrechen);
    return true;
}

void Satzeditor::schliessen() {
    FormSchliessen(this);
}

QWidget* Satzeditor::SpielerdatenOeffnen(TsysMainForm& haupt, std::int32_t spieler) {
    if (spieler < 1 || spieler > haupt.zustand().AktSpieldaten.Spieleranzahl.get()) return nullptr;
    QWidget* form = haupt.formOeffnen(QStringLiteral("TdatKontakteForm"));
    if (auto* editor = qobject_cast<Satzeditor*>(form))
        editor->schluesselfeld(0)->setText(QString::fromStdString(ZahlText(spieler)));
    return form;
}

} // namespace quasaron::ui
