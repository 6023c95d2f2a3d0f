/*
 * Tests the cleaner that turns the raw bytes of an evaluation file into the memo text that is
 * shown. A table of edge cases pins down each rule. A plain line-by-line reference, Vorbild, must
 * give the same text as the fast cleaner on 20000 random files. The random test also runs the
 * in-place variant and checks its text, its tab flag and its list of line starts against values
 * recomputed from the result. A last test checks the single-line step by itself.
 */
#include "evaluations/Auswertungsreiniger.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using quasaron::Auswertungsreiniger;

namespace {

// Kept as its own string because a hex escape takes every following hex digit: written inside one
// literal, "\x1bE" would not be ESC followed by E.
const std::string kEsc = "\x1b";

struct Fall {
    const char* name;
    std::string datei;
    // The name of the case is printed with any failing comparison.
    std::string angezeigt; // memo lines joined by "\n"
};

// The expected text starts with "\n" unless the first line is a continuation ("*A" gives "A"): the
// first line closes an empty open line. A "*" line is joined onto the line before it, so "Eins",
// "*Zwei" gives "EinsZwei".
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

// The cleaning line by line, as plain as it can be written: the measure for the fast one.
std::string Vorbild(const std::string& inhalt) {
    // text holds the finished lines, each followed by "\n". offen holds the line that later "*"
    // lines may still extend.
    std::string text;
    std::string offen;
    std::size_t pos = 0;
    bool erste = true;
    // erste forces one pass even for an empty file, so "" gives "\n". A final line break starts no
    // extra empty line.
    while (erste || pos < inhalt.size()) {
        erste = false;
        std::size_t ende = pos;
        while (ende < inhalt.size() && inhalt[ende] != '\r' && inhalt[ende] != '\n')
            ++ende;
        // The line is cut to 255 characters before anything is removed, so markers past that point
        // are never seen.
        std::string zeile = inhalt.substr(pos, std::min<std::size_t>(ende - pos, 255));
        pos = ende;
        if (pos < inhalt.size()) {
            // CR LF counts as one break. A lone CR or LF counts as one break each.
            if (inhalt[pos] == '\r' && pos + 1 < inhalt.size() && inhalt[pos + 1] == '\n') ++pos;
            ++pos;
        }
        // A line that contains "~~" is dropped whole and leaves offen open: "A", "x~~y", "*B"
        // gives "AB".
        if (zeile.find("~~") != std::string::npos) continue;
        for (const char* paar : {"\x1b"
                                 "E",
                                 "\x1b"
                                 "F"})
            for (auto p = zeile.find(paar); p != std::string::npos; p = zeile.find(paar))
                zeile.erase(p, 2);
        // Only the first "##" goes, with up to three following characters; erase stops at the end,
        // so "Text##1" gives "Text".
        if (const auto p = zeile.find("##"); p != std::string::npos) zeile.erase(p, 5);
        if (!zeile.empty() && zeile[0] == '*') {
            // The continuation is joined without its "*", and the joined line is cut again to 255.
            offen = (offen + zeile.substr(1)).substr(0, 255);
        } else {
            text += offen + "\n";
            offen = zeile;
        }
    }
    // The last open line gets no closing "\n".
    return text + offen;
}

TEST(Auswertungsreiniger, GleichtDemVorbildAufZufaelligenDateien) {
    // Files of few distinct bytes, so that every special case meets every other, also at
    // the start and the end of a file and in lines longer than 255 characters.
    const char bausteine[] = {'a', 'b', '*', '~', '#', '\x1b', 'E', 'F', '\r', '\n', ' ', '\xe4', '\t'};
    // A fixed seed makes every failing case number reproducible.
    std::mt19937 zufall(4711);
    for (int fall = 0; fall < 20000; ++fall) {
        // Every tenth file may be 1200 bytes long, and only about one line break in 40 is kept, so
        // lines pass 255 characters.
        const bool langeZeilen = fall % 10 == 0;
        const std::size_t laenge = zufall() % (langeZeilen ? 1200 : 40);
        std::string datei;
        while (datei.size() < laenge) {
            const char c = bausteine[zufall() % sizeof bausteine];
            if (langeZeilen && (c == '\r' || c == '\n') && zufall() % 40 != 0) continue;
            datei += c;
        }
        ASSERT_EQ(Auswertungsreiniger::reinigen(datei), Vorbild(datei)) << "Fall " << fall;
        std::string anOrt = datei;
        std::vector<std::size_t> anfaenge;
        bool mitTabulator = false;
        Auswertungsreiniger::reinigenAnOrt(anOrt, &anfaenge, &mitTabulator);
        ASSERT_EQ(anOrt, Vorbild(datei)) << "Fall " << fall;
        // Only one direction is checked: a tab left in the result must set the flag.
        if (anOrt.find('\t') != std::string::npos) {
            ASSERT_TRUE(mitTabulator) << "Fall " << fall;
        }
        // The expected line starts are 0 and the position after each "\n".
        std::vector<std::size_t> erwartet{0};
        for (std::size_t i = 0; i < anOrt.size(); ++i)
            if (anOrt[i] == '\n') erwartet.push_back(i + 1);
        ASSERT_EQ(anfaenge, erwartet) << "Fall " << fall;
    }
}

TEST(Auswertungsreiniger, ZeileReinigen) {
    std::string z = "ab~~";
    // A line with "~~" reports false, meaning it is dropped; any other line is cleaned in place
    // and reports true.
    EXPECT_FALSE(Auswertungsreiniger::zeileReinigen(z));
    z = "x##12";
    EXPECT_TRUE(Auswertungsreiniger::zeileReinigen(z));
    EXPECT_EQ(z, "x");
}

} // namespace
