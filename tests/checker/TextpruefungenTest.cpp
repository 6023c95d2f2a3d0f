/*
 * Tests the text passes on command lines: upper-casing, removal of doubled spaces, expansion of
 * repeat markers under size limits, and lookup in a syntax table. Most tests are case tables: each
 * case wraps one line in a vector, runs the pass and compares both the returned count of changes
 * and the rewritten line. The syntax table is built from bytes made by test::SyntaxDef and probed
 * with bekannt.
 */
#include "checker/Textpruefungen.h"

#include "Pruefhilfen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quasaron {
namespace {

using Zeilen = std::vector<std::string>;

// The count is the number of characters changed, so "abc 1,2" gives 3 and "fls 1,x" gives 4
// because its x is raised too. For GPN, FLN, NAA, NAI, GTN, GAG and FLT, everything after the code
// stays as written; the last case shows that an embedded zero byte does not end the line.
TEST(Grossschreibung, UpperCasesAllButTheFreeTextOfExemptCodes) {
    struct Fall {
        std::string vorher, nachher;
        std::int64_t anzahl;
    };
    const Fall faelle[] = {
        {"abc 1,2", "ABC 1,2", 3},
        {"gpn 1,2,3,Mein Name", "GPN 1,2,3,Mein Name", 3},
        {"GPN 1,2,3,mein name", "GPN 1,2,3,mein name", 0},
        {"fln 1,x", "FLN 1,x", 3},
        {"naa 1,x", "NAA 1,x", 3},
        {"nai 1,x", "NAI 1,x", 3},
        {"gtn 1,x", "GTN 1,x", 3},
        {"gag x,1,1", "GAG x,1,1", 3},
        {"flt 1,x", "FLT 1,x", 3},
        {"fls 1,x", "FLS 1,X", 4},
        {"xyz \xE4\xF6\xFC\xDF", "XYZ \xC4\xD6\xDC\xDF", 6}, // ä ö ü become Ä Ö Ü; ß stays
        {"ab", "AB", 2},
        {"", "", 0},
        {std::string("a\0b", 3), std::string("A\0B", 3), 2},
    };
    for (const Fall& f : faelle) {
        Zeilen z{f.vorher};
        EXPECT_EQ(Grossschreibung(z), f.anzahl) << f.vorher;
        EXPECT_EQ(z[0], f.nachher);
    }
}

// Each removal shifts the rest of the line left, and the scan steps past the moved character. So
// one call takes only one space out of "A   B" and two out of four spaces. A trailing single space
// and a space before a carriage return are removed as well.
TEST(LeerzeichenEntfernen, OneRepetitionPassesOverTheMovedCharacter) {
    struct Fall {
        std::string vorher, nachher;
        std::int64_t anzahl;
    };
    const Fall faelle[] = {
        {"A   B", "A  B", 1}, // three spaces need two repetitions
        {"A  B", "A B", 1},     {"A B", "A B", 0},       {"AFA 5  ", "AFA 5 ", 1},
        {"AFA 5 ", "AFA 5", 1}, {" AFA 5", " AFA 5", 0}, // a single leading space stays
        {"  AFA", " AFA", 1},   {"    ", "  ", 2},       {" ", "", 1},
        {"A \rB", "A\rB", 1}, // a space before a carriage return
    };
    for (const Fall& f : faelle) {
        Zeilen z{f.vorher};
        EXPECT_EQ(LeerzeichenEntfernen(z), f.anzahl) << '"' << f.vorher << '"';
        EXPECT_EQ(z[0], f.nachher) << '"' << f.vorher << '"';
    }
}

// A marker is cut off together with the character before it, and its leading digits give the copy
// count. So "*2X" yields two lines, while "*0", "*X" and "*-1" yield none. Each starred input here
// goes to markiert in input order, except the #ENDE# line, which stays whole and unmarked.
TEST(Mehrfachbefehle, ExpandsRepeatMarkers) {
    const Mehrfachergebnis e =
        Mehrfachbefehle({"AFA 5,*3", "AFA 6,*0", "AFA 7,*X", "AFA 8,*2X", "AFA *2", "XYZ 1,#ENDE#,*3",
                         "AFA 9,*-1", "LFG 1,N,O", "AB", "A*A 1,*2", "*AA 1,*1"},
                        Groessengrenze{});
    EXPECT_EQ(e.zeilen, (Zeilen{"AFA 5", "AFA 5", "AFA 5", "AFA 8", "AFA 8", "AFA", "AFA", "XYZ 1,#ENDE#,*3",
                                "LFG 1,N,O", "AB", "", "", ""}));
    EXPECT_EQ(e.markiert, (Zeilen{"AFA 5,*3", "AFA 6,*0", "AFA 7,*X", "AFA 8,*2X", "AFA *2", "AFA 9,*-1",
                                  "A*A 1,*2", "*AA 1,*1"}));
    EXPECT_FALSE(e.zuGross);
}

TEST(Mehrfachbefehle, LongLinesStayWhole) {
    const std::string lang = "NAI 1," + std::string(300, 'x') + ",*2";
    const Mehrfachergebnis e = Mehrfachbefehle({lang}, Groessengrenze{});
    EXPECT_EQ(e.zeilen, Zeilen{lang}); // the marker lies behind the searched characters
    EXPECT_TRUE(e.markiert.empty());
}

// Default limits stop a count of two billion. With a first limit of 10, a count of 11 stops and 10
// passes. The second limit alone can stop a count that the first allows.
TEST(Mehrfachbefehle, StopsBeforeTheLimits) {
    EXPECT_TRUE(Mehrfachbefehle({"AFA 1,*2000000000"}, Groessengrenze{}).zuGross);
    EXPECT_TRUE(Mehrfachbefehle({"AFA 1,*11"}, Groessengrenze{10, 1000}).zuGross);
    EXPECT_FALSE(Mehrfachbefehle({"AFA 1,*10"}, Groessengrenze{10, 1000}).zuGross);
    EXPECT_TRUE(Mehrfachbefehle({"AFA 1,*10"}, Groessengrenze{100, 69}).zuGross);
    // A file beyond the limits by itself is not stopped.
    EXPECT_FALSE(Mehrfachbefehle(Zeilen(20, "AFA 1"), Groessengrenze{10, 1000}).zuGross);
}

// The 40 trailing bytes add no entry. Lookups compare up to three characters, case-sensitively:
// "AFAX" matches "AFA Projekt", but "LFG 1" does not match the two-character entry "LF".
TEST(Syntaxtabelle, ComparesTheFirstThreeCharacters) {
    const Syntaxtabelle t(test::SyntaxDef({"AFA Projekt", "LF", "B"}) + std::string(40, 'x'));
    EXPECT_EQ(t.belegt(), 3);
    EXPECT_TRUE(t.bekannt("AFA 5"));
    EXPECT_TRUE(t.bekannt("AFAX"));
    EXPECT_TRUE(t.bekannt("LF"));
    EXPECT_FALSE(t.bekannt("LFG 1"));
    EXPECT_TRUE(t.bekannt("B"));
    EXPECT_TRUE(t.bekannt("")); // an unused entry is the empty text
    EXPECT_FALSE(t.bekannt("afa 5"));

    EXPECT_TRUE(Syntaxtabelle().bekannt(""));
    EXPECT_FALSE(Syntaxtabelle().bekannt("AFA 5"));

    // A length byte above 80 reads 80 characters.
    std::string kaputt(81, 'Q');
    kaputt[0] = static_cast<char>(200);
    EXPECT_TRUE(Syntaxtabelle(kaputt).bekannt("QQQ"));
}

TEST(Syntaxtabelle, HoldsFiveHundredEntries) {
    std::vector<std::string> eintraege;
    for (int i = 0; i < 501; ++i)
        eintraege.push_back("C" + std::to_string(100 + i));
    const Syntaxtabelle voll(test::SyntaxDef(eintraege));
    EXPECT_EQ(voll.belegt(), 500);
    EXPECT_TRUE(voll.bekannt("C59 1"));  // entry 500: "C599"
    EXPECT_FALSE(voll.bekannt("C60 1")); // entry 501 is ignored
    EXPECT_FALSE(voll.bekannt(""));      // no entry is unused
}

} // namespace
} // namespace quasaron
