#include "evaluations/Auswertungsreiniger.h"

#include <gtest/gtest.h>

#include <string>

using quasaron::Auswertungsreiniger;

namespace {

const std::string kEsc = "\x1b";

struct Fall {
    const char* name;
    std::string datei;
    std::string angezeigt; // memo lines joined by "\n"
};

TEST(Auswertungsreiniger, Randfaelle) {
    const std::string z300(300, 'a');
    const std::string z255(255, 'a');
    const Fall faelle[] = {
        {"leere Datei", "", "\n"},
        {"Fortsetzung", "Eins\r\n*Zwei\r\nDrei\r\n", "\nEinsZwei\nDrei"},
        {"ohne letzten Zeilenumbruch", "Eins\r\n*Zwei\r\nDrei", "\nEinsZwei\nDrei"},
        {"nur LF", "Eins\n*Zwei\nDrei\n", "\nEinsZwei\nDrei"},
        {"leere Zeile in der Mitte", "A\r\n\r\nB\r\n", "\nA\n\nB"},
        {"nur ein Zeilenumbruch", "\r\n", "\n"},
        {"~~ fällt weg und beendet nichts", "A\r\nx~~y\r\n*B\r\n", "\nAB"},
        {"~~ am Zeilenanfang", "~~\r\nA", "\nA"},
        {"## mit drei Zeichen", "##123Text\r\n", "\nText"},
        {"nur das erste ##", "a##123b##456c\r\n", "\nab##456c"},
        {"## am Zeilenende", "Text##1\r\n", "\nText"},
        {"ESC E und ESC F", "A" + kEsc + "EB" + kEsc + "FC\r\n", "\nABC"},
        {"ESC E vor * macht Fortsetzung", "A\r\n" + kEsc + "E*X\r\n", "\nAX"},
        {"neues Paar nach dem Entfernen", kEsc + kEsc + "EE" + "x\r\n", "\nx"},
        {"ESC F bildet kein neues ESC E mehr", kEsc + kEsc + "FE\r\n", "\n" + kEsc + "E"},
        {"## nach ESC-Entfernung", "#" + kEsc + "E#123X\r\n", "\nX"},
        {"Zeile mit 300 Zeichen", z300 + "\r\nB", "\n" + z255 + "\nB"},
        {"Fortsetzung auf 255 gekürzt", z255 + "\r\n*bbb\r\n", "\n" + z255},
        {"* als erste Zeile", "*A\r\nB\r\n", "A\nB"},
        {"nur *", "*\r\n", ""},
        {"Zeichen über 127 bleiben Bytes",
         "Gr\xfc\xdf"
         "e\r\n",
         "\nGr\xfc\xdf"
         "e"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Auswertungsreiniger::reinigen(f.datei), f.angezeigt) << f.name;
}

TEST(Auswertungsreiniger, ZeileReinigen) {
    std::string z = "ab~~";
    EXPECT_FALSE(Auswertungsreiniger::zeileReinigen(z));
    z = "x##12";
    EXPECT_TRUE(Auswertungsreiniger::zeileReinigen(z));
    EXPECT_EQ(z, "x");
}

} // namespace
