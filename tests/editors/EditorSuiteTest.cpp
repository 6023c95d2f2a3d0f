/*
 * Runs one parameterised suite over every registered editor case. Each case file calls
 * EditorfallRegistrieren from a namespace-scope initialiser, which stores a factory. Editorfaelle
 * builds the cases once, sorted by name, and the instantiation turns each case into a parameter.
 * SetUp creates a version directory and lets the case's fixture write its files. Each test opens
 * the editor through its menu path, sets keys or controls, calls speichern, and compares the file
 * bytes and the captured messages with what the case expects.
 */
#include "Editorfaelle.h"

#include "editors/Satzeditor.h"
#include "store/Windows1252.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

namespace quasaron::test {

namespace {

// A function-local static, so registrations made from other translation units' static initialisers
// find the vector already constructed, whatever the initialisation order.
std::vector<std::function<Editorfall()>>& Erzeuger() {
    static std::vector<std::function<Editorfall()>> e;
    return e;
}

} // namespace

// Returns true in every case, so a case file can call it in a namespace-scope const bool
// initialiser.
bool EditorfallRegistrieren(std::function<Editorfall()> fall) {
    Erzeuger().push_back(std::move(fall));
    return true;
}

const std::vector<Editorfall>& Editorfaelle() {
    // Built on the first call only; a factory registered after that call is not included. Sorting
    // makes the parameter order follow the names rather than the registration or link order.
    static const std::vector<Editorfall> faelle = [] {
        std::vector<Editorfall> f;
        for (const auto& e : Erzeuger())
            f.push_back(e());
        std::sort(f.begin(), f.end(),
                  [](const Editorfall& a, const Editorfall& b) { return a.name < b.name; });
        return f;
    }();
    return faelle;
}

// Stops at whichever runs out first, the values or the editor's keys. A key with a line edit takes
// the text; otherwise it is a drop-down, and the text is a 1-based position. So "3" selects index
// 2, and "0" or a non-number selects -1.
void SchluesselSetzen(ui::Satzeditor& form, const QStringList& werte) {
    for (int i = 0; i < werte.size() && i < form.schluesselAnzahl(); ++i) {
        if (QLineEdit* feld = form.schluesselfeld(i))
            feld->setText(werte[i]);
        else
            form.schluesselliste(i)->setCurrentIndex(werte[i].toInt() - 1);
    }
}

// Same formula as Muster. With saat 0 the bytes are 1, 8, 15, …; the %251 + 1 keeps each byte in
// 1..251, so none is zero. Neighbours differ by 7 modulo 251.
Bytes Musterbytes(std::size_t n, int saat) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = static_cast<std::uint8_t>((i * 7 + static_cast<std::size_t>(saat) * 31) % 251 + 1);
    return b;
}

namespace {

class EditorSuite : public ::testing::TestWithParam<Editorfall> {
protected:
    // The fixture runs after the directory exists and before any test opens the editor, so the
    // editor loads the fixture's bytes.
    void SetUp() override {
        const Editorfall& f = GetParam();
        verzeichnis = umgebung.versionEinrichten(f.masse, 17, f.spielerNr);
        if (f.fixture) f.fixture(verzeichnis);
    }
    ui::Satzeditor* oeffnen() {
        return qobject_cast<ui::Satzeditor*>(MenueOeffnen(umgebung, GetParam().menue));
    }
    // A missing file maps to empty bytes, so comparing before and after also catches a file that a
    // save creates.
    std::map<std::string, Bytes> dateien() {
        std::map<std::string, Bytes> d;
        for (const Falldatei& f : GetParam().dateien)
            d[f.name] =
                std::filesystem::exists(verzeichnis + f.name) ? DateiBytes(verzeichnis + f.name) : Bytes{};
        return d;
    }
    // An unknown name is recorded as a failure, and 1 is returned so the caller's offset
    // arithmetic still gets a value.
    std::size_t satzgroesse(const std::string& datei) const {
        for (const Falldatei& f : GetParam().dateien)
            if (f.name == datei) return f.satzgroesse;
        ADD_FAILURE() << "unknown file " << datei;
        return 1;
    }
    // Bit and Kasten rows are check boxes, Liste rows are drop-downs, and all other types are line
    // edits. z.n picks the n-th control with that caption outside the key group.
    QWidget* steuerelement(ui::Satzeditor& form, const Feldzeile& z) {
        const QString label = QString::fromUtf8(z.label);
        switch (z.typ) {
        case Feldtyp::Bit:
        case Feldtyp::Kasten:
            return Datenfeld<QCheckBox>(&form, label, z.n);
        case Feldtyp::Liste:
            return Datenfeld<QComboBox>(&form, label, z.n);
        default:
            return Datenfeld<QLineEdit>(&form, label, z.n);
        }
    }

    Fensterumgebung umgebung;
    std::string verzeichnis;
};

TEST_P(EditorSuite, MenuOpensTheWindowWithItsTitle) {
    ui::Satzeditor* form = oeffnen();
    ASSERT_NE(form, nullptr) << GetParam().name;
    // className includes the namespace, so a case's name must equal the unqualified form class
    // name.
    EXPECT_EQ(form->metaObject()->className(), "quasaron::ui::" + GetParam().name);
    EXPECT_EQ(form->windowTitle(), GetParam().titel);
}

TEST_P(EditorSuite, SaveWithoutChangeLeavesEveryFileByteForByte) {
    const auto vorher = dateien();
    ui::Satzeditor* form = oeffnen();
    ASSERT_NE(form, nullptr);
    // Nothing but the keys is touched, so every in-range save must succeed and still leave the
    // files identical.
    for (const QStringList& schluessel : GetParam().imBereich) {
        SchluesselSetzen(*form, schluessel);
        EXPECT_TRUE(form->stand().pflichtImBereich) << schluessel.join(",").toStdString();
        EXPECT_TRUE(form->speichern()) << schluessel.join(",").toStdString();
    }
    EXPECT_EQ(dateien(), vorher);
    // One message per save is expected when the case names a caption, and none otherwise.
    const std::size_t erwartet = GetParam().meldungTitel.isEmpty() ? 0 : GetParam().imBereich.size();
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), erwartet);
    for (const auto& m : umgebung.dialoge.meldungen) {
        EXPECT_EQ(m.titel, GetParam().meldungTitel);
        EXPECT_EQ(m.text, GetParam().meldungText);
    }
}

TEST_P(EditorSuite, KeysOutOfRangeSaveNothing) {
    const auto vorher = dateien();
    ui::Satzeditor* form = oeffnen();
    ASSERT_NE(form, nullptr);
    for (const QStringList& schluessel : GetParam().ausserBereich) {
        SchluesselSetzen(*form, schluessel);
        EXPECT_FALSE(form->stand().pflichtImBereich) << schluessel.join(",").toStdString();
        // Every line edit that is neither a key field nor a drop-down's own editor gets "7". A
        // save that ignored the range check would then change bytes.
        for (QLineEdit* f : form->findChildren<QLineEdit*>()) {
            bool istSchluessel = false;
            for (int i = 0; i < form->schluesselAnzahl(); ++i)
                istSchluessel = istSchluessel || form->schluesselfeld(i) == f;
            if (!istSchluessel && !qobject_cast<QComboBox*>(f->parentWidget()))
                f->setText(QStringLiteral("7"));
        }
        EXPECT_FALSE(form->speichern()) << schluessel.join(",").toStdString();
    }
    EXPECT_EQ(dateien(), vorher);
    EXPECT_TRUE(umgebung.dialoge.meldungen.empty());
}

// Replaces the named file with a directory of that name so writing it fails. Messages are cleared
// after opening and after setting keys, so only the save's message counts. Needs kaputt and at
// least one imBereich entry.
TEST_P(EditorSuite, FailedWriteShowsTheErrorAndNoSuccess) {
    const Editorfall& f = GetParam();
    ASSERT_FALSE(f.kaputt.empty());
    std::filesystem::remove(verzeichnis + f.kaputt);
    std::filesystem::create_directory(verzeichnis + f.kaputt);
    ui::Satzeditor* form = oeffnen();
    ASSERT_NE(form, nullptr);
    umgebung.dialoge.meldungen.clear();
    SchluesselSetzen(*form, f.imBereich.front());
    umgebung.dialoge.meldungen.clear();
    if (f.vorSpeichern) f.vorSpeichern(*form);
    EXPECT_FALSE(form->speichern());
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.dialoge.meldungen[0].titel, QStringLiteral("Ein-/Ausgabefehler"));
    EXPECT_TRUE(umgebung.dialoge.meldungen[0].text.contains(QString::fromStdString(f.kaputt)));
}

// Each control shows the bytes at its own offset; a distinct value saved into every
// control lands at its own offset, and nothing else of the files changes.
TEST_P(EditorSuite, FieldTableOfTheDataModel) {
    const Editorfall& f = GetParam();
    ASSERT_FALSE(f.felder.empty());
    const auto vorher = dateien();
    ui::Satzeditor* form = oeffnen();
    ASSERT_NE(form, nullptr);
    // The controls as the user finds them, by their captions before a load changes any.
    std::vector<QWidget*> elemente;
    for (const Feldzeile& z : f.felder) {
        elemente.push_back(steuerelement(*form, z));
        ASSERT_NE(elemente.back(), nullptr) << z.label << " " << z.n;
    }
    // The keys must load the records named by the rows' satz values, because the expected values
    // are read from those records of the snapshot.
    SchluesselSetzen(*form, f.feldSchluessel);

    // Reads the integer of width breite, signed when vorzeichen is set, at satz * record size +
    // offset. For example, record 2 of size 40 at offset 6 starts at byte 86.
    auto zahl = [&](const std::map<std::string, Bytes>& d, const Feldzeile& z) {
        const Bytes& b = d.at(z.datei);
        return TestZahl(b.data() + z.satz * satzgroesse(z.datei) + z.offset, z.breite, z.vorzeichen);
    };
    for (std::size_t i = 0; i < f.felder.size(); ++i) {
        const Feldzeile& z = f.felder[i];
        QWidget* w = elemente[i];
        const Bytes& b = vorher.at(z.datei);
        const std::uint8_t* p = b.data() + z.satz * satzgroesse(z.datei) + z.offset;
        switch (z.typ) {
        case Feldtyp::Zahl:
            EXPECT_EQ(static_cast<QLineEdit*>(w)->text().toStdString(), std::to_string(zahl(vorher, z))) << z.label;
            break;
        case Feldtyp::Real:
            EXPECT_EQ(static_cast<QLineEdit*>(w)->text().toStdString(), TestRealText(TestReal(p))) << z.label;
            break;
        case Feldtyp::Text: {
            // Length-prefixed text: the first byte is the length, capped at breite, followed by
            // Windows-1252 characters that are converted for comparison.
            const std::size_t n = std::min<std::size_t>(p[0], static_cast<std::size_t>(z.breite));
            EXPECT_EQ(static_cast<QLineEdit*>(w)->text().toStdString(),
                      Windows1252NachUtf8(std::string(reinterpret_cast<const char*>(p + 1), n)))
                << z.label;
            break;
        }
        case Feldtyp::Bit:
            // bit counts from 1: bit 1 is the lowest bit of the field's value.
            EXPECT_EQ(static_cast<QCheckBox*>(w)->isChecked(), ((zahl(vorher, z) >> (z.bit - 1)) & 1) != 0)
                << z.label;
            break;
        case Feldtyp::Kasten:
            EXPECT_EQ(static_cast<QCheckBox*>(w)->isChecked(), zahl(vorher, z) == z.ein) << z.label;
            break;
        case Feldtyp::Liste: {
            const auto code = zahl(vorher, z);
            auto* l = static_cast<QComboBox*>(w);
            // Items map to codes starting at versatz. For example, with versatz 1, code 3 expects
            // index 2; a code outside the list expects no selection (-1).
            const auto position = code - z.versatz;
            EXPECT_EQ(l->currentIndex(), position >= 0 && position < l->count() ? position : -1) << z.label;
            break;
        }
        }
    }

    // A distinct value into every control.
    std::vector<std::int64_t> gesetzt;
    for (std::size_t i = 0; i < f.felder.size(); ++i) {
        const Feldzeile& z = f.felder[i];
        QWidget* w = elemente[i];
        const auto k = static_cast<std::int64_t>(i);
        switch (z.typ) {
        case Feldtyp::Zahl: {
            // For one-byte fields with k=2: (74+11)%200+1 = 86, which keeps the value in 1..200.
            // Wider fields with k=2 get 1000+194 = 1194. Signed fields store the negation.
            const std::int64_t v = z.breite == 1 ? (k * 37 + 11) % 200 + 1 : 1000 + k * 97;
            static_cast<QLineEdit*>(w)->setText(QString::number(z.vorzeichen ? -v : v));
            gesetzt.push_back(z.vorzeichen ? -v : v);
            break;
        }
        case Feldtyp::Real:
            // k + 0.25 is exact in binary and survives two decimals, so the read-back can be
            // compared with EXPECT_DOUBLE_EQ. Only k is recorded.
            static_cast<QLineEdit*>(w)->setText(QString::number(static_cast<double>(k) + 0.25, 'f', 2));
            gesetzt.push_back(k);
            break;
        case Feldtyp::Text:
            static_cast<QLineEdit*>(w)->setText(QStringLiteral("T%1").arg(k));
            gesetzt.push_back(k);
            break;
        case Feldtyp::Bit:
        case Feldtyp::Kasten: {
            auto* c = static_cast<QCheckBox*>(w);
            // Toggling guarantees a change from the loaded state; the resulting state is recorded.
            c->setChecked(!c->isChecked());
            gesetzt.push_back(c->isChecked() ? 1 : 0);
            break;
        }
        case Feldtyp::Liste: {
            auto* l = static_cast<QComboBox*>(w);
            // Moves to the next item and wraps to 0 after the last. From -1, or in a list of one
            // or no items, the position is 0.
            const int position = l->count() > 1 ? (l->currentIndex() + 1) % l->count() : 0;
            l->setCurrentIndex(position);
            gesetzt.push_back(position);
            break;
        }
        }
    }
    // Runs after the distinct values are set, so the case can override a control whose value the
    // field cannot hold.
    if (f.vorSpeichern) f.vorSpeichern(*form);
    ASSERT_TRUE(form->speichern());
    const auto nachher = dateien();

    // For each file and record, the byte ranges (and bits) the save may change, filled in as each
    // field is checked.
    std::map<std::pair<std::string, std::size_t>, std::vector<Bereich>> bereiche;
    for (std::size_t i = 0; i < f.felder.size(); ++i) {
        const Feldzeile& z = f.felder[i];
        const Bytes& b = nachher.at(z.datei);
        ASSERT_GE(b.size(), (z.satz + 1) * satzgroesse(z.datei)) << z.datei;
        const std::uint8_t* p = b.data() + z.satz * satzgroesse(z.datei) + z.offset;
        switch (z.typ) {
        case Feldtyp::Zahl: {
            // Compares only the low breite bytes. For width 2 the mask is 0xFFFF, so -1000 stored
            // as 0xFC18 matches; width 8 or more compares all bits.
            const std::int64_t maske = z.breite >= 8 ? -1 : (std::int64_t{1} << (8 * z.breite)) - 1;
            EXPECT_EQ(zahl(nachher, z) & maske, gesetzt[i] & maske) << z.label << " " << z.n;
            bereiche[{z.datei, z.satz}].push_back({z.offset, static_cast<std::size_t>(z.breite)});
            break;
        }
        case Feldtyp::Real: {
            EXPECT_DOUBLE_EQ(TestReal(p), static_cast<double>(gesetzt[i]) + 0.25) << z.label;
            bereiche[{z.datei, z.satz}].push_back({z.offset, 8});
            break;
        }
        case Feldtyp::Text:
            // The allowed range covers the length byte plus breite character bytes.
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(p + 1), p[0]),
                      "T" + std::to_string(gesetzt[i]))
                << z.label;
            bereiche[{z.datei, z.satz}].push_back({z.offset, static_cast<std::size_t>(z.breite) + 1});
            break;
        case Feldtyp::Bit: {
            EXPECT_EQ((zahl(nachher, z) >> (z.bit - 1)) & 1, gesetzt[i]) << z.label;
            // Only the one byte holding the bit may change, and only in that bit. Bit 10 gives
            // byte 1 and mask 0x02.
            const std::size_t byte = static_cast<std::size_t>(z.bit - 1) / 8;
            bereiche[{z.datei, z.satz}].push_back(
                {z.offset + byte, 1, static_cast<std::uint8_t>(1u << ((z.bit - 1) % 8))});
            break;
        }
        case Feldtyp::Kasten:
            EXPECT_EQ(zahl(nachher, z), gesetzt[i] ? z.ein : z.aus) << z.label;
            bereiche[{z.datei, z.satz}].push_back({z.offset, static_cast<std::size_t>(z.breite)});
            break;
        case Feldtyp::Liste:
            // The stored code is the list position plus versatz, the inverse of the load check.
            EXPECT_EQ(zahl(nachher, z), gesetzt[i] + z.versatz) << z.label;
            bereiche[{z.datei, z.satz}].push_back({z.offset, static_cast<std::size_t>(z.breite)});
            break;
        }
    }
    // Outside the fields' bytes (and bits) every byte of every file stays.
    for (const Falldatei& d : f.dateien) {
        const Bytes& v = vorher.at(d.name);
        const Bytes& n = nachher.at(d.name);
        ASSERT_EQ(n.size(), v.size()) << d.name;
        // Per-byte mask of bits that may differ. .at throws if a range reaches past the file. The
        // & 0xFF undoes the promotion to int caused by ~.
        Bytes erlaubt(v.size(), 0);
        for (const auto& [schluessel, liste] : bereiche) {
            if (schluessel.first != d.name) continue;
            for (const Bereich& r : liste)
                for (std::size_t i = 0; i < r.laenge; ++i)
                    erlaubt.at(schluessel.second * d.satzgroesse + r.offset + i) |= r.bits;
        }
        for (std::size_t i = 0; i < v.size(); ++i)
            EXPECT_EQ(v[i] & ~erlaubt[i] & 0xFF, n[i] & ~erlaubt[i] & 0xFF)
                << d.name << " Byte " << i % d.satzgroesse << " von Satz " << i / d.satzgroesse;
    }
}

// The case name becomes the test name suffix, so names must be unique and valid gtest name
// characters.
std::string Name(const ::testing::TestParamInfo<Editorfall>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Alle, EditorSuite, ::testing::ValuesIn(Editorfaelle()), Name);

} // namespace
} // namespace quasaron::test
