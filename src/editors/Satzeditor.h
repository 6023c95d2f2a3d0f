#pragma once
// The common pattern of the record editors. Key fields select a record; each change
// of a key loads it; "Speichern" reads the record again, overlays the fields the
// editor shows and writes it back. Controls, layout, load and save are driven by
// the editor's binding table; what is special to one editor goes into its hooks.
//
// An editor derives from Satzeditor, passes its record files to the constructor and
// then, in its constructor: adds its keys (schluesselHinzufuegen, each with the count
// that bounds it), builds its fields from its group and binding tables
// (felderAufbauen), fills lists the table leaves empty (the player list), adds its
// buttons, sets its save message and, when keyed by player, writes the current player.

#include "editors/Feldbindung.h"
#include "store/Zugriffsschicht.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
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

class Satzeditor : public QWidget {
    Q_OBJECT

public:
    // One record file of the editor; all its records share the record number of the keys.
    struct Satzdatei {
        Datei datei;
        std::size_t groesse;
        bool ganzerSatz = false; // the controls cover the whole record: built from them alone
    };
    // Layout group: page caption (nullptr = no pages) and frame caption (nullptr = no frame).
    struct Gruppe {
        const char* seite = nullptr;
        const char* titel = nullptr;
    };
    using Hoechstwert = std::function<std::int32_t(const TSpieldaten&)>;

    // The control of table row i, and controls by their caption (n-th of equal captions).
    const std::vector<Feldbindung>& tabelle() const { return m_tabelle; }
    QWidget* steuerelement(int zeile) const { return m_steuerelemente.at(static_cast<std::size_t>(zeile)); }
    // The label of table row i (nullptr for a check box, which carries its own caption).
    QLabel* beschriftung(int zeile) const { return m_beschriftungen.at(static_cast<std::size_t>(zeile)); }
    QLineEdit* textfeld(const QString& label, int n = 0) const;
    QCheckBox* kontrollkasten(const QString& label, int n = 0) const;
    QComboBox* liste(const QString& label, int n = 0) const;
    QLineEdit* schluesselfeld(int i) const { return m_schluessel.at(static_cast<std::size_t>(i)).feld; }
    QPushButton* knopf(const QString& text) const;

    // Load: empty the controls; with every key in range read the records and show them.
    void laden();
    // Save: with every key in range read the records again (unless built whole), overlay
    // the shown fields, write; a failed write shows the system's error and stops. True
    // when everything was written.
    bool speichern();
    // Closes the window (the frame's child window around the form).
    void schliessen();

    // The keys as numbers; false when one is outside 1 to its maximum.
    bool schluesselLesen(std::vector<std::int32_t>& werte) const;

    // Opens a new contacts editor for player n when n is from 1 to "Spieleranzahl".
    static QWidget* SpielerdatenOeffnen(TsysMainForm& haupt, std::int32_t spieler);

protected:
    Satzeditor(TsysMainForm& haupt, QWidget* eltern, const QString& titel, std::vector<Satzdatei> dateien);

    // Construction, in this order: keys, fields, buttons.
    QLineEdit* schluesselHinzufuegen(const char* label, Hoechstwert hoechstwert);
    // Adds another labelled text field to the key group (not a key).
    QLineEdit* schluesselgruppeFeld(const char* label);
    void felderAufbauen(std::vector<Gruppe> gruppen, std::vector<Feldbindung> tabelle);
    // Button row; spielerdaten nullptr leaves that button out.
    void knoepfeAufbauen(const char* spielerdaten, const char* speichern, const char* abbruch);
    void speicherMeldung(const char* titel, const char* text) {
        m_meldungTitel = titel;
        m_meldungText = text;
    }
    // Keys out of range leave the controls as they are instead of emptying them.
    void ausserBereichBehalten(bool behalten) { m_ausserBereichBehalten = behalten; }
    // Writes the current player (AktVersion.SpielerNr) into the first key, which loads it.
    void aktuellenSpielerEintragen();
    // Player list items as screen text.
    QStringList spielerliste();
    // The grid of a layout group, to add controls that no table row drives.
    QGridLayout* gruppenLayout(int gruppe) const {
        return m_gruppenLayouts.at(static_cast<std::size_t>(gruppe));
    }

    // Index arguments of record file satz; by default the keys in order.
    virtual Index index(const std::vector<std::int32_t>& schluessel, int satz) const;
    // Added to a row's offset (fields whose place depends on a key).
    virtual std::size_t feldVersatz(const Feldbindung&, const std::vector<std::int32_t>&) const { return 0; }
    // Player number that "Spielerdaten" opens; by default the first key.
    virtual std::int32_t spielerdatenNummer() const;
    virtual void nachLeeren() {}
    virtual void nachLaden(const std::vector<std::int32_t>&) {}
    // Before the controls are put into the records, and after, before the writes.
    virtual void vorUebernehmen() {}
    virtual void nachUebernehmen(const std::vector<std::int32_t>&) {}

    std::uint8_t* puffer(int satz) { return m_puffer.at(static_cast<std::size_t>(satz)).data(); }
    TsysMainForm& haupt() const { return m_haupt; }

private:
    struct Schluessel {
        QLineEdit* feld;
        Hoechstwert hoechstwert;
    };
    void leeren();
    void anzeigen(int zeile, const std::vector<std::int32_t>& schluessel);
    void uebernehmen(int zeile, const std::vector<std::int32_t>& schluessel);
    template <typename W> W* finden(const QString& label, int n) const;

    TsysMainForm& m_haupt;
    std::vector<Satzdatei> m_dateien;
    std::vector<std::vector<std::uint8_t>> m_puffer;
    std::vector<Schluessel> m_schluessel;
    std::vector<Feldbindung> m_tabelle;
    std::vector<QWidget*> m_steuerelemente;
    std::vector<QLabel*> m_beschriftungen;
    std::vector<QGridLayout*> m_gruppenLayouts;
    QVBoxLayout* m_layout = nullptr;
    QGridLayout* m_schluesselLayout = nullptr;
    bool m_ausserBereichBehalten = false;
    const char* m_meldungTitel = nullptr;
    const char* m_meldungText = nullptr;
};

} // namespace quasaron::ui
