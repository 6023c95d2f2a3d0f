/*
 * Builds fixture files for an editor's data model, finds each row's control on the form by its
 * caption, checks that every control shows its row's bytes, and predicts the files after new
 * values are entered. A field's bytes lie at record number times record size plus offset. The test
 * reads and writes them with its own little-endian helpers, never with the program's bindings.
 * ModellFixtur's result serves as the vorher of ModellWerteEingeben, whose result DateienPruefen
 * compares against the files on disk after a save.
 */
#include "Modelltest.h"

#include "editors/Satzeditor.h"
#include "support/TempVerzeichnis.h"
#include "support/TestDialoge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace quasaron::test {

namespace {

// Position of the field in the whole file. For example, record 2 of 788-byte records at offset 42
// starts at 2 * 788 + 42 = 1618. With satzgroesse 0, every record would start at offset 0.
std::size_t Anfang(const Feldzeile& f) {
    return f.satz * f.satzgroesse + f.offset;
}

std::int64_t Zahl(const std::vector<std::uint8_t>& d, const Feldzeile& f) {
    return TestZahl(d.data() + Anfang(f), f.breite, f.vorzeichen);
}

void ZahlSetzen(std::vector<std::uint8_t>& d, const Feldzeile& f, std::int64_t wert) {
    TestZahlSetzen(d.data() + Anfang(f), f.breite, wert);
}

// The length byte is capped at the row's width, so a pattern byte larger than the field still
// yields at most breite characters.
std::string Text(const std::vector<std::uint8_t>& d, const Feldzeile& f) {
    const std::size_t laenge = std::min<std::size_t>(d.at(Anfang(f)), static_cast<std::size_t>(f.breite));
    return std::string(reinterpret_cast<const char*>(d.data() + Anfang(f) + 1), laenge);
}

// Writes the length byte and the characters and leaves the bytes behind the text as they were,
// which matches what the binding tests expect.
void TextSetzen(std::vector<std::uint8_t>& d, const Feldzeile& f, const std::string& text) {
    d.at(Anfang(f)) = static_cast<std::uint8_t>(text.size());
    std::copy(text.begin(), text.end(), d.begin() + static_cast<std::ptrdiff_t>(Anfang(f) + 1));
}

// Bit numbers count from 1. Bit 9 is mask 0x01 in the byte after Anfang, and bit 8 is mask 0x80 in
// the first byte.
std::uint8_t Bitmaske(const Feldzeile& f) {
    return static_cast<std::uint8_t>(1u << ((f.bit - 1) % 8));
}

std::size_t Bitbyte(const Feldzeile& f) {
    return Anfang(f) + static_cast<std::size_t>(f.bit - 1) / 8;
}

// A Kasten reads as ticked whenever its value differs from aus, not only when it equals ein.
bool Gesetzt(const std::vector<std::uint8_t>& d, const Feldzeile& f) {
    return f.typ == Feldtyp::Bit ? (d.at(Bitbyte(f)) & Bitmaske(f)) != 0 : Zahl(d, f) != f.aus;
}

} // namespace

QWidget* ModellSteuerelement(QWidget* form, const Feldzeile& f) {
    const QString label = QString::fromUtf8(f.label);
    switch (f.typ) {
    case Feldtyp::Kasten:
    case Feldtyp::Bit:
        return Kasten(form, label, f.n);
    case Feldtyp::Liste:
        return Liste(form, label, f.n);
    default:
        return Textfeld(form, label, f.n);
    }
}

Dateibytes ModellFixtur(const std::string& verzeichnis, const std::vector<Feldzeile>& modell,
                        const std::map<std::string, std::size_t>& satzanzahl) {
    Dateibytes dateien;
    // saat goes up once per new file, so no two files of the fixture share a pattern.
    int saat = 0;
    for (const Feldzeile& f : modell)
        if (!dateien.count(f.datei))
            dateien[f.datei] = MusterDatei(f.satzgroesse, satzanzahl.at(f.datei), saat++);
    // One counter serves both Kasten and Bit rows, so ticks alternate across both kinds: the first
    // such row gets aus or a cleared bit, the next gets ein or a set bit.
    int schalter = 0;
    for (std::size_t k = 0; k < modell.size(); ++k) {
        const Feldzeile& f = modell[k];
        std::vector<std::uint8_t>& d = dateien[f.datei];
        switch (f.typ) {
        case Feldtyp::Text:
            TextSetzen(d, f, "Text " + std::to_string(k + 1));
            break;
        case Feldtyp::Kasten:
            ZahlSetzen(d, f, schalter++ % 2 == 0 ? f.aus : f.ein);
            break;
        case Feldtyp::Bit:
            if (schalter++ % 2 == 0)
                d.at(Bitbyte(f)) &= static_cast<std::uint8_t>(~Bitmaske(f));
            else
                d.at(Bitbyte(f)) |= Bitmaske(f);
            break;
        case Feldtyp::Liste:
            // The stored code is versatz + 2, so the list must show its third item.
            ZahlSetzen(d, f, 2 + f.versatz);
            break;
        // Number rows keep their pattern bytes, which are already non-zero and distinct.
        case Feldtyp::Zahl:
        case Feldtyp::Real:
            break;
        }
    }
    for (const auto& [name, bytes] : dateien)
        DateiSchreiben(verzeichnis + name, bytes);
    return dateien;
}

Dateibytes ModellDateien(const std::string& verzeichnis, const std::vector<Feldzeile>& modell) {
    Dateibytes dateien;
    for (const Feldzeile& f : modell)
        dateien[f.datei] = DateiBytes(verzeichnis + f.datei);
    return dateien;
}

void ModellAnzeigePruefen(QWidget* form, const std::vector<Feldzeile>& modell,
                          const std::string& verzeichnis) {
    // Reads the files from disk, so the check covers what the files hold now rather than what the
    // fixture meant to write.
    const Dateibytes dateien = ModellDateien(verzeichnis, modell);
    for (const Feldzeile& f : modell) {
        QWidget* w = ModellSteuerelement(form, f);
        ASSERT_NE(w, nullptr) << f.label << " " << f.n;
        const std::vector<std::uint8_t>& d = dateien.at(f.datei);
        switch (f.typ) {
        case Feldtyp::Real:
            ADD_FAILURE() << "no real numbers in the models";
            break;
        case Feldtyp::Zahl:
            EXPECT_EQ(qobject_cast<QLineEdit*>(w)->text(), QString::number(Zahl(d, f)))
                << f.label << " " << f.n;
            break;
        case Feldtyp::Text:
            EXPECT_EQ(qobject_cast<QLineEdit*>(w)->text().toStdString(), Text(d, f)) << f.label;
            break;
        case Feldtyp::Kasten:
        case Feldtyp::Bit:
            EXPECT_EQ(qobject_cast<QCheckBox*>(w)->isChecked(), Gesetzt(d, f)) << f.label;
            break;
        case Feldtyp::Liste: {
            // The position comes from code minus versatz. Outside 0 to count - 1 the list must
            // show no item (-1); for example, versatz 1 with stored 0 gives -1.
            const auto code = Zahl(d, f) - f.versatz;
            auto* liste = qobject_cast<QComboBox*>(w);
            EXPECT_EQ(liste->currentIndex(), code >= 0 && code < liste->count() ? code : -1) << f.label;
            break;
        }
        }
    }
}

Dateibytes ModellWerteEingeben(QWidget* form, const std::vector<Feldzeile>& modell,
                               const Dateibytes& vorher) {
    Dateibytes erwartet = vorher;
    for (std::size_t k = 0; k < modell.size(); ++k) {
        const Feldzeile& f = modell[k];
        QWidget* w = ModellSteuerelement(form, f);
        EXPECT_NE(w, nullptr) << f.label << " " << f.n;
        if (!w) continue;
        std::vector<std::uint8_t>& d = erwartet.at(f.datei);
        // A whole-record row's save builds the record from this control alone, so the expected
        // record is zeroed before the new text goes in.
        if (f.ganzerSatz)
            std::fill_n(d.begin() +
                            static_cast<std::ptrdiff_t>(static_cast<std::size_t>(f.satz) * f.satzgroesse),
                        f.satzgroesse, std::uint8_t{0});
        const int i = static_cast<int>(k);
        switch (f.typ) {
        case Feldtyp::Real:
            ADD_FAILURE() << "no real numbers in the models";
            break;
        case Feldtyp::Zahl: {
            // Values depend on the row index so that each row gets its own value. One-byte rows
            // get 11 + 19k, and wider rows get a negative value such as -1000003 for k = 0;
            // ZahlSetzen keeps only the low-order bytes.
            std::int64_t wert = f.breite == 1 ? 11 + 19 * i : -(1000003 + 7919 * i);
            // If the new one-byte value equals the stored one, it is bumped by one so that the
            // control really changes.
            if (f.breite == 1 && wert == Zahl(d, f)) ++wert;
            qobject_cast<QLineEdit*>(w)->setText(QString::number(wert));
            ZahlSetzen(d, f, wert);
            break;
        }
        case Feldtyp::Text: {
            const std::string text = "Neu " + std::to_string(k + 1);
            qobject_cast<QLineEdit*>(w)->setText(QString::fromStdString(text));
            TextSetzen(d, f, text);
            break;
        }
        case Feldtyp::Kasten:
        case Feldtyp::Bit: {
            auto* kasten = qobject_cast<QCheckBox*>(w);
            kasten->click(); // the opposite of what was shown
            const bool an = kasten->isChecked();
            if (f.typ == Feldtyp::Bit)
                d.at(Bitbyte(f)) = static_cast<std::uint8_t>(an ? d.at(Bitbyte(f)) | Bitmaske(f)
                                                               : d.at(Bitbyte(f)) & ~Bitmaske(f));
            else
                ZahlSetzen(d, f, an ? f.ein : f.aus);
            break;
        }
        case Feldtyp::Liste: {
            auto* liste = qobject_cast<QComboBox*>(w);
            // Chooses position 3, or 1 when 3 is already shown, so the selection always changes;
            // the list needs more than three items.
            const int position = liste->currentIndex() == 3 ? 1 : 3;
            EXPECT_GT(liste->count(), position) << f.label;
            liste->setCurrentIndex(position);
            ZahlSetzen(d, f, position + f.versatz);
            break;
        }
        }
    }
    return erwartet;
}

void TabReihenfolgePruefen(const QList<QWidget*>& erwartet) {
    ASSERT_FALSE(erwartet.isEmpty());
    QWidget* w = erwartet.first();
    for (int i = 1; i < erwartet.size(); ++i) {
        ASSERT_NE(erwartet[i], nullptr) << i;
        // Walks the focus chain past widgets that take no Tab focus. The walk stops if it wraps
        // round to the first widget, so a widget missing from the chain fails the comparison
        // instead of looping forever.
        do
            w = w->nextInFocusChain();
        while (w != erwartet.first() && !(w->focusPolicy() & Qt::TabFocus));
        EXPECT_EQ(w, erwartet[i]) << "Stelle " << i;
    }
}

void DateienPruefen(const std::string& verzeichnis, const Dateibytes& erwartet) {
    for (const auto& [name, bytes] : erwartet) {
        const std::vector<std::uint8_t> ist = DateiBytes(verzeichnis + name);
        // A size mismatch ends the whole check, so the files after it in the map are not compared.
        ASSERT_EQ(ist.size(), bytes.size()) << name;
        int gemeldet = 0;
        // Reports at most twelve differing bytes per file to keep failure output readable.
        for (std::size_t i = 0; i < bytes.size() && gemeldet < 12; ++i)
            if (ist[i] != bytes[i]) {
                ADD_FAILURE() << name << " Byte " << i << ": " << int{ist[i]} << " statt " << int{bytes[i]};
                ++gemeldet;
            }
    }
}

} // namespace quasaron::test
