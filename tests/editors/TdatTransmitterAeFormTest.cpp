/*
 * Tests the transmitter editor, which keeps one byte per galaxy in each of five files: sun, target
 * galaxy and TZ planet as numbers, receive and send locks as check boxes. Schreiben fills the five
 * files for a given number of galaxies. The fixture class opens the form for a four-galaxy
 * version, and the tests type a galaxy, edit the controls and call speichern, then check each file
 * and the message shown. A save returns false and changes no file when one of them cannot be
 * written.
 */
#include "editors/space/TdatTransmitterAeForm.h"

#include "Editorfaelle.h"
#include "EditorTestHilfe.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace quasaron::test {
namespace {

// Order matches the controls: Sonne, Zielgalaxie, TZ - Planet, Empfangssperre, Sendesperre.
const char* const kDateien[5] = {"TRANS1.REC", "TRANS2.REC", "TRANS3.REC", "TRANS4.REC", "TRANS5.REC"};

// File i, galaxy g: distinct non-zero values; the locks hold 1.
void Schreiben(const std::string& v, int galaxien) {
    for (int i = 0; i < 5; ++i) {
        Bytes b(static_cast<std::size_t>(galaxien));
        for (int g = 0; g < galaxien; ++g)
            b[static_cast<std::size_t>(g)] = static_cast<std::uint8_t>(i < 3 ? 10 * (i + 1) + g + 1 : 1);
        DateiSchreiben(v + kDateien[i], b);
    }
}

class TransmitterTest : public ::testing::Test {
protected:
    TransmitterTest() {
        verzeichnis = umgebung.versionEinrichten(Spielmasse{2, 4, 1, 1, 1, 1, 1});
        Schreiben(verzeichnis, 4);
        form = qobject_cast<ui::TdatTransmitterAeForm*>(
            MenueOeffnen(umgebung, {"Daten", "Sonnen", "Transmitterdaten"}));
    }
    QLineEdit* feld(const char* l) { return Textfeld(form, QString::fromLatin1(l)); }
    QCheckBox* kasten(const char* l) { return Kasten(form, QString::fromLatin1(l)); }
    Fensterumgebung umgebung;
    std::string verzeichnis;
    ui::TdatTransmitterAeForm* form = nullptr;
};

TEST_F(TransmitterTest, GalaxyOneUsesTheFirstByteOfEachFile) {
    ASSERT_NE(form, nullptr);
    form->schluesselfeld(0)->setText(QStringLiteral("1"));
    // Galaxy 1 reads byte 0 of each file.
    EXPECT_EQ(feld("Sonne")->text(), QStringLiteral("11"));
    EXPECT_EQ(feld("Zielgalaxie")->text(), QStringLiteral("21"));
    EXPECT_EQ(feld("TZ - Planet")->text(), QStringLiteral("31"));
    EXPECT_TRUE(kasten("Empfangssperre")->isChecked());
    EXPECT_TRUE(kasten("Sendesperre")->isChecked());
    feld("Sonne")->setText(QStringLiteral("5"));
    feld("Zielgalaxie")->setText(QStringLiteral("300")); // kept as its low byte, 44
    feld("TZ - Planet")->setText(QStringLiteral("7"));
    kasten("Sendesperre")->setChecked(false);
    // speichern returns true on success and writes galaxy 1's byte in every file; the unticked
    // Sendesperre stores 0.
    ASSERT_TRUE(form->speichern());
    const Bytes erwartet[5] = {
        {5, 12, 13, 14}, {44, 22, 23, 24}, {7, 32, 33, 34}, {1, 1, 1, 1}, {0, 1, 1, 1}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(DateiBytes(verzeichnis + kDateien[i]), erwartet[i]) << kDateien[i];
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.dialoge.meldungen[0].titel, QStringLiteral("Transmitterdaten"));
    for (const char* l : {"Sonne", "TZ - Planet", "Zielgalaxie"})
        EXPECT_EQ(EingabeMaximum(feld(l)), 3) << l;
}

TEST_F(TransmitterTest, AGalaxyWithoutTransmitterShowsZeros) {
    for (const char* d : kDateien)
        DateiSchreiben(verzeichnis + d, Bytes(4, 0));
    form->schluesselfeld(0)->setText(QStringLiteral("3"));
    for (const char* l : {"Sonne", "TZ - Planet", "Zielgalaxie"})
        EXPECT_EQ(feld(l)->text(), QStringLiteral("0")) << l;
    EXPECT_FALSE(kasten("Empfangssperre")->isChecked());
    EXPECT_FALSE(kasten("Sendesperre")->isChecked());
    // Galaxy 5 is beyond the four galaxies and clears the fields.
    form->schluesselfeld(0)->setText(QStringLiteral("5"));
    EXPECT_TRUE(feld("Sonne")->text().isEmpty());
}

// A failing third file stops the save there: files 1 and 2 are written, 4 and 5 untouched.
// A file that cannot be written stops the save before the first write: no file changes.
TEST_F(TransmitterTest, AFileThatCannotBeWrittenStopsTheSaveBeforeAnyWrite) {
    form->schluesselfeld(0)->setText(QStringLiteral("2"));
    // A directory in place of TRANS3.REC makes that file unwritable.
    std::filesystem::remove(verzeichnis + "TRANS3.REC");
    std::filesystem::create_directory(verzeichnis + "TRANS3.REC");
    feld("Sonne")->setText(QStringLiteral("99"));
    kasten("Empfangssperre")->setChecked(false);
    EXPECT_FALSE(form->speichern());
    // Sonne was changed to 99, yet TRANS1 still holds the fixture bytes, and TRANS4 keeps its 1
    // despite the cleared box.
    EXPECT_EQ(DateiBytes(verzeichnis + "TRANS1.REC"), (Bytes{11, 12, 13, 14}));
    EXPECT_EQ(DateiBytes(verzeichnis + "TRANS4.REC"), (Bytes{1, 1, 1, 1}));
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.dialoge.meldungen[0].titel, QStringLiteral("Ein-/Ausgabefehler"));
    // The error text names the failing file.
    EXPECT_TRUE(umgebung.dialoge.meldungen[0].text.contains(QStringLiteral("TRANS3.REC")));
}

const bool kRegistriert = EditorfallRegistrieren([] {
    Editorfall f;
    f.name = "TdatTransmitterAeForm";
    f.menue = {"Daten", "Sonnen", "Transmitterdaten"};
    f.titel = QStringLiteral("Transmitterwerte");
    f.masse = Spielmasse{2, 4, 1, 1, 1, 1, 1};
    for (const char* d : kDateien)
        f.dateien.push_back({d, 1});
    f.fixture = [](const std::string& v) { Schreiben(v, 4); };
    // Galaxies 1 and 4 are the bounds; 0, 5 and an empty key fall outside.
    f.imBereich = {{"1"}, {"4"}};
    f.ausserBereich = {{"0"}, {"5"}, {""}};
    f.meldungTitel = QStringLiteral("Transmitterdaten");
    f.meldungText = QStringLiteral("Daten wurden erfolgreich geändert.");
    f.kaputt = "TRANS5.REC";
    // Galaxy 3 sits at zero-based byte 2, the 2 in each field row, just as galaxy 1 sits at byte
    // 0.
    f.feldSchluessel = {"3"};
    f.felder = {
        {"Sonne", 0, "TRANS1.REC", 2, 0, 1},
        {"Zielgalaxie", 0, "TRANS2.REC", 2, 0, 1},
        {"TZ - Planet", 0, "TRANS3.REC", 2, 0, 1},
        {"Empfangssperre", 0, "TRANS4.REC", 2, 0, 1, false, Feldtyp::Kasten},
        {"Sendesperre", 0, "TRANS5.REC", 2, 0, 1, false, Feldtyp::Kasten},
    };
    return f;
});

} // namespace
} // namespace quasaron::test
