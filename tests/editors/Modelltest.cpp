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

std::size_t Anfang(const Modellfeld& f) {
    return static_cast<std::size_t>(f.satz) * f.satzgroesse + f.offset;
}

// Little-endian integer of the row's width and sign.
std::int64_t Zahl(const std::vector<std::uint8_t>& d, const Modellfeld& f) {
    std::uint64_t v = 0;
    for (int i = 0; i < f.breite; ++i)
        v |= static_cast<std::uint64_t>(d.at(Anfang(f) + static_cast<std::size_t>(i))) << (8 * i);
    if (f.vorzeichen && f.breite < 8 && ((v >> (8 * f.breite - 1)) & 1u)) v |= ~0ull << (8 * f.breite);
    return static_cast<std::int64_t>(v);
}

void ZahlSetzen(std::vector<std::uint8_t>& d, const Modellfeld& f, std::int64_t wert) {
    for (int i = 0; i < f.breite; ++i)
        d.at(Anfang(f) + static_cast<std::size_t>(i)) =
            static_cast<std::uint8_t>(static_cast<std::uint64_t>(wert) >> (8 * i));
}

std::string Text(const std::vector<std::uint8_t>& d, const Modellfeld& f) {
    const std::size_t n = static_cast<std::size_t>(f.breite - 1);
    const std::size_t laenge = std::min<std::size_t>(d.at(Anfang(f)), n);
    return std::string(reinterpret_cast<const char*>(d.data() + Anfang(f) + 1), laenge);
}

void TextSetzen(std::vector<std::uint8_t>& d, const Modellfeld& f, const std::string& text) {
    d.at(Anfang(f)) = static_cast<std::uint8_t>(text.size());
    std::copy(text.begin(), text.end(), d.begin() + static_cast<std::ptrdiff_t>(Anfang(f) + 1));
}

bool Gesetzt(const std::vector<std::uint8_t>& d, const Modellfeld& f) {
    return f.art == Modellart::Bit ? (d.at(Anfang(f)) & 1u) != 0 : d.at(Anfang(f)) != 0;
}

} // namespace

QWidget* ModellSteuerelement(QWidget* form, const Modellfeld& f) {
    const QString label = QString::fromUtf8(f.label);
    int n = f.n;
    // A record editor: its control by the caption of its table row.
    if (auto* editor = qobject_cast<ui::Satzeditor*>(form)) {
        switch (f.art) {
        case Modellart::Schalter:
        case Modellart::Bit:
            return editor->kontrollkasten(label, n);
        case Modellart::Auswahl:
            return editor->liste(label, n);
        default:
            return editor->textfeld(label, n);
        }
    }
    if (f.art == Modellart::Schalter || f.art == Modellart::Bit) {
        for (QCheckBox* k : form->findChildren<QCheckBox*>())
            if (k->text() == label && n-- == 0) return k;
        return nullptr;
    }
    for (QLabel* l : form->findChildren<QLabel*>())
        if (l->text() == label && l->buddy() && n-- == 0) return l->buddy();
    return nullptr;
}

Dateibytes ModellFixtur(const std::string& verzeichnis, const std::vector<Modellfeld>& modell,
                        const std::map<std::string, std::size_t>& satzanzahl) {
    Dateibytes dateien;
    int saat = 0;
    for (const Modellfeld& f : modell)
        if (!dateien.count(f.datei))
            dateien[f.datei] = MusterDatei(f.satzgroesse, satzanzahl.at(f.datei), saat++);
    int schalter = 0;
    for (std::size_t k = 0; k < modell.size(); ++k) {
        const Modellfeld& f = modell[k];
        std::vector<std::uint8_t>& d = dateien[f.datei];
        switch (f.art) {
        case Modellart::Text:
            TextSetzen(d, f, "Text " + std::to_string(k + 1));
            break;
        case Modellart::Schalter:
            d.at(Anfang(f)) = schalter++ % 2 == 0 ? 0 : 1;
            break;
        case Modellart::Bit:
            if (schalter++ % 2 == 0)
                d.at(Anfang(f)) &= 0xFE;
            else
                d.at(Anfang(f)) |= 0x01;
            break;
        case Modellart::Auswahl:
            d.at(Anfang(f)) = 2;
            break;
        case Modellart::Zahl:
            break;
        }
    }
    for (const auto& [name, bytes] : dateien)
        DateiSchreiben(verzeichnis + name, bytes);
    return dateien;
}

std::vector<Feldzeile> AlsFeldzeilen(const std::vector<Modellfeld>& modell) {
    std::vector<Feldzeile> zeilen;
    for (const Modellfeld& f : modell) {
        Feldzeile z;
        z.label = f.label;
        z.n = f.n;
        z.datei = f.datei;
        z.satz = static_cast<std::size_t>(f.satz);
        z.offset = f.offset;
        z.breite = f.breite;
        z.vorzeichen = f.vorzeichen;
        switch (f.art) {
        case Modellart::Zahl:
            z.typ = Feldtyp::Zahl;
            break;
        case Modellart::Text:
            z.typ = Feldtyp::Text;
            z.breite = f.breite - 1; // characters behind the length byte
            break;
        case Modellart::Schalter:
            z.typ = Feldtyp::Kasten;
            break;
        case Modellart::Bit:
            z.typ = Feldtyp::Bit;
            z.bit = 1;
            break;
        case Modellart::Auswahl:
            z.typ = Feldtyp::Liste;
            break;
        }
        zeilen.push_back(z);
    }
    return zeilen;
}

Dateibytes ModellDateien(const std::string& verzeichnis, const std::vector<Modellfeld>& modell) {
    Dateibytes dateien;
    for (const Modellfeld& f : modell)
        dateien[f.datei] = DateiBytes(verzeichnis + f.datei);
    return dateien;
}

void ModellAnzeigePruefen(QWidget* form, const std::vector<Modellfeld>& modell,
                          const std::string& verzeichnis) {
    const Dateibytes dateien = ModellDateien(verzeichnis, modell);
    for (const Modellfeld& f : modell) {
        QWidget* w = ModellSteuerelement(form, f);
        ASSERT_NE(w, nullptr) << f.label << " " << f.n;
        const std::vector<std::uint8_t>& d = dateien.at(f.datei);
        switch (f.art) {
        case Modellart::Zahl:
            EXPECT_EQ(qobject_cast<QLineEdit*>(w)->text(), QString::number(Zahl(d, f)))
                << f.label << " " << f.n;
            break;
        case Modellart::Text:
            EXPECT_EQ(qobject_cast<QLineEdit*>(w)->text().toStdString(), Text(d, f)) << f.label;
            break;
        case Modellart::Schalter:
        case Modellart::Bit:
            EXPECT_EQ(qobject_cast<QCheckBox*>(w)->isChecked(), Gesetzt(d, f)) << f.label;
            break;
        case Modellart::Auswahl: {
            const int code = d.at(Anfang(f));
            auto* liste = qobject_cast<QComboBox*>(w);
            EXPECT_EQ(liste->currentIndex(), code < liste->count() ? code : -1) << f.label;
            break;
        }
        }
    }
}

Dateibytes ModellWerteEingeben(QWidget* form, const std::vector<Modellfeld>& modell,
                               const Dateibytes& vorher) {
    Dateibytes erwartet = vorher;
    for (std::size_t k = 0; k < modell.size(); ++k) {
        const Modellfeld& f = modell[k];
        QWidget* w = ModellSteuerelement(form, f);
        EXPECT_NE(w, nullptr) << f.label << " " << f.n;
        if (!w) continue;
        std::vector<std::uint8_t>& d = erwartet.at(f.datei);
        if (f.ganzerSatz)
            std::fill_n(d.begin() +
                            static_cast<std::ptrdiff_t>(static_cast<std::size_t>(f.satz) * f.satzgroesse),
                        f.satzgroesse, std::uint8_t{0});
        const int i = static_cast<int>(k);
        switch (f.art) {
        case Modellart::Zahl: {
            std::int64_t wert = f.breite == 1 ? 11 + 19 * i : -(1000003 + 7919 * i);
            if (f.breite == 1 && wert == Zahl(d, f)) ++wert;
            qobject_cast<QLineEdit*>(w)->setText(QString::number(wert));
            ZahlSetzen(d, f, wert);
            break;
        }
        case Modellart::Text: {
            const std::string text = "Neu " + std::to_string(k + 1);
            qobject_cast<QLineEdit*>(w)->setText(QString::fromStdString(text));
            TextSetzen(d, f, text);
            break;
        }
        case Modellart::Schalter:
        case Modellart::Bit: {
            auto* kasten = qobject_cast<QCheckBox*>(w);
            kasten->click(); // the opposite of what was shown
            const bool an = kasten->isChecked();
            if (f.art == Modellart::Bit)
                d.at(Anfang(f)) =
                    static_cast<std::uint8_t>(an ? d.at(Anfang(f)) | 1u : d.at(Anfang(f)) & 0xFEu);
            else
                d.at(Anfang(f)) = an ? 1 : 0;
            break;
        }
        case Modellart::Auswahl: {
            auto* liste = qobject_cast<QComboBox*>(w);
            const int position = liste->currentIndex() == 3 ? 1 : 3;
            EXPECT_GT(liste->count(), position) << f.label;
            liste->setCurrentIndex(position);
            d.at(Anfang(f)) = static_cast<std::uint8_t>(position);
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
        do
            w = w->nextInFocusChain();
        while (w != erwartet.first() && !(w->focusPolicy() & Qt::TabFocus));
        EXPECT_EQ(w, erwartet[i]) << "Stelle " << i;
    }
}

void DateienPruefen(const std::string& verzeichnis, const Dateibytes& erwartet) {
    for (const auto& [name, bytes] : erwartet) {
        const std::vector<std::uint8_t> ist = DateiBytes(verzeichnis + name);
        ASSERT_EQ(ist.size(), bytes.size()) << name;
        int gemeldet = 0;
        for (std::size_t i = 0; i < bytes.size() && gemeldet < 12; ++i)
            if (ist[i] != bytes[i]) {
                ADD_FAILURE() << name << " Byte " << i << ": " << int{ist[i]} << " statt " << int{bytes[i]};
                ++gemeldet;
            }
    }
}

} // namespace quasaron::test
