/*
 * Implements the record editor window on top of its plan, builder and binding. The construction
 * helpers register each buffer and key with the plan (m_plan), each control with the builder
 * (m_bau) and each field's control with the binding (m_bindung). A key change runs laden: stand
 * reads the keys, the plan judges and reads the records, and the binding shows the values.
 * speichern checks what stops a save, collects every row's control value, lets the plan write the
 * buffers and then shows what was stored differently. standMerken takes a snapshot of the controls
 * after each load, save and the end of construction, and hatUngesicherteEingaben compares against
 * it.
 */
#include "editors/Satzeditor.h"

#include "app/Codec.h"
#include "app/DialogDienst.h"
#include "app/Formkontext.h"
#include "app/Formnamen.h"
#include "app/FormSchliessen.h"
#include "app/Hinweiszeile.h"
#include "store/Zahlen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace quasaron::ui {

namespace {

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// An empty list selects every buffer: nur {} with p 3 gives true, nur {0, 2} with p 1 gives false.
bool Enthalten(std::initializer_list<int> nur, int p) {
    return nur.size() == 0 || std::find(nur.begin(), nur.end(), p) != nur.end();
}

} // namespace

// m_layout is declared before m_bau, so it already exists when m_bau gets it here.
Satzeditor::Satzeditor(Formkontext& kontext, QWidget* eltern, const QString& titel)
    : QWidget(eltern), m_kontext(kontext), m_plan(kontext.zustand().daten()), m_layout(new QVBoxLayout(this)),
      m_bau(this, m_layout) {
    setWindowTitle(titel);
}

int Satzeditor::puffer(const Dateibeschreibung& d, int satz, Vorlesen v) {
    return m_plan.pufferHinzufuegen(d, satz, v);
}

// Only one of feld and liste is non-null. The plan's key index and the position in m_schluessel
// stay equal only because both grow by one in this call, and schluesselgruppeFeld adds to neither.
int Satzeditor::schluesselAnlegen(const Schluessel& s, QWidget* element, Schluesseloptionen o) {
    m_bau.schluesselElement(element, s.name, o.gruppe);
    Schluesselsteuer st;
    st.feld = qobject_cast<QLineEdit*>(element);
    st.liste = qobject_cast<QComboBox*>(element);
    m_schluessel.push_back(st);
    return m_plan.schluesselHinzufuegen(s, o.pflicht);
}

// What a key change shows counts as loaded: the controls' state is remembered after it.
QLineEdit* Satzeditor::schluessel(const Schluessel& s, Schluesseloptionen o) {
    auto* feld = new QLineEdit(this);
    const int k = schluesselAnlegen(s, feld, o);
    // k is captured by value, so each field reports its own key index.
    connect(feld, &QLineEdit::textChanged, this, [this, k] {
        schluesselGeaendert(k);
        standMerken();
    });
    return feld;
}

QComboBox* Satzeditor::schluesselListe(const Schluessel& s, Schluesseloptionen o) {
    auto* liste = new QComboBox(this);
    const int k = schluesselAnlegen(s, liste, o);
    connect(liste, &QComboBox::currentIndexChanged, this, [this, k] {
        schluesselGeaendert(k);
        standMerken();
    });
    return liste;
}

QLineEdit* Satzeditor::schluesselgruppeFeld(const char* beschriftung) {
    auto* feld = new QLineEdit(this);
    // Group -1 puts the field in the key group, but it is not a key: schluesselWert and stand
    // never read it.
    m_bau.schluesselElement(feld, beschriftung, -1);
    return feld;
}

QWidget* Satzeditor::feldAnlegen(const Feldbeschreibung& f, const Lage& lage) {
    // zeileHinzufuegen throws std::logic_error when no buffer with the field's file and record was
    // declared, so puffer must come before the fields.
    const int zeile = m_plan.zeileHinzufuegen(f);
    const Steuerart art = FeldSteuerart(f.art);
    std::span<const char* const> eintraege;
    // Only the Auswahl and Bitauswahl kinds carry items. Every other kind passes an empty span.
    if (const auto* a = std::get_if<Auswahl>(&f.art)) eintraege = a->eintraege;
    if (const auto* a = std::get_if<Bitauswahl>(&f.art)) eintraege = a->eintraege;
    // Without its own caption, a field is labelled with its name.
    QWidget* element = m_bau.steuerelement(art, f.beschriftung ? f.beschriftung : f.name.c_str(), eintraege,
                                           f.eingabelaenge, lage);
    m_bindung.feld(zeile, art, element);
    // Enter in a data field saves.
    element->installEventFilter(this);
    return element;
}

QCheckBox* Satzeditor::gegenkasten(const char* text, QCheckBox* partner, const Lage& lage) {
    auto* kasten = static_cast<QCheckBox*>(m_bau.steuerelement(Steuerart::Kasten, text, {}, 0, lage));
    // Finds the row whose control is partner. If partner belongs to no row, -1 is passed on.
    int zeile = -1;
    for (int z = 0; z < m_plan.zeilenAnzahl() && zeile < 0; ++z)
        if (m_bindung.element(z) == partner) zeile = z;
    m_bindung.gegenkasten(kasten, zeile, this);
    return kasten;
}

QComboBox* Satzeditor::anzeigeliste(const char* text, std::span<const char* const> eintraege,
                                    const Lage& lage) {
    auto* liste = static_cast<QComboBox*>(m_bau.steuerelement(Steuerart::Liste, text, eintraege, 0, lage));
    m_bindung.anzeige(liste);
    return liste;
}

void Satzeditor::aufbauEnde() {
    m_bau.tabReihenfolgeSetzen();
    // Ctrl+PgDown and Ctrl+PgUp turn the pages.
    if (QTabWidget* seiten = findChild<QTabWidget*>()) {
        // Adding count before the modulo keeps the index non-negative. With 3 pages, -1 from page
        // 0 gives (0-1+3)%3 = 2, the last page, and +1 from page 2 gives 0.
        const auto blaettern = [seiten](int schritt) {
            seiten->setCurrentIndex((seiten->currentIndex() + schritt + seiten->count()) % seiten->count());
        };
        auto* vor = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
        // The shortcuts fire only while the focus is inside this editor, so two open editors do
        // not turn each other's pages.
        vor->setContext(Qt::WidgetWithChildrenShortcut);
        connect(vor, &QShortcut::activated, this, [blaettern] { blaettern(1); });
        auto* zurueck = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
        zurueck->setContext(Qt::WidgetWithChildrenShortcut);
        connect(zurueck, &QShortcut::activated, this, [blaettern] { blaettern(-1); });
    }
    // Empties every control, then takes the snapshot, so a freshly built form has no unsaved
    // input.
    leeren({});
    standMerken();
}

void Satzeditor::knoepfeAufbauen(const char* spielerdaten, const char* speichern, const char* abbruch,
                                 const char* hauptspieler) {
    auto* reihe = new QHBoxLayout;
    reihe->addStretch();
    // This button always opens key 0's player. m_spielerdaten is used only by the next button.
    if (hauptspieler) {
        auto* k = new QPushButton(Utf8(hauptspieler), this);
        connect(k, &QPushButton::clicked, this,
                [this] { SpielerdatenOeffnen(m_kontext, schluesselWert(0)); });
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
    // The default button, which eventFilter also clicks on Enter in a data field.
    s->setDefault(true);
    m_speichern = s;
    reihe->addWidget(s);
    auto* a = new QPushButton(Utf8(abbruch), this);
    connect(a, &QPushButton::clicked, this, [this] { schliessen(); });
    reihe->addWidget(a);
    // m_hinweis stays null until this runs, which is why laden and speichern check it.
    m_hinweis = new Hinweiszeile(this);
    m_layout->addWidget(m_hinweis);
    m_layout->addLayout(reihe);
}

void Satzeditor::aktuellenSpielerEintragen(int k) {
    // Key k must be a text key. Setting its text fires the textChanged handler from schluessel, so
    // the record loads and the snapshot is taken.
    schluesselfeld(k)->setText(
        QString::fromStdString(ZahlText(m_kontext.zustand().AktVersion.SpielerNr.get())));
}

QStringList Satzeditor::spielerliste(Namensersatz ersatz, std::int32_t anzahl) {
    QStringList liste;
    Programmzustand& z = m_kontext.zustand();
    // A negative count means the game's current player count.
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
    // Blocking the signals keeps a refill of a key list from firing currentIndexChanged and
    // starting a load.
    const QSignalBlocker sperre(liste);
    liste->clear();
    liste->addItems(eintraege);
    // No selected item, so a key list filled here reads as 0 in schluesselWert.
    liste->setCurrentIndex(-1);
    if (liste->isEditable()) liste->clearEditText();
}

void Satzeditor::koppeln(QWidget* quelle, QWidget* ziel, std::function<void()> f) {
    // ziel's signals are blocked while f runs, so whatever f sets in ziel does not start ziel's
    // own handlers. Any other kind of quelle gets no connection.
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
    // A drop-down key's value is its position plus one: no selection (-1) gives 0, which is out of
    // range, and the first item gives 1.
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
    // Each row is emptied when its buffer is among nur. The second argument says whether every
    // buffer was chosen.
    m_bindung.leeren([this, nur](int zeile) { return Enthalten(nur, m_plan.pufferDerZeile(zeile)); },
                     nur.size() == 0);
    nachLeeren();
}

void Satzeditor::laden(std::initializer_list<int> nur) {
    const Schluesselstand s = stand();
    // With the required keys in range the controls are always emptied before they are refilled.
    // Out of range they are emptied unless ausserBereichBehalten was set, and nothing is read.
    if (s.pflichtImBereich || !m_ausserBereichBehalten) leeren(nur);
    if (!s.pflichtImBereich) return;
    vorLaden(s);
    const std::vector<int> auswahl(nur);
    const Ladeergebnis e = m_plan.laden(s, auswahl);
    const auto werte = m_plan.werte(s);
    // Only rows that have a value and whose buffer was chosen are shown. Rows of buffers not read
    // keep the emptied state.
    for (int z = 0; z < m_plan.zeilenAnzahl(); ++z)
        if (werte[static_cast<std::size_t>(z)] && Enthalten(nur, m_plan.pufferDerZeile(z)))
            m_bindung.anzeigen(z, *werte[static_cast<std::size_t>(z)]);
    m_bindung.gegenkaestenAbgleichen(werte);
    nachLaden(s);
    QStringList abgeschnitten;
    // One sentence per cut buffer: the file is named by key 0's value (0 without keys), followed
    // by the bytes read and the record size.
    for (int p : e.abgeschnitten) {
        const Satzpuffer& b = m_plan.puffer(p);
        abgeschnitten << QStringLiteral(
                             "Der Satz in „%1“ ist unvollständig: die Datei endet nach %2 von %3 Bytes. "
                             "Gezeigt wird, was vorhanden ist; Speichern ergänzt den Satz.")
                             .arg(
                                 QString::fromStdString(b.datei->dateiname(s.werte.empty() ? 0 : s.werte[0])))
                             .arg(*b.abgeschnitten)
                             .arg(b.bytes.size());
    }
    if (m_hinweis) m_hinweis->setzen(abgeschnitten.join(QChar(' ')));
    // The plan stops at the first failed read, so the fields of earlier buffers are already shown
    // when the error dialog appears.
    if (e.fehler) m_kontext.dialoge().eaFehler(this, *e.fehler);
}

bool Satzeditor::speichern() {
    const Schluesselstand s = stand();
    // When a required key is out of range, schluesselHindernis always returns text, so that case
    // never reaches the plan's save.
    const QString hindernis = s.pflichtImBereich ? speichernHindernis(s) : schluesselHindernis(s);
    if (!hindernis.isEmpty()) {
        if (m_hinweis) m_hinweis->setzen(hindernis);
        return false;
    }
    vorUebernehmen();
    const std::vector<Steuerwert> werte = steuerwerte();
    const Ergebnis<void> e =
        m_plan.speichern(s, werte, [this](int p, std::uint8_t* b) { nachUebernehmen(p, b); });
    if (!e) {
        if (m_hinweis) m_hinweis->setzen(QStringLiteral("Nichts gespeichert."));
        m_kontext.dialoge().eaFehler(this, e.fehler());
        return false;
    }
    // The snapshot is taken after the stored values were put back into the controls, so those
    // corrections do not count as unsaved input.
    gespeichertZeigen(s, werte);
    standMerken();
    const char* text = speicherText(s);
    // A message appears only with both a title and a text. The buttons are offered, but the choice
    // is not read.
    if (m_meldungTitel && text)
        m_kontext.dialoge().meldung(this, Utf8(m_meldungTitel), Utf8(text),
                                    DialogDienst::Knoepfe::OkAbbrechen);
    return true;
}

QString Satzeditor::schluesselHindernis(const Schluesselstand& s) const {
    const TSpieldaten& zaehler = m_kontext.zustand().AktSpieldaten;
    // Names the first key out of range, optional keys included. A key running from 1 to 8 with
    // value 9 gives "reicht von 1 bis 8".
    for (int k = 0; k < schluesselAnzahl(); ++k) {
        if (s.inBereich(k)) continue;
        const QString name = Utf8(m_plan.schluessel(k).name);
        const std::int32_t bis = m_plan.hoechstwert(k, zaehler);
        if (bis < 1)
            return QStringLiteral(
                       "Nichts gespeichert: für „%1“ gibt es in dieser Version keinen gültigen Wert.")
                .arg(name);
        return QStringLiteral("Nichts gespeichert: „%1“ reicht von 1 bis %2.").arg(name).arg(bis);
    }
    // The text used when every key is in range.
    return QStringLiteral("Nichts gespeichert.");
}

std::vector<Steuerwert> Satzeditor::steuerwerte() const {
    std::vector<Steuerwert> werte;
    // One value per plan row, in row order, matching the indices of m_plan.werte.
    for (int z = 0; z < m_plan.zeilenAnzahl(); ++z)
        werte.push_back(m_bindung.wert(z));
    return werte;
}

void Satzeditor::gespeichertZeigen(const Schluesselstand& s, const std::vector<Steuerwert>& eingaben) {
    // The values are decoded again from the buffers just written, so they show what the record now
    // holds.
    const auto gespeichert = m_plan.werte(s);
    QStringList anders;
    for (int z = 0; z < m_plan.zeilenAnzahl(); ++z) {
        const auto& g = gespeichert[static_cast<std::size_t>(z)];
        const Feldbeschreibung& f = m_plan.feld(z);
        // Only text fields are compared. Rows without a stored value are skipped.
        if (!g || FeldSteuerart(f.art) != Steuerart::Textfeld) continue;
        auto* feld = static_cast<QLineEdit*>(m_bindung.element(z));
        const QString getippt = feld->text().trimmed();
        const bool anderesZeichen = Text(Bytes(getippt)) != getippt; // not in Windows-1252
        // The control shows the stored value, and the line lists it as "name typed → stored".
        if (!anderesZeichen && !FeldAndersGespeichert(f.art, eingaben[static_cast<std::size_t>(z)], *g))
            continue;
        anders << QStringLiteral("%1 %2 → %3").arg(QString::fromStdString(f.name), getippt, Text(g->text));
        m_bindung.anzeigen(z, *g);
    }
    // The line is set even when nothing differs, which replaces any earlier message.
    if (m_hinweis)
        m_hinweis->setzen(anders.isEmpty()
                              ? QString()
                              : QStringLiteral("Gespeichert als: ") + anders.join(QStringLiteral("; ")));
}

void Satzeditor::standMerken() {
    m_stand = steuerwerte();
}

bool Satzeditor::hatUngesicherteEingaben() const {
    const std::vector<Steuerwert> jetzt = steuerwerte();
    // Only the positions present in both snapshots are compared, on text, set state and position.
    for (std::size_t z = 0; z < jetzt.size() && z < m_stand.size(); ++z)
        if (jetzt[z].text != m_stand[z].text || jetzt[z].gesetzt != m_stand[z].gesetzt ||
            jetzt[z].position != m_stand[z].position)
            return true;
    return false;
}

bool Satzeditor::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Nothing happens before the buttons exist. The filter is installed only on field controls, in
    // feldAnlegen.
    if (ereignis->type() == QEvent::KeyPress && m_speichern) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        // The keypad modifier is ignored so the keypad's Enter counts. Any other modifier lets the
        // key through.
        const bool ohneUmschalter = (taste->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if ((taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) && ohneUmschalter) {
            m_speichern->click();
            // Returning true consumes the key, so the control does not see it.
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

// The first key starts with its text selected: typing replaces the number shown.
void Satzeditor::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    // Only the first show selects and focuses. Later shows keep the focus where it was.
    if (m_gezeigt) return;
    m_gezeigt = true;
    // This is skipped when key 0 is a drop-down list.
    if (schluesselAnzahl() > 0 && schluesselfeld(0)) {
        schluesselfeld(0)->selectAll();
        schluesselfeld(0)->setFocus();
    }
}

void Satzeditor::schliessen() {
    FormSchliessen(this);
}

QWidget* Satzeditor::SpielerdatenOeffnen(Formkontext& kontext, std::int32_t spieler) {
    // Player numbers outside 1 to the player count open nothing and return nullptr.
    if (spieler < 1 || spieler > kontext.zustand().AktSpieldaten.Spieleranzahl.get()) return nullptr;
    QWidget* form = kontext.formOeffnen(formname::kKontakte);
    if (auto* editor = qobject_cast<Satzeditor*>(form)) {
        // Setting the text fires the contacts editor's key handler, which loads that player's
        // record.
        editor->schluesselfeld(0)->setText(QString::fromStdString(ZahlText(spieler)));
        editor->schluesselfeld(0)->selectAll();
    }
    return form;
}

} // namespace quasaron::ui
