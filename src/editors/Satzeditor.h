#pragma once
// The generic record editor window. Its logic is a Satzplan (keys, record buffers with
// their sources, binding table, load and save as ordered steps); the window builds one
// control per table row, maps controls to row values and shows the save message.
//
// An editor derives from Satzeditor, passes its record files to the constructor and
// then, in its constructor: adds its keys (schluesselHinzufuegen, schluesselListeHinzufuegen),
// builds its fields from its group and binding tables (felderAufbauen), fills lists the
// table leaves empty (listeFuellen with spielerliste / besitzerliste), couples controls
// that store nothing (koppeln), adds its buttons, sets its save message and, when keyed
// by player, writes the current player.

#include "editors/Feldbindung.h"
#include "editors/Satzplan.h"
#include "editors/Spielerliste.h"
#include "store/Zugriffsschicht.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace quasaron::ui {

class TsysMainForm;

struct Schluesseloptionen {
    bool pflicht = true; // optional keys only gate the rows and records that need them
    int gruppe = -1;     // layout group to put the key in (top row); -1 = the key group
};

class Satzeditor : public QWidget {
    Q_OBJECT

public:
    // One record buffer of the editor, and one save step, in this order.
    struct Satzdatei {
        Datei datei = Datei::GAMEDATA;
        std::size_t groesse = 0;
        bool ganzerSatz = false; // the controls cover the whole record: built from them alone
        Vorlesen vorlesen = Vorlesen::Datei;
        std::uint32_t schluesselMaske = 0;  // optional keys the record needs (bit i = key i)
        Indexfunktion index;                // empty: the editor's index(keys, record)
        std::shared_ptr<Satzquelle> quelle; // empty: file datei through the access layer

        // File D with the size of its record type.
        template <Datei D> static Satzdatei von(Vorlesen v = Vorlesen::Datei) {
            Satzdatei s;
            s.datei = D;
            s.groesse = sizeof(typename Dateisatz<D>::Satz);
            s.vorlesen = v;
            return s;
        }
        // File d with the record size of the file table (for files without a record type).
        static Satzdatei ausTabelle(Datei d, Vorlesen v = Vorlesen::Datei) {
            Satzdatei s;
            s.datei = d;
            s.groesse = static_cast<std::size_t>(DateiInfoVon(d).satzgroesse);
            s.vorlesen = v;
            return s;
        }
        // Records of another source (mine search, a file opened directly).
        static Satzdatei aus(std::shared_ptr<Satzquelle> q, std::size_t groesse, Vorlesen v) {
            Satzdatei s;
            s.quelle = std::move(q);
            s.groesse = groesse;
            s.vorlesen = v;
            return s;
        }
        Satzdatei mitIndex(Indexfunktion i) const {
            Satzdatei s = *this;
            s.index = std::move(i);
            return s;
        }
        Satzdatei braucht(int k) const {
            Satzdatei s = *this;
            s.schluesselMaske |= 1u << k;
            return s;
        }
    };
    // Layout group: page caption (nullptr = no pages) and frame caption (nullptr = no frame).
    struct Gruppe {
        const char* seite = nullptr;
        const char* titel = nullptr;
    };
    using Hoechstwert = std::function<std::int32_t(const TSpieldaten&)>;

    // The control of table row i, and controls by their caption (n-th of equal captions).
    const std::vector<Feldbindung>& tabelle() const { return m_plan.tabelle(); }
    QWidget* steuerelement(int zeile) const { return m_steuerelemente.at(static_cast<std::size_t>(zeile)); }
    // The label of table row i (nullptr for a check box, which carries its own caption).
    QLabel* beschriftung(int zeile) const { return m_beschriftungen.at(static_cast<std::size_t>(zeile)); }
    QLineEdit* textfeld(const QString& label, int n = 0) const;
    QCheckBox* kontrollkasten(const QString& label, int n = 0) const;
    QComboBox* liste(const QString& label, int n = 0) const;
    // Key i as text field (nullptr for a drop-down key) or drop-down list.
    QLineEdit* schluesselfeld(int i) const { return m_schluessel.at(static_cast<std::size_t>(i)).feld; }
    QComboBox* schluesselliste(int i) const { return m_schluessel.at(static_cast<std::size_t>(i)).liste; }
    int schluesselAnzahl() const { return static_cast<int>(m_schluessel.size()); }
    QPushButton* knopf(const QString& text) const;

    // Load of the records among saetze (bit i = record i): empty their controls; with the
    // required keys in range read them and show their rows. Out of range the controls
    // are emptied (or kept, see ausserBereichBehalten). A record opened directly that
    // fails shows the system's error; rows of records read before stay shown.
    void laden(std::uint32_t saetze = kAlleSaetze);
    // Save: with the required keys in range, the save steps in record order; the first
    // failure shows the system's error and stops. True when everything was written.
    bool speichern();
    // Closes the window (the frame's child window around the form).
    void schliessen();

    // The keys as numbers; false when a required key is outside 1 to its maximum.
    bool schluesselLesen(std::vector<std::int32_t>& werte) const;
    Schluesselstand stand() const;
    const Satzplan& plan() const { return m_plan; }

    // Opens a new contacts editor for player n when n is from 1 to "Spieleranzahl".
    static QWidget* SpielerdatenOeffnen(TsysMainForm& haupt, std::int32_t spieler);

protected:
    Satzeditor(TsysMainForm& haupt, QWidget* eltern, const QString& titel, std::vector<Satzdatei> dateien);

    // Construction, in this order: keys, fields, buttons.
    QLineEdit* schluesselHinzufuegen(const char* label, Hoechstwert hoechstwert, Schluesseloptionen o = {});
    // A key chosen from a drop-down list: value = item position + 1, 0 with no selection.
    QComboBox* schluesselListeHinzufuegen(const char* label, Hoechstwert hoechstwert,
                                          Schluesseloptionen o = {});
    // Adds another labelled text field to the key group (not a key).
    QLineEdit* schluesselgruppeFeld(const char* label);
    void felderAufbauen(std::vector<Gruppe> gruppen, std::vector<Feldbindung> tabelle);
    // Button row: [hauptspieler] [spielerdaten] speichern abbruch; nullptr leaves a button out.
    void knoepfeAufbauen(const char* spielerdaten, const char* speichern, const char* abbruch,
                         const char* hauptspieler = nullptr);
    void speicherMeldung(const char* titel, const char* text) {
        m_meldungTitel = titel;
        m_meldungText = text;
    }
    // Keys out of range leave the controls as they are instead of emptying them.
    void ausserBereichBehalten(bool behalten) { m_ausserBereichBehalten = behalten; }
    // Writes the current player (AktVersion.SpielerNr) into the first key, which loads it.
    void aktuellenSpielerEintragen();
    // Player lists as screen text: count players (default "Spieleranzahl").
    QStringList spielerliste(Namensersatz ersatz = Namensersatz::LeerFragezeichen, std::int32_t anzahl = -1);
    QStringList besitzerliste(Namensersatz ersatz = Namensersatz::UnlesbarFragezeichen,
                              std::int32_t anzahl = -1);
    // Replaces the items of a drop-down list, without selection or text, without signals.
    static void listeFuellen(QComboBox* liste, const QStringList& eintraege);
    // When quelle changes (text, item or tick), runs f with ziel's signals blocked.
    void koppeln(QWidget* quelle, QWidget* ziel, std::function<void()> f);
    // The grid of a layout group, to add controls that no table row drives.
    QGridLayout* gruppenLayout(int gruppe) const {
        return m_gruppenLayouts.at(static_cast<std::size_t>(gruppe));
    }

    // Index arguments of record file satz; by default the keys in order.
    virtual Index index(const std::vector<std::int32_t>& schluessel, int satz) const;
    // A key's text or item changed; by default the whole load.
    virtual void schluesselGeaendert(int) { laden(); }
    // Player numbers the buttons "Spielerdaten" and "Spielerdaten (Hauptspieler)" open;
    // by default the key spielerdatenSchluessel (0) and key 0.
    virtual std::int32_t spielerdatenNummer() const;
    virtual std::int32_t hauptspielerNummer() const;
    void spielerdatenSchluessel(int k) { m_spielerdatenSchluessel = k; }
    // The value of key i as read from its control.
    std::int32_t schluesselWert(int i) const;
    virtual void nachLeeren() {}
    // Before the records are read (lists rebuilt in a fixed order), and after they are shown.
    virtual void vorLaden(const Schluesselstand&) {}
    virtual void nachLaden(const std::vector<std::int32_t>&) {}
    // Before the controls are read for a save; after a step's rows went into its buffer.
    virtual void vorUebernehmen() {}
    virtual void nachUebernehmen(int /*satz*/, std::uint8_t* /*puffer*/, const Schluesselstand&) {}
    // Whether a save with the keys in range writes at all (checked before any step).
    virtual bool speichernErlaubt(const Schluesselstand&) const { return true; }
    // Save message text, chosen at the save (nullptr: no message).
    virtual const char* speicherText(const Schluesselstand&) const { return m_meldungText; }

    std::uint8_t* puffer(int satz) { return m_plan.puffer(satz); }
    TsysMainForm& haupt() const { return m_haupt; }

private:
    struct Schluessel {
        QLineEdit* feld = nullptr;
        QComboBox* liste = nullptr;
        QLabel* beschriftung = nullptr;
        int gruppe = -1;
    };
    int schluesselAnlegen(const char* label, QWidget* element, Hoechstwert hoechstwert, Schluesseloptionen o);
    void leeren(std::uint32_t saetze);
    void anzeigen(int zeile, const Zeilenwert& w);
    Zeilenwert wert(int zeile) const;
    // Mirrored boxes whose partner was just shown.
    void gegenkaestenAbgleichen(const std::vector<std::optional<Zeilenwert>>& werte);
    template <typename W> W* finden(const QString& label, int n) const;

    TsysMainForm& m_haupt;
    Satzplan m_plan;
    std::vector<Schluessel> m_schluessel;
    // The controls of the key group in the order it shows them: keys and extra fields.
    std::vector<QWidget*> m_schluesselgruppe;
    std::vector<QWidget*> m_steuerelemente;
    std::vector<QLabel*> m_beschriftungen;
    std::vector<QGridLayout*> m_gruppenLayouts;
    QVBoxLayout* m_layout = nullptr;
    QGridLayout* m_schluesselLayout = nullptr;
    bool m_ausserBereichBehalten = false;
    int m_spielerdatenSchluessel = 0;
    const char* m_meldungTitel = nullptr;
    const char* m_meldungText = nullptr;
};

} // namespace quasaron::ui
