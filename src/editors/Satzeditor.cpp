#include "editors/Satzeditor.h"

#include "editors/Eingabegrenze.h"

#include "app/Codec.h"
#include "app/FormSchliessen.h"
#include "app/TsysMainForm.h"
#include "editors/Spielerliste.h"
#include "store/Zahlen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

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
    : QWidget(eltern), m_haupt(haupt), m_dateien(std::move(dateien)) {
    setWindowTitle(titel);
    for (const Satzdatei& d : m_dateien)
        m_puffer.emplace_back(d.groesse, std::uint8_t{0});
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
    return feld;
}

QLineEdit* Satzeditor::schluesselHinzufuegen(const char* label, Hoechstwert hoechstwert) {
    QLineEdit* feld = schluesselgruppeFeld(label);
    m_schluessel.push_back({feld, std::move(hoechstwert)});
    connect(feld, &QLineEdit::textChanged, this, [this] { laden(); });
    return feld;
}

void Satzeditor::felderAufbauen(std::vector<Gruppe> gruppen, std::vector<Feldbindung> tabelle) {
    m_tabelle = std::move(tabelle);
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
    for (const Feldbindung& b : m_tabelle) {
        QGridLayout* raster = m_gruppenLayouts.at(static_cast<std::size_t>(b.gruppe));
        QWidget* ort = raster->parentWidget();
        int& zeile = zeilen[{b.gruppe, b.spalte}];
        const int spalte = 2 * b.spalte;
        if (b.ueberschrift) raster->addWidget(new QLabel(Utf8(b.ueberschrift), ort), zeile++, spalte, 1, 2);

        QWidget* element = nullptr;
        switch (b.art) {
        case Feldart::Bit:
        case Feldart::Schalter: {
            element = new QCheckBox(Utf8(b.label), ort);
            raster->addWidget(element, zeile++, spalte, 1, 2);
            break;
        }
        case Feldart::Auswahl:
        case Feldart::Listentext: {
            auto* liste = new QComboBox(ort);
            liste->setEditable(b.art == Feldart::Listentext);
            for (const char* e : b.eintraege)
                liste->addItem(Utf8(e));
            element = liste;
            break;
        }
        default: {
            auto* feld = new QLineEdit(ort);
            if (b.maxLaenge > 0) feld->setValidator(new Eingabegrenze(b.maxLaenge, feld));
            element = feld;
            break;
        }
        }
        QLabel* beschriftung = nullptr;
        if (!qobject_cast<QCheckBox*>(element)) {
            beschriftung = new QLabel(Utf8(b.label), ort);
            beschriftung->setBuddy(element);
            raster->addWidget(beschriftung, zeile, spalte);
            raster->addWidget(element, zeile++, spalte + 1);
        }
        m_steuerelemente.push_back(element);
        m_beschriftungen.push_back(beschriftung);
    }
    leeren();
}

void Satzeditor::knoepfeAufbauen(const char* spielerdaten, const char* speichern, const char* abbruch) {
    auto* reihe = new QHBoxLayout;
    reihe->addStretch();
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

QStringList Satzeditor::spielerliste() {
    QStringList liste;
    Programmzustand& z = m_haupt.zustand();
    for (const std::string& s : SpielerlisteLesen(z.daten(), z.AktSpieldaten.Spieleranzahl.get()))
        liste << Text(s);
    return liste;
}

template <typename W> W* Satzeditor::finden(const QString& label, int n) const {
    for (std::size_t i = 0; i < m_tabelle.size(); ++i) {
        auto* w = qobject_cast<W*>(m_steuerelemente[i]);
        if (w && Utf8(m_tabelle[i].label) == label && n-- == 0) return w;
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

bool Satzeditor::schluesselLesen(std::vector<std::int32_t>& werte) const {
    werte.clear();
    bool imBereich = true;
    for (const Schluessel& s : m_schluessel) {
        const std::int32_t w = FeldWert(s.feld);
        werte.push_back(w);
        if (w < 1 || w > s.hoechstwert(m_haupt.zustand().AktSpieldaten)) imBereich = false;
    }
    return imBereich;
}

Index Satzeditor::index(const std::vector<std::int32_t>& k, int) const {
    Index i;
    if (k.size() > 0) i.a = k[0];
    if (k.size() > 1) i.b = k[1];
    if (k.size() > 2) i.c = k[2];
    return i;
}

std::int32_t Satzeditor::spielerdatenNummer() const {
    return m_schluessel.empty() ? 0 : FeldWert(m_schluessel.front().feld);
}

void Satzeditor::leeren() {
    for (QWidget* w : m_steuerelemente) {
        if (auto* feld = qobject_cast<QLineEdit*>(w))
            feld->clear();
        else if (auto* kasten = qobject_cast<QCheckBox*>(w))
            kasten->setChecked(false);
        else if (auto* liste = qobject_cast<QComboBox*>(w)) {
            liste->setCurrentIndex(-1);
            if (liste->isEditable()) liste->clearEditText();
        }
    }
    nachLeeren();
}

void Satzeditor::anzeigen(int zeile, const std::vector<std::int32_t>& schluessel) {
    Feldbindung b = m_tabelle[static_cast<std::size_t>(zeile)];
    b.offset += feldVersatz(b, schluessel);
    const std::uint8_t* satz = puffer(b.satz);
    QWidget* w = steuerelement(zeile);
    switch (b.art) {
    case Feldart::Bit:
    case Feldart::Schalter:
        static_cast<QCheckBox*>(w)->setChecked(FeldBit(satz, b));
        break;
    case Feldart::Auswahl: {
        auto* liste = static_cast<QComboBox*>(w);
        liste->setCurrentIndex(FeldAuswahl(satz, b, liste->count()));
        break;
    }
    case Feldart::Listentext: {
        auto* liste = static_cast<QComboBox*>(w);
        const QString gespeichert = Text(FeldText(satz, b)).toLower();
        int gefunden = -1;
        for (int i = 0; i < liste->count() && gefunden < 0; ++i)
            if (liste->itemText(i).toLower() == gespeichert) gefunden = i;
        liste->setCurrentIndex(gefunden);
        if (gefunden < 0) liste->clearEditText();
        break;
    }
    default:
        static_cast<QLineEdit*>(w)->setText(Text(FeldText(satz, b)));
        break;
    }
}

void Satzeditor::uebernehmen(int zeile, const std::vector<std::int32_t>& schluessel) {
    Feldbindung b = m_tabelle[static_cast<std::size_t>(zeile)];
    b.offset += feldVersatz(b, schluessel);
    std::uint8_t* satz = puffer(b.satz);
    QWidget* w = steuerelement(zeile);
    switch (b.art) {
    case Feldart::Bit:
    case Feldart::Schalter:
        FeldBitSetzen(satz, b, static_cast<QCheckBox*>(w)->isChecked());
        break;
    case Feldart::Auswahl:
        FeldAuswahlSetzen(satz, b, static_cast<QComboBox*>(w)->currentIndex());
        break;
    case Feldart::Listentext:
        FeldTextSetzen(satz, b, Bytes(static_cast<QComboBox*>(w)->currentText()));
        break;
    default:
        FeldTextSetzen(satz, b, Bytes(static_cast<QLineEdit*>(w)->text()));
        break;
    }
}

void Satzeditor::laden() {
    std::vector<std::int32_t> schluessel;
    const bool imBereich = schluesselLesen(schluessel);
    if (imBereich || !m_ausserBereichBehalten) leeren();
    if (!imBereich) return;
    Zugriffsschicht& daten = m_haupt.zustand().daten();
    for (std::size_t i = 0; i < m_dateien.size(); ++i) {
        std::vector<std::uint8_t>& p = m_puffer[i];
        std::fill(p.begin(), p.end(), std::uint8_t{0});
        daten.zugriff(m_dateien[i].datei, kEinzelLesen, index(schluessel, static_cast<int>(i)), p.data(),
                      p.size());
    }
    for (int z = 0; z < static_cast<int>(m_tabelle.size()); ++z)
        anzeigen(z, schluessel);
    nachLaden(schluessel);
}

bool Satzeditor::speichern() {
    std::vector<std::int32_t> schluessel;
    if (!schluesselLesen(schluessel)) return false;
    Zugriffsschicht& daten = m_haupt.zustand().daten();
    for (std::size_t i = 0; i < m_dateien.size(); ++i) {
        std::vector<std::uint8_t>& p = m_puffer[i];
        std::fill(p.begin(), p.end(), std::uint8_t{0});
        if (!m_dateien[i].ganzerSatz)
            daten.zugriff(m_dateien[i].datei, kEinzelLesen, index(schluessel, static_cast<int>(i)), p.data(),
                          p.size());
    }
    vorUebernehmen();
    for (int z = 0; z < static_cast<int>(m_tabelle.size()); ++z)
        uebernehmen(z, schluessel);
    nachUebernehmen(schluessel);
    for (std::size_t i = 0; i < m_dateien.size(); ++i) {
        std::vector<std::uint8_t>& p = m_puffer[i];
        if (!daten.zugriff(m_dateien[i].datei, kEinzelSchreiben, index(schluessel, static_cast<int>(i)),
                           p.data(), p.size())) {
            m_haupt.dialoge().eaFehler(this, daten.letzterFehler());
            return false;
        }
    }
    if (m_meldungTitel)
        m_haupt.dialoge().meldung(this, Utf8(m_meldungTitel), Utf8(m_meldungText),
                                  DialogDienst::Knoepfe::OkAbbrechen);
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
