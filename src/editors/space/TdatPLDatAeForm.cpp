/*
 * Builds the planet editor from two buffers, PLANET1 then PLANET2, with every key of PLANET1 and
 * eleven groups. After aufbauEnde it fills the owner list, couples each amount to its value class
 * and "Ausbildung" to the first troop kind, and has the caption follow "Tarnschirm". seitenOrdnen
 * then moves the facility groups side by side. The base editor's hooks finish the work: nachLeeren
 * clears the coupled lists, nachLaden hides the second troop kind when there are no such troops,
 * and nachUebernehmen overrides the stored "Ausbildung" byte for Cyborgs.
 */
#include "editors/space/TdatPLDatAeForm.h"

#include "app/Codec.h"
#include "app/Formkontext.h"
#include "editors/space/Planetkopplung.h"
#include "records/Raumbeschreibungen.h"
#include "store/Planetformat.h"
#include "store/Rohstoffnamen.h"
#include "store/TPlanetSatz.h"
#include "store/Zahlen.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cstring>

namespace quasaron::ui {

namespace {

// Buffer indexes in the order of the puffer calls; pufferBytes and the satz argument of
// nachUebernehmen use them.
enum { kPlanet1, kPlanet2 };
// Group indexes must follow the order of the eleven entries passed to gruppen; kEinrichtungen to
// kIndustrie all share the first entry "Einrichtungen".
enum {
    kName,
    kBasis,
    kAbwehr,
    kEinrichtungen,
    kAnlagen,
    kPOS,
    kSprungtore,
    kIndustrie,
    kWerft,
    kProduktionGruppe,
    kRohstoffe
};

// Collects the names of value classes 0 to 14 at compile time, so anzeigeliste gets a fixed list
// in which item i is class i.
constexpr std::array<const char*, 15> KlassenEintraege() {
    std::array<const char*, 15> a{};
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = Rohstoffwertklassen[i].name;
    return a;
}
constexpr std::array<const char*, 15> kKlassen = KlassenEintraege();

} // namespace

TdatPLDatAeForm::TdatPLDatAeForm(Formkontext& kontext, QWidget* eltern)
    : Satzeditor(kontext, eltern, QStringLiteral("Planetendaten ändern")) {
    const Planet1Beschreibung& p1 = Planet1Datei();
    const Planet2Beschreibung& p2 = Planet2Datei();
    puffer(p1);
    puffer(p2);
    for (const Schluessel& s : p1.schluessel())
        schluessel(s);
    gruppen({{nullptr, nullptr},
             {"Basisdaten", nullptr},
             {"Abwehranlagen", nullptr},
             {"Einrichtungen", nullptr},
             {"Einrichtungen", nullptr},
             {"Einrichtungen", "POS"},
             {"Einrichtungen", "einfache Sprungtore"},
             {"Einrichtungen", ""},
             {"Werftrohstoffe", nullptr},
             {"Rohstoffe", nullptr},
             {"Rohstoffe", nullptr}});
    feld(p1.name, {kName});

    const Lage basis0{kBasis, 0}, basis1{kBasis, 1};
    for (const Feld<Ganzzahl>* f : {&p1.xKoordinate, &p1.yKoordinate, &p1.volksmenge, &p1.volksmoral,
                                    &p1.durchmesser, &p1.kontinente})
        feld(*f, basis0);
    feld(p1.monde, basis1);
    feld(p1.scanner, basis1);
    // Kept so the owner list can be filled after aufbauEnde and read by spielerdatenAus.
    m_spieler = feld(p1.spieler, basis1);
    feld(p1.atmosphaere, basis1);
    feld(p1.atmoNeu, basis1);
    feld(p1.atmoNeuDauer, basis1);

    const Lage abwehr0{kAbwehr, 0}, abwehr1{kAbwehr, 1};
    feld(p1.minenring, abwehr0);
    feld(p1.abwSchirm, abwehr0);
    // Kept so its caption can be looked up and kept current.
    m_tarnschirm = feld(p1.tarnschirm, abwehr0);
    for (const Feld<Ganzzahl>* f : {&p1.kwvSchirm, &p1.stzSchirm, &p1.gts, &p1.its})
        feld(*f, abwehr0);
    feld(p2.bunker, abwehr0);
    const Lage daneben{kAbwehr, 1, nullptr, true, ""};
    // The first troop kind is a display-only list that stores nothing; its index comes from
    // "Ausbildung" through the couplings below.
    m_truppenart1 = anzeigeliste("", Truppenarten1, abwehr1);
    m_truppen1 = feld(p1.truppen1, daneben);
    QLineEdit* ausbildung = feld(p1.ausbildung, abwehr1);
    // The second troop kind, by contrast, is a stored field of PLANET2.
    m_truppenart2 = feld(p2.truppenart2, abwehr1);
    m_truppen2 = feld(p1.truppen2, daneben);
    feld(p2.orWert, abwehr1);
    feld(p2.pa, abwehr1);
    feld(p2.paStatus, abwehr1);

    feld(p1.werft, {kEinrichtungen, 0});
    feld(p1.kuppelmenge, {kEinrichtungen, 0});
    feld(p1.kuppelatmo, {kEinrichtungen, 0});
    // The facility check boxes in columns of seven: FK to RB of PLANET1.REC, then the flags.
    constexpr int kProSpalte = 7;
    // The counter runs across both loops, so the PLANET2 flags continue the columns. The five
    // switches take indexes 0 to 4, the first two flags fill column 0 up to seven, and the third
    // flag (index 7) starts column 1.
    int anlage = 0;
    for (const Feld<Schalter>* f : {&p1.fk, &p1.rh, &p1.os, &p1.mb, &p1.rb})
        feld(*f, {kAnlagen, anlage++ / kProSpalte});
    for (const Feld<Bit>& f : p2.anlagen)
        feld(f, {kAnlagen, anlage++ / kProSpalte});
    feld(p2.pos, {kPOS});
    feld(p2.ortungssystem, {kPOS});
    feld(p2.sprungtor, {kSprungtore});
    feld(p2.sprungtorAktiv, {kSprungtore});
    feld(p2.zielX, {kSprungtore});
    feld(p2.zielY, {kSprungtore});
    feld(p1.industrie, {kIndustrie});

    // Werftrohstoffe: raw materials 1 to 25 in columns of 10, 10 and 5.
    for (std::size_t i = 0; i < p1.werftrohstoffe.size(); ++i)
        feld(p1.werftrohstoffe[i], {kWerft, static_cast<int>(i / 10)});

    // Rohstoffe: production, then amount and value class of raw materials 1 to 15, in two
    // column pairs (1 to 8, 9 to 15) so that the page fits a laptop screen.
    feld(p1.volksproduktion, {kProduktionGruppe});
    feld(p2.ef1, {kProduktionGruppe, 0, nullptr, true});
    constexpr std::size_t kProPaar = 8;
    // Materials 1 to 8 (i 0 to 7) put their amount in column 0 and their class in column 1;
    // materials 9 to 15 use columns 2 and 3. For example i = 8 goes to column 2.
    const auto paar = [](std::size_t i) { return i < kProPaar ? 0 : 2; };
    // Only the first row of each pair, i = 0 and i = 8, gets the column headings.
    const auto oben = [](std::size_t i) { return i == 0 || i == kProPaar; };
    for (std::size_t i = 0; i < p1.rohstoffeIntern.size(); ++i)
        m_menge[i] = feld(p1.rohstoffeIntern[i], {kRohstoffe, paar(i), oben(i) ? "Rohstoffe (intern)" : nullptr});
    // Each display-only class list goes one column to the right of its amount.
    for (std::size_t i = 0; i < m_klasse.size(); ++i)
        m_klasse[i] = anzeigeliste("", kKlassen, {kRohstoffe, paar(i) + 1, oben(i) ? "Rohstoffwert" : nullptr});
    aufbauEnde();

    listeFuellen(m_spieler, besitzerliste(Namensersatz::LeerFragezeichen));
    m_tarnschirmLabel = beschriftung(m_tarnschirm);

    // Amount and value class, both directions.
    for (std::size_t i = 0; i < m_menge.size(); ++i) {
        QLineEdit* menge = m_menge[i];
        QComboBox* klasse = m_klasse[i];
        // Rohstoffnamen is indexed by material number from 1, so list i, which is material i + 1,
        // takes entry i + 1.
        klasse->setAccessibleName(QString::fromUtf8(Rohstoffnamen[i + 1]));
        koppeln(menge, klasse, [menge, klasse] {
            // Amount to class: every amount change selects the class that RohstoffwertKlasse
            // derives from the number.
            klasse->setCurrentIndex(RohstoffwertKlasse(FeldZahl(Bytes(menge->text()))));
        });
        koppeln(klasse, menge, [menge, klasse] {
            // With no selection (index -1, as after nachLeeren) nothing is written, so clearing a
            // list keeps its amount.
            if (klasse->currentIndex() >= 0)
                menge->setText(QString::fromStdString(ZahlText(RohstoffwertMenge(klasse->currentIndex()))));
        });
    }
    // First troop kind and "Ausbildung".
    QComboBox* art = m_truppenart1;
    koppeln(ausbildung, art, [ausbildung, art] {
        art->setCurrentIndex(TruppenartFuerAusbildung(FeldZahl(Bytes(ausbildung->text()))));
    });
    koppeln(art, ausbildung, [ausbildung, art] {
        // The mapping also receives the current "Ausbildung"; the text is replaced only when it
        // returns a value.
        if (const auto neu = AusbildungFuerTruppenart(art->currentIndex(), FeldZahl(Bytes(ausbildung->text()))))
            ausbildung->setText(QString::fromStdString(ZahlText(*neu)));
    });
    // Caption of "Tarnschirm".
    connect(m_tarnschirm, &QLineEdit::textChanged, this, [this] {
        // The caption is recomputed from the number on every text change.
        m_tarnschirmLabel->setText(QString::fromUtf8(TarnschirmBeschriftung(FeldZahl(Bytes(m_tarnschirm->text())))));
    });

    // The groups are moved only once every field has been placed.
    seitenOrdnen();
    knoepfeAufbauen("Spielerdaten", "Speichern", "Abbruch");
    // The button "Spielerdaten" takes the player from the position in the owner list.
    spielerdatenAus([this] { return m_spieler->currentIndex(); });
    speicherMeldung("Planetendaten ...", "Daten wurden erfolgreich geändert.");
    // Also applied once at construction, so a fresh form shows no class and no troop kind.
    nachLeeren();
}

// Page "Einrichtungen": "Werft", "Kuppelmenge" and "Kuppelatmo." above the facility check
// boxes, the groups "POS", "einfache Sprungtore" and "Industrie" in a column beside them;
// amounts and classes at their natural width.
void TdatPLDatAeForm::seitenOrdnen() {
    // The frame of the facility group and the page holding it; the page's layout is taken to be a
    // QVBoxLayout.
    QWidget* anlagen = gruppenLayout(kAnlagen)->parentWidget();
    QWidget* seite = anlagen->parentWidget();
    auto* seitenLayout = static_cast<QVBoxLayout*>(seite->layout());
    auto* reihe = new QWidget(seite);
    auto* nebeneinander = new QHBoxLayout(reihe);
    nebeneinander->setContentsMargins(0, 0, 0, 0);
    // replaceWidget returns the layout item that held anlagen, and deleting it frees only that
    // item. anlagen itself lives on and is put into the left column below.
    delete seitenLayout->replaceWidget(anlagen, reihe);
    auto* links = new QVBoxLayout;
    nebeneinander->addLayout(links);
    QWidget* einrichtungen = gruppenLayout(kEinrichtungen)->parentWidget();
    // Taken out of the page layout and reparented to the row, so "Werft", "Kuppelmenge" and
    // "Kuppelatmo." sit above the check boxes instead of as a page entry of their own.
    seitenLayout->removeWidget(einrichtungen);
    einrichtungen->setParent(reihe);
    links->addWidget(einrichtungen);
    links->addWidget(anlagen);
    links->addStretch();
    auto* rechts = new QVBoxLayout;
    // Stretch 1 gives the right column all extra width, so the left column keeps its natural
    // width.
    nebeneinander->addLayout(rechts, 1);
    for (int g : {kPOS, kSprungtore, kIndustrie}) {
        QWidget* rahmen = gruppenLayout(g)->parentWidget();
        seitenLayout->removeWidget(rahmen);
        rahmen->setParent(reihe);
        rechts->addWidget(rahmen);
    }
    rechts->addStretch();
    for (int g : {kProduktionGruppe, kRohstoffe})
        gruppenLayout(g)->setColumnStretch(gruppenLayout(g)->columnCount(), 1);
}

// Emptying the amounts and "Ausbildung" selects classes and a troop kind through the
// couplings; empty controls show no selection.
void TdatPLDatAeForm::nachLeeren() {
    // Lists that do not exist yet are skipped.
    for (QComboBox* liste : m_klasse) {
        if (!liste) continue;
        // Blocked so that clearing the selection fires no coupling into the amount.
        const QSignalBlocker sperre(liste);
        liste->setCurrentIndex(-1);
    }
    if (m_truppenart1) {
        const QSignalBlocker sperre(m_truppenart1);
        m_truppenart1->setCurrentIndex(-1);
    }
}

// The second troop kind shows only with troops of that kind.
void TdatPLDatAeForm::nachLaden(const Schluesselstand&) {
    TPlanet1Satz p1;
    // Copies the PLANET1 buffer into the record struct to read Truppen2; the buffer must hold at
    // least sizeof(TPlanet1Satz) bytes.
    std::memcpy(&p1, pufferBytes(kPlanet1).data(), sizeof p1);
    // With 0 or fewer troops the list shows no kind, whatever kind byte was loaded; the blocker
    // keeps this from signalling.
    if (p1.Truppen2.get() <= 0) {
        const QSignalBlocker sperre(m_truppenart2);
        m_truppenart2->setCurrentIndex(-1);
    }
}

// "Cyborgs" stores 126 as "Ausbildung", whatever its text says.
void TdatPLDatAeForm::nachUebernehmen(int satz, std::uint8_t* p) {
    // Applies only to PLANET1 bytes, and only when the first troop kind list is at index 1,
    // "Cyborgs".
    if (satz != kPlanet1 || m_truppenart1->currentIndex() != 1) return;
    // Runs after the controls were copied into the bytes, so this value replaces what the
    // "Ausbildung" field wrote.
    p[offsetof(TPlanet1Satz, Ausbildung)] = static_cast<std::uint8_t>(kCyborgAusbildung);
}

} // namespace quasaron::ui
