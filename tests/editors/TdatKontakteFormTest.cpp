/*
 * Tests the contacts editor, which shows the eleven 100-character texts of one KONTAKTE.REC record
 * for the player typed into its key field. The fixture writes twelve records whose texts are the
 * first three letters of each label plus the player number, then opens the form through its menu.
 * Tests cover loading while typing, keys out of range, a save without change, and a save that
 * rebuilds a whole record from trimmed, truncated and single-byte-encoded texts. The registration
 * lists each text field with its offset for the shared editor checks.
 */
#include "editors/player/TdatKontakteForm.h"

#include "Editorfaelle.h"
#include "EditorTestHilfe.h"
#include "store/TKontakteSatz.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quasaron::test {
namespace {

// Labels in the order of the record's text fields, so index i names field i.
const char* const kLabels[11] = {"Vorname", "Nachname", "Strasse",   "Nr.",       "PLZ",     "Ort",
                                 "Telefon", "Handy",    "eMail (1)", "eMail (2)", "Homepage"};

// A record as the editor writes it: each text followed by zero bytes.
TKontakteSatz Kontakt(int n) {
    TKontakteSatz s{};
    // The eleven texts are walked as consecutive ShortString<100> members starting at Vorname;
    // field 10 of player 3 becomes "Hom-3".
    ShortString<100>* felder = &s.Vorname;
    for (int i = 0; i < 11; ++i)
        felder[i].setzen(std::string(kLabels[i]).substr(0, 3) + "-" + std::to_string(n));
    return s;
}

class KontakteTest : public ::testing::Test {
protected:
    KontakteTest() {
        verzeichnis = umgebung.versionEinrichten(Spielmasse{12, 1, 1, 1, 1, 1, 1});
        std::vector<TKontakteSatz> saetze;
        // Twelve players, with the records in player order.
        for (int n = 1; n <= 12; ++n)
            saetze.push_back(Kontakt(n));
        DateiSchreiben(datei(), AlsBytes(saetze));
        form = qobject_cast<ui::TdatKontakteForm*>(
            MenueOeffnen(umgebung, {"Daten", "Spielerdaten", "Kontakte"}));
    }
    std::string datei() const { return verzeichnis + "KONTAKTE.REC"; }
    QLineEdit* feld(int i) const { return Textfeld(form, QString::fromUtf8(kLabels[i])); }
    void speichern() { QTest::mouseClick(Knopf(form, QStringLiteral("&Speichern")), Qt::LeftButton); }

    Fensterumgebung umgebung;
    std::string verzeichnis;
    ui::TdatKontakteForm* form = nullptr;
};

TEST_F(KontakteTest, OpensEmptyWithItsTitleAndButtons) {
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Kontakte"));
    EXPECT_TRUE(form->schluesselfeld(0)->text().isEmpty());
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE(feld(i)->text().isEmpty()) << kLabels[i];
    EXPECT_NE(Knopf(form, QStringLiteral("&Abbruch")), nullptr);
    EXPECT_EQ(Knopf(form, QStringLiteral("Spielerdaten")), nullptr);
}

TEST_F(KontakteTest, KeyTypedDigitByDigitLoadsEachPlayer) {
    struct Fall {
        const char* taste;
        const char* vorname; // shown after the keystroke
    };
    // Keystrokes accumulate. "1" loads player 1, "12" loads player 12, and "123" is out of range
    // and empties the fields.
    const Fall faelle[] = {{"1", "Vor-1"}, {"2", "Vor-12"}, {"3", ""}};
    for (const Fall& f : faelle) {
        Tippen(form->schluesselfeld(0), QString::fromLatin1(f.taste));
        EXPECT_EQ(feld(0)->text(), QString::fromLatin1(f.vorname)) << f.taste;
    }
}

TEST_F(KontakteTest, KeysOutOfRangeShowNothingAndSaveNothing) {
    const Bytes vorher = DateiBytes(datei());
    // Each case first loads player 3 so the fields are filled, then checks that the bad key
    // empties them. Saving an edited field under that key leaves the file unchanged.
    for (const char* key : {"", "0", "13", "abc", "-1"}) {
        form->schluesselfeld(0)->setText(QStringLiteral("3"));
        ASSERT_EQ(feld(10)->text(), QStringLiteral("Hom-3"));
        form->schluesselfeld(0)->setText(QString::fromLatin1(key));
        for (int i = 0; i < 11; ++i)
            EXPECT_TRUE(feld(i)->text().isEmpty()) << key;
        feld(0)->setText(QStringLiteral("Neu"));
        speichern();
        EXPECT_EQ(DateiBytes(datei()), vorher) << key;
    }
    // The leading digits count, so "12abc" loads player 12.
    form->schluesselfeld(0)->setText(QStringLiteral("12abc"));
    EXPECT_EQ(feld(0)->text(), QStringLiteral("Vor-12"));
}

TEST_F(KontakteTest, SaveWithoutChangeLeavesTheFileAsItWas) {
    const Bytes vorher = DateiBytes(datei());
    form->schluesselfeld(0)->setText(QStringLiteral("7"));
    speichern();
    EXPECT_EQ(DateiBytes(datei()), vorher);
    // Here an unchanged save shows no message at all.
    EXPECT_TRUE(umgebung.dialoge.meldungen.empty());
}

TEST_F(KontakteTest, SaveBuildsTheWholeRecordFromTheFields) {
    // Stored record with bytes behind every text: the editor covers the whole record.
    std::vector<TKontakteSatz> saetze;
    for (int n = 1; n <= 12; ++n)
        saetze.push_back(n == 4 ? Muster<TKontakteSatz>(4) : Kontakt(n));
    DateiSchreiben(datei(), AlsBytes(saetze));
    const Bytes vorher = DateiBytes(datei());

    struct Fall {
        QString eingabe;
        std::string gespeichert;
    };
    // Each field stores at most 100 characters, trimmed of spaces, one byte each: "ß" as 0xDF, "€"
    // as 0x80, and characters with no single-byte form as "?". The "Hauptstra\xDF" literal is
    // split because 'e' is a hex digit and would otherwise join the escape.
    const Fall faelle[11] = {
        {QString(120, QChar('x')), std::string(100, 'x')},
        {QStringLiteral("   "), ""},
        {QStringLiteral("  Hauptstraße  "), "Hauptstra\xDF"
                                            "e"},
        {QStringLiteral("12 a"), "12 a"},
        {QStringLiteral("Ā€Ż"), "?\x80?"},
        {QString(), ""},
        {QStringLiteral("0815"), "0815"},
        {QStringLiteral("+49 170"), "+49 170"},
        {QStringLiteral("a@b.de"), "a@b.de"},
        {QStringLiteral(" c@d.de"), "c@d.de"},
        {QStringLiteral("http://q.de/ "), "http://q.de/"},
    };
    form->schluesselfeld(0)->setText(QStringLiteral("4"));
    for (int i = 0; i < 11; ++i)
        feld(i)->setText(faelle[i].eingabe);
    speichern();

    const Bytes nachher = DateiBytes(datei());
    // Only record 3 may change, and it must equal a zero-filled record that holds just the
    // expected texts.
    NurBereicheGeaendert(vorher, nachher, sizeof(TKontakteSatz), 3, {{0, sizeof(TKontakteSatz)}});
    TKontakteSatz erwartet{};
    for (int i = 0; i < 11; ++i)
        (&erwartet.Vorname)[i].setzen(faelle[i].gespeichert);
    const Bytes satz(nachher.begin() + 3 * sizeof(TKontakteSatz),
                     nachher.begin() + 4 * sizeof(TKontakteSatz));
    EXPECT_EQ(satz, AlsBytes(std::vector<TKontakteSatz>{erwartet}));
}

// Every byte non-zero: each field holds 100 distinct characters.
TKontakteSatz VollerKontakt(int n) {
    TKontakteSatz s{};
    ShortString<100>* felder = &s.Vorname;
    for (int i = 0; i < 11; ++i) {
        std::string t(100, 'A');
        for (std::size_t c = 0; c < t.size(); ++c)
            t[c] = static_cast<char>('A' + (c * 7 + static_cast<std::size_t>(i * 13 + n)) % 26);
        felder[i].setzen(t);
    }
    return s;
}

const bool kRegistriert = EditorfallRegistrieren([] {
    Editorfall f;
    f.name = "TdatKontakteForm";
    f.menue = {"Daten", "Spielerdaten", "Kontakte"};
    f.titel = QStringLiteral("Kontakte");
    f.masse = Spielmasse{4, 1, 1, 1, 1, 1, 1};
    f.dateien = {{"KONTAKTE.REC", sizeof(TKontakteSatz)}};
    f.fixture = [](const std::string& v) {
        std::vector<TKontakteSatz> s;
        for (int n = 1; n <= 4; ++n)
            s.push_back(VollerKontakt(n));
        DateiSchreiben(v + "KONTAKTE.REC", AlsBytes(s));
    };
    f.imBereich = {{"1"}, {"4"}};
    f.ausserBereich = {{"0"}, {"5"}, {""}, {"abc"}};
    f.kaputt = "KONTAKTE.REC";
    f.feldSchluessel = {"3"};
    using S = TKontakteSatz;
    const std::pair<const char*, std::size_t> felder[] = {
        {"Vorname", offsetof(S, Vorname)},  {"Nachname", offsetof(S, Nachname)},
        {"Strasse", offsetof(S, Strasse)},  {"Nr.", offsetof(S, Nr)},
        {"PLZ", offsetof(S, PLZ)},          {"Ort", offsetof(S, Ort)},
        {"Telefon", offsetof(S, Telefon)},  {"Handy", offsetof(S, Handy)},
        {"eMail (1)", offsetof(S, EMail1)}, {"eMail (2)", offsetof(S, EMail2)},
        {"Homepage", offsetof(S, Homepage)}};
    // Ten fields of 101 bytes come before Homepage, so each ShortString<100> takes 101 bytes. The
    // assertion stops the build if the layout differs.
    static_assert(offsetof(S, Homepage) == 1010);
    // Key "3" maps to record 2, and each field is a 100-character text at its member's offset.
    for (const auto& [label, offset] : felder)
        f.felder.push_back({label, 0, "KONTAKTE.REC", 2, offset, 100, false, Feldtyp::Text});
    return f;
});

} // namespace
} // namespace quasaron::test
