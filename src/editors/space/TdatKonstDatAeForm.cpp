/*
 * Builds the editor for one construction of one player from two record descriptions, each
 * registered as a buffer, and uses the first two keys of KONST. The fields are laid out on four
 * groups and in columns through Lage. Typing in the name field of the key group runs suchen.
 * suchen reads the player from key field 0, looks the construction up by the normalised name and
 * writes its number into key field 1. Before the controls are taken over, vorUebernehmen puts the
 * name into the same normalised form, so a stored name matches what suchen compares.
 */
#include "editors/space/TdatKonstDatAeForm.h"

#include "app/Codec.h"
#include "app/Formkontext.h"
#include "editors/space/Konstruktionssuche.h"
#include "records/Raumbeschreibungen.h"
#include "store/Windows1252.h"
#include "store/Zahlen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace quasaron::ui {

namespace {

// Group indexes in the order of the entries passed to gruppen; each Lage names its group by this
// position.
enum { kDaten, kBesonderheiten, kTarnbezeichnung, kRohstoffe };

// Blanks stripped at both ends, then upper case as the checker writes it.
QString Suchform(const QString& text) {
    return Text(Grossschreiben(Getrimmt(Bytes(text))));
}

} // namespace

TdatKonstDatAeForm::TdatKonstDatAeForm(Formkontext& kontext, QWidget* eltern)
    : Satzeditor(kontext, eltern, QStringLiteral("Konstruktionen ändern/anlegen")) {
    const KonstBeschreibung& k = KonstDatei();
    const Konst2Beschreibung& k2 = Konst2Datei();
    puffer(k);
    puffer(k2);
    schluessel(k.schluessel()[0]);
    schluessel(k.schluessel()[1]);
    m_suche = schluesselgruppeFeld("Name");
    // Every edit of the search text reruns the lookup, so key field 1 follows the name as it is
    // typed.
    connect(m_suche, &QLineEdit::textChanged, this, [this] { suchen(); });
    gruppen({{"Daten", nullptr}, {"Besonderheiten", nullptr}, {"Tarnbezeichnung", nullptr}, {"Rohstoffe", nullptr}});
    // Columns 0 to 3 of the page "Daten".
    const Lage daten0{.gruppe = kDaten}, daten1{.gruppe = kDaten, .spalte = 1};
    const Lage daten2{.gruppe = kDaten, .spalte = 2}, daten3{.gruppe = kDaten, .spalte = 3};
    m_name = feld(k.name, daten0);
    for (const Feld<Ganzzahl>* f : {&k.kampfwert, &k.ortungsreichweite, &k.ortungssystem, &k.tarnsystem,
                                    &k.minenraeumsystem})
        feld(*f, daten0);
    feld(k.konstruktionsart, daten1);
    for (const Feld<Ganzzahl>* f : {&k.soldatenmax, &k.kampfmechmax, &k.volksmax, &k.werftmax})
        feld(*f, daten1);
    for (const Feld<Ganzzahl>* f : {&k.hys, &k.hyf, &k.lfg, &k.besatzung})
        feld(*f, daten2);
    for (const Feld<Bit>& f : k.status)
        feld(f, daten3);
    for (const Feld<Ganzzahl>* f : {&k.kupVolkswert, &k.kupArmeewert, &k.erhoehungFLKampf, &k.extraschadenFLKampf})
        feld(*f, daten3);
    for (const Feld<Bit>& f : k.besonderheiten1)
        feld(f, {.gruppe = kBesonderheiten});
    for (const Feld<Bit>& f : k.besonderheiten2)
        feld(f, {.gruppe = kBesonderheiten, .spalte = 1});
    const Lage tarn{.gruppe = kTarnbezeichnung};
    feld(k2.bezeichnung, tarn);
    feld(k2.kampfwert, tarn);
    QComboBox* volksbezeichnung = feld(k2.volksbezeichnung, tarn);
    // Raw materials 1 to 25 in columns of 10, 10 and 5.
    for (std::size_t i = 0; i < k.rohstoffe.size(); ++i)
        feld(k.rohstoffe[i], {.gruppe = kRohstoffe, .spalte = static_cast<int>(i / 10)});
    aufbauEnde();
    listeFuellen(volksbezeichnung, spielerliste());
    knoepfeAufbauen("Spielerdaten", "Speichern", "Abbruch");
    speicherMeldung("Konstruktion ändern/anlegen...", "Daten wurden erfolgreich geändert/angelegt.");
    aktuellenSpielerEintragen();
}

void TdatKonstDatAeForm::suchen() {
    const std::int32_t spieler = FeldZahl(Bytes(schluesselfeld(0)->text()));
    // Key field 1 is cleared first, so a bad player number or a failed search leaves no stale
    // construction number in it.
    schluesselfeld(1)->clear();
    // The player must lie from 1 to the player count of the current game data; with 4 players, an
    // entry of 5 returns here with key field 1 empty.
    if (spieler < 1 || spieler > kontext().zustand().AktSpieldaten.Spieleranzahl.get()) return;
    const QString such = Suchform(m_suche->text());
    const std::int32_t k =
        KonstruktionSuchen(kontext().zustand().daten(), kontext().zustand().AktSpieldaten, spieler, Bytes(such));
    // A result of 0 means no match, and key field 1 stays empty.
    if (k == 0) return;
    schluesselfeld(1)->setText(QString::fromStdString(ZahlText(k)));
    // Writing the normalised text back would fire textChanged and run suchen again; the blocker
    // stops that.
    const QSignalBlocker sperre(m_suche);
    m_suche->setText(such);
}

void TdatKonstDatAeForm::vorUebernehmen() {
    // The name is stored in the same form that suchen compares against, so this construction can
    // be found by its name later.
    m_name->setText(Suchform(m_name->text()));
}

} // namespace quasaron::ui
