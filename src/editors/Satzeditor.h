#pragma once
// The record editor window. Its logic is a Satzplan (keys, record buffers, the fields
// shown, load and save); Formularbau builds its controls and Steuerbindung binds them
// to the plan's fields. The window itself reads the keys, runs load and save, and
// shows the save message and the system's errors.
//
// An editor derives from Satzeditor and, in its constructor: declares its record
// buffers (puffer), its keys (schluessel, schluesselListe), its layout groups
// (gruppen), then its fields in the order the user sees them (feld, which returns the
// field's control, typed by the field's kind), controls that store nothing
// (gegenkasten, anzeigeliste), ends the layout (aufbauEnde), adds its buttons, sets its
// save message and, when keyed by player, writes the current player.

#include "app/UngesicherteEingaben.h"
#include "editors/Formularbau.h"
#include "editors/Satzplan.h"
#include "editors/Spielerliste.h"
#include "editors/Steuerbindung.h"
#include "records/Dateibeschreibung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace quasaron::ui {

class Formkontext;
class Hinweiszeile;

// The control a kind of field wants.
template <Steuerart S> struct SteuerelementVon;
template <> struct SteuerelementVon<Steuerart::Textfeld> { using Typ = QLineEdit; };
template <> struct SteuerelementVon<Steuerart::Kasten> { using Typ = QCheckBox; };
template <> struct SteuerelementVon<Steuerart::Liste> { using Typ = QComboBox; };
template <> struct SteuerelementVon<Steuerart::Textliste> { using Typ = QComboBox; };
template <typename A> using SteuerelementFuer = typename SteuerelementVon<A::kSteuerart>::Typ;

struct Schluesseloptionen {
    bool pflicht = true; // optional keys only gate the buffers and fields that need them
    int gruppe = -1;     // layout group to put the key in (top row); -1 = the key group
};

class Satzeditor : public QWidget, public UngesicherteEingaben {
    Q_OBJECT

public:
    // Key i as text field (nullptr for a drop-down key) or drop-down list.
    QLineEdit* schluesselfeld(int i) const { return m_schluessel.at(static_cast<std::size_t>(i)).feld; }
    QComboBox* schluesselliste(int i) const { return m_schluessel.at(static_cast<std::size_t>(i)).liste; }
    int schluesselAnzahl() const { return static_cast<int>(m_schluessel.size()); }

    // Load of the buffers among nur (all when empty): empty their controls; with the
    // required keys in range read them and show their fields. Out of range the
    // controls are emptied (or kept, see ausserBereichBehalten). A failed read shows
    // the system's error; fields of buffers read before stay shown.
    void laden(std::initializer_list<int> nur = {});
    // Save: with the required keys in range, the save of the plan; a failure shows the
    // system's error. True when everything was written.
    bool speichern();
    // Closes the window (the frame's child window around the form).
    void schliessen();
    // The data controls differ from what was last loaded or saved.
    bool hatUngesicherteEingaben() const override;
    // The line below the fields: what a save stored differently from what was typed,
    // why nothing was saved, a record cut by the end of its file.
    Hinweiszeile* hinweiszeile() const { return m_hinweis; }

    // The keys as read and which are in range.
    Schluesselstand stand() const;
    const Satzplan& plan() const { return m_plan; }

    // Opens a new contacts editor for player n when n is from 1 to "Spieleranzahl".
    static QWidget* SpielerdatenOeffnen(Formkontext& kontext, std::int32_t spieler);

protected:
    Satzeditor(Formkontext& kontext, QWidget* eltern, const QString& titel);

    // Construction, in this order: buffers and keys, groups, fields, buttons.
    int puffer(const Dateibeschreibung& d, int satz = 0, Vorlesen v = Vorlesen::Datei);
    QLineEdit* schluessel(const Schluessel& s, Schluesseloptionen o = {});
    // A key chosen from a drop-down list: value = item position + 1, 0 with no selection.
    QComboBox* schluesselListe(const Schluessel& s, Schluesseloptionen o = {});
    // Another labelled text field in the key group (not a key).
    QLineEdit* schluesselgruppeFeld(const char* beschriftung);
    void gruppen(const std::vector<Gruppe>& g) { m_bau.gruppen(g); }
    // The control of a field, in its place.
    template <typename A> SteuerelementFuer<A>* feld(const Feld<A>& f, const Lage& lage = {}) {
        return static_cast<SteuerelementFuer<A>*>(feldAnlegen(f.beschreibung(), lage));
    }
    // A check box that always shows the opposite of partner (a field's check box).
    QCheckBox* gegenkasten(const char* beschriftung, QCheckBox* partner, const Lage& lage = {});
    // A drop-down list that stores nothing.
    QComboBox* anzeigeliste(const char* beschriftung, std::span<const char* const> eintraege,
                            const Lage& lage = {});
    // The layout is complete: Tab order, controls emptied.
    void aufbauEnde();
    // Button row: [hauptspieler] [spielerdaten] speichern abbruch; nullptr leaves a button out.
    void knoepfeAufbauen(const char* spielerdaten, const char* speichern, const char* abbruch,
                         const char* hauptspieler = nullptr);
    void speicherMeldung(const char* titel, const char* text) {
        m_meldungTitel = titel;
        m_meldungText = text;
    }
    // Keys out of range leave the controls as they are instead of emptying them.
    void ausserBereichBehalten(bool behalten) { m_ausserBereichBehalten = behalten; }
    // The player numbers "Spielerdaten" and "Spielerdaten (Hauptspieler)" open: by
    // default key 0 for both.
    void spielerdatenAus(std::function<std::int32_t()> f) { m_spielerdaten = std::move(f); }
    // Writes the current player (AktVersion.SpielerNr) into key k, which loads it.
    void aktuellenSpielerEintragen(int k = 0);
    // Player lists as screen text: count players (default "Spieleranzahl").
    QStringList spielerliste(Namensersatz ersatz = Namensersatz::LeerFragezeichen, std::int32_t anzahl = -1);
    QStringList besitzerliste(Namensersatz ersatz = Namensersatz::UnlesbarFragezeichen,
                              std::int32_t anzahl = -1);
    // Replaces the items of a drop-down list, without selection or text, without signals.
    static void listeFuellen(QComboBox* liste, const QStringList& eintraege);
    // When quelle changes (text, item or tick), runs f with ziel's signals blocked.
    void koppeln(QWidget* quelle, QWidget* ziel, std::function<void()> f);
    QGridLayout* gruppenLayout(int gruppe) const { return m_bau.gruppenLayout(gruppe); }
    QLabel* beschriftung(const QWidget* element) const { return m_bau.beschriftung(element); }

    // A key's text or item changed; by default the whole load.
    virtual void schluesselGeaendert(int) { laden(); }
    // The value of key i as read from its control.
    std::int32_t schluesselWert(int i) const;
    // After the controls were emptied.
    virtual void nachLeeren() {}
    // Before the records are read (lists rebuilt in a fixed order), and after they are shown.
    virtual void vorLaden(const Schluesselstand&) {}
    virtual void nachLaden(const Schluesselstand&) {}
    // Before the controls are read for a save; after the values went into buffer p.
    virtual void vorUebernehmen() {}
    virtual void nachUebernehmen(int /*puffer*/, std::uint8_t* /*bytes*/) {}
    // Why a save with the keys in range writes nothing (checked before anything); empty:
    // it writes.
    virtual QString speichernHindernis(const Schluesselstand&) const { return {}; }
    // Save message text, chosen at the save (nullptr: no message).
    virtual const char* speicherText(const Schluesselstand&) const { return m_meldungText; }

    const std::vector<std::uint8_t>& pufferBytes(int p) const { return m_plan.puffer(p).bytes; }
    Formkontext& kontext() const { return m_kontext; }

private:
    struct Schluesselsteuer {
        QLineEdit* feld = nullptr;
        QComboBox* liste = nullptr;
    };
    QWidget* feldAnlegen(const Feldbeschreibung& f, const Lage& lage);
    int schluesselAnlegen(const Schluessel& s, QWidget* element, Schluesseloptionen o);
    void leeren(std::initializer_list<int> nur);
    // What the data controls show now, compared later by hatUngesicherteEingaben.
    void standMerken();
    std::vector<Steuerwert> steuerwerte() const;
    // Every field whose stored value differs from what was typed shows it; the line says which.
    void gespeichertZeigen(const Schluesselstand& s, const std::vector<Steuerwert>& eingaben);
    QString schluesselHindernis(const Schluesselstand& s) const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    Formkontext& m_kontext;
    Satzplan m_plan;
    QVBoxLayout* m_layout = nullptr;
    Formularbau m_bau;
    Steuerbindung m_bindung;
    std::vector<Schluesselsteuer> m_schluessel;
    std::vector<Steuerwert> m_stand;
    Hinweiszeile* m_hinweis = nullptr;
    QPushButton* m_speichern = nullptr;
    bool m_gezeigt = false;
    bool m_ausserBereichBehalten = false;
    std::function<std::int32_t()> m_spielerdaten;
    const char* m_meldungTitel = nullptr;
    const char* m_meldungText = nullptr;
};

} // namespace quasaron::ui
