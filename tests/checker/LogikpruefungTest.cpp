/*
 * Checks ZeileFehlerhaft, which decides for one turn-file line whether it breaks the rules of its
 * command, against the fixed game data of test::Kontext. One test makes sure the command table
 * lists every three-character code once and that BefehlSuchen finds each of them. The other tests
 * feed lines with their expected verdict through Pruefen, grouped by the rule letters named in the
 * case comments.
 */
#include "checker/Logikpruefung.h"

#include "checker/Befehlstabelle.h"
#include "Pruefhilfen.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quasaron {
namespace {

struct ZeilenFall {
    std::string zeile;
    bool fehlerhaft;
};

// Game data: 8 players, 10 galaxies/suns/planets, 4 fleets, 2 satellites, 3 constructions;
// JAEGER and Kreuz are constructions of the player.
void Pruefen(std::initializer_list<ZeilenFall> faelle) {
    // One context serves all cases; it knows JAEGER and Kreuz as constructions.
    const Pruefkontext kontext = test::Kontext();
    for (const ZeilenFall& f : faelle)
        EXPECT_EQ(ZeileFehlerhaft(f.zeile, kontext), f.fehlerhaft) << f.zeile;
}

TEST(Befehlstabelle, HoldsEveryCodeOnce) {
    std::set<std::string> codes;
    int eintraege = 0;
    // A rule's codes field may hold several codes separated by single spaces. Each one is counted,
    // so equal totals of entries and distinct codes mean no code is listed twice.
    for (const Befehlsregel& r : Befehlstabelle()) {
        std::string_view rest = r.codes;
        while (!rest.empty()) {
            const auto ende = rest.find(' ');
            codes.insert(std::string(rest.substr(0, ende)));
            ++eintraege;
            // When no space is left, the last code has been taken and the view is emptied to end
            // the loop.
            rest = ende == std::string_view::npos ? std::string_view{} : rest.substr(ende + 1);
        }
    }
    EXPECT_EQ(eintraege, 195);
    EXPECT_EQ(codes.size(), 195u);
    for (const std::string& c : codes) {
        EXPECT_EQ(c.size(), 3u) << c;
        EXPECT_NE(BefehlSuchen(c), nullptr) << c;
    }
    EXPECT_NE(BefehlSuchen("\x9A"
                           "FK"),
              nullptr);
    // Codes without an entry give null; NAA being absent is why "NAA 1,abc" passes in FieldRules.
    EXPECT_EQ(BefehlSuchen("NAA"), nullptr);
    EXPECT_EQ(BefehlSuchen("FKF"), nullptr);
    EXPECT_EQ(BefehlSuchen("KOA"), nullptr);
}

TEST(ZeileFehlerhaft, FieldRules) {
    // Projekt is capped at 100, so "AFA 101" fails while "AFA $64", the same number in hex,
    // passes. RBV passes bare and fails as soon as it is given a field.
    Pruefen({
        {"AFA 5", false},
        {"AFA 5,6", true},
        {"AFA", true}, // field 1 is empty
        {"AFA 101", true},
        {"AFA $64", false},
        {"RBV", false},
        {"RBV 1", true},
        {"ZBV", false},
        {"FLN 5", true},   // the second field is missing
        {"FLN 4,", false}, // an empty Name20
        {"FLN 4,Sternenwind", false},
        {"FLS 4,", false},
        {"FLS 4,AB", true},
        {"GTN 3,irgendwas", false}, // the second field is not examined
        {"GTN 3", true},
        {"NAI 3,frei,mit,Kommas", false},
        {"NAI 9", true},
        {"BRA 1,1,1", false}, // at least three fields
        {"BRA 1,1,1,X,Y", false},
        {"BCA 1,1", true},
        {"HWV 1,1,1", false},
        {"HWV 1,1,1,1", true},
        {"XYZ 1", false}, // not in the table
        {"NAA 1,abc", false},
        {"BFF 1,1,1,0,0,0,8,4", false},
        {"BFF 1,1,1,0,0,-1,8,4", true},
        {"UCS 100,3", false},
        {"\x9A"
         "FK 100,3",
         false},
        {"\x9A"
         "FK 100,9",
         true},
        {"RFO 1,1,11", true},
        {"RQE 1,2,3,10", false},
    });
}

TEST(ZeileFehlerhaft, TwoFleetsAndPercentages) {
    // The fleets are compared as numbers, so 3 and 03 are the same fleet. The percentages pass at
    // 50+30+20 = 100 and at 0, but fail at 50+30+30 = 110.
    Pruefen({
        {"BLA 3,4", false},
        {"BLA 3,3", true},  // D
        {"BLA 3,03", true}, // the values are equal
        {"MFL 1,1", true},
        {"LFZ 1,2", false},
        {"RRW 1,1", false}, // no D rule
        {"BLZ 1,2,JAEGER,5", false},
        {"BLZ 1,1,JAEGER,5", true},
        {"LPF 50,30,20", false}, // P
        {"LPF 50,30,30", true},
        {"LPF 0,0,0", false},
    });
}

TEST(ZeileFehlerhaft, OptionalLastParameter) {
    // An optional last field is checked against its own limit when present: EFR takes 15 there but
    // not 16, and any field beyond it is a fault. RSS fails even with a 0 after its fourth field.
    Pruefen({
        {"EFR 1,1,1,5", false}, // O
        {"EFR 1,1,1,5,15", false},
        {"EFR 1,1,1,5,16", true},
        {"EFR 1,1,1,5,3,3", true},
        {"RKU 1,1,1,5,15", false},
        {"RKU 1,1,1,5,16", true},
        {"RSS 1,1,1,6", false},
        {"RSS 1,1,1,6,0", true},
        {"RSK 1,1,1,1,10,10,JAEGER", false},
        {"RSK 1,1,1,1,10,10,JAEGER,4", false},
        {"RSK 1,1,1,1,10,10,JAEGER,5", true},
        {"RSK 1,1,1,1,10,10,Jaeger", true},
    });
}

TEST(ZeileFehlerhaft, QuantityLetters) {
    // A quantity may be a number or the letter A in either case. MAX is accepted only as MAX or
    // max, not in mixed case.
    Pruefen({
        {"KRO 3,A", false}, // A
        {"KRO 3,a", false},
        {"VFR 3,B", true},
        {"KFR 3,10", false},
        {"KRO 3,AA", true},
        {"RWK 1,1,1,1,MAX", false},
        {"RWK 1,1,1,1,max", false},
        {"RWK 1,1,1,1,Max", true},
        {"RWK 1,1,1,1,5", false},
    });
}

TEST(ZeileFehlerhaft, LvaWithOptionalH) {
    // The sixth field may be left out or be H. An empty sixth field, another letter or a seventh
    // field fails.
    Pruefen({
        {"LVA 1,1,1,1,10", false}, // H
        {"LVA 1,1,1,1,10,H", false},
        {"LVE 1,1,1,1,10,H", false},
        {"LVA 1,1,1,1,10,X", true},
        {"LVA 1,1,1,1,10,H,H", true},
        {"LVA 1,1,1,1,10,", true},
        {"LVA 1,1,1,1", true},
    });
}

TEST(ZeileFehlerhaft, HyperspaceJumpsAndFlights) {
    // HYF accepts fleets up to the 4 of the game data and coordinates up to 250, so 251 fails. A
    // pair missing its second half is a fault, and HYS fails at 101 in its fifth field.
    Pruefen({
        {"HYS 1,0,10,10", false}, // S
        {"HYS 1,0,10,10,S", false},
        {"HYS 1,1,10,10,SK,Q,Q", false}, // a mode flag ends the line
        {"HYS 1,1,10,10,5,5", false},
        {"HYS 1,1,10,10,5,5,K", false},
        {"HYS 1,1,10,10,5,5,Q", true},
        {"HYS 1,1,10,10,101,5", true},
        {"HYS 1,-1,10,10", true},
        {"HYS 1,11,10,10", true},
        {"HYS 1,0X,10,10", true},
        {"HYF 2,S,10,10,20,20", false}, // F
        {"HYF 2,10,10", false},
        {"HYF 2,k,10,10", false},
        {"HYF 2,10,10,20", true}, // incomplete pair
        {"HYF 2,10,10,20,20,30,30", false},
        {"HYF 2,10,10,20,20,30,30,0,0", false}, // fields after three pairs are not examined
        {"HYF 2,10,10,20,20,30,251", true},
        {"HYF 5,10,10", true},
        {"HYF 2", true},
    });
}

TEST(ZeileFehlerhaft, MovementSteps) {
    // Each field after the fleet is one step, and fields 2 to 15 are examined. A bad step in field
    // 15 therefore fails while one in field 16 passes, and an empty step fails.
    Pruefen({
        {"LFG 4,N,O,SOL3,K2", false}, // L
        {"LFG 4,Q", true},
        {"LFG 4", false},
        {"LFG 4,ML,H,W,S,SK1,KX", false},
        {"LFG 4,N,,O", true},
        {"LFG 4,SO", true},
        {"LFG 4,N,N,N,N,N,N,N,N,N,N,N,N,N,N,Q", false}, // field 16 is not examined
        {"LFG 4,N,N,N,N,N,N,N,N,N,N,N,N,N,Q", true},
        {"LFG 5,N", true},
    });
}

TEST(ZeileFehlerhaft, ConstructionLists) {
    // Construction names must match a known name exactly, and the allowed final letter depends on
    // the command: C ends an RFK line but not an RFW line.
    Pruefen({
        {"RFK 1,1,1,1,JAEGER,A", false}, // K
        {"RFK 1,1,1,1,JAEGER,C", false},
        {"RFK 1,1,1,1,JAEGER,Kreuz,P", false},
        {"RFK 1,1,1,1,JAEGER,X", true},
        {"RFK 1,1,1,1,Jaeger,A", true},
        {"RFK 1,1,1,11,JAEGER,A", true},
        {"RFW 1,2,JAEGER,C", true}, // "C" is no final letter of RFW
        {"RFW 1,2,JAEGER,T", false},
        {"RFW 1,1,JAEGER,T", true}, // D
        {"SFA 1,2,JAEGER", false},
        {"SFA 1,2,JAEGER,X", false}, // a last field of one character is not examined
        {"SFA 1,2,JAEGER,XY", true},
        {"SFA 1,2,JAEGER,Kreuz", false},
    });
}

TEST(ZeileFehlerhaft, Espionage) {
    // In SP1 the sixth field decides how many fields follow: 1 takes no extra field, 2 needs
    // exactly one more, and 4 fails.
    Pruefen({
        {"SP2 1,4,1,1,1,100,GT", false}, // E
        {"SP2 1,4,1,1,1,100,XX", true},
        {"SP2 1,4,1,1,1,100,\x9AP", false},
        {"SP2 1,4,1,1,1,100,GT,X", true},
        {"SP2 2,1,1,1,2,2,2,100,RPZ", false},
        {"SP2 2,1,1,1,2,2,2,100", true},
        {"SP2 1,5,1,1,1,100,GT", true},
        {"SP1 1,4,1,1,1,1,100", false},
        {"SP1 1,4,1,1,1,1,100,X", true},
        {"SP1 1,4,1,1,1,2,100,X", false}, // above 1: one more field
        {"SP1 1,4,1,1,1,2,100", true},
        {"SP1 1,4,1,1,1,4,100,X", true},
        {"SP1 2,1,1,1,2,2,2,3,50,Z", false},
        {"SP1 3,1,1,1,2,2,2,1,50", true},
    });
}

TEST(ZeileFehlerhaft, LooksAtTheFirst250Characters) {
    // Only the first 250 characters are seen. "GTN 3," plus 200 name characters puts ",X" at
    // characters 207 and 208, so the extra field is found; with 400 name characters it lies beyond
    // the limit and the line passes.
    const Pruefkontext kontext = test::Kontext();
    const std::string name(200, 'n');
    EXPECT_FALSE(ZeileFehlerhaft("FLT 1," + std::string(120, 'n'), kontext));
    EXPECT_TRUE(ZeileFehlerhaft("FLT 1," + name, kontext));
    // A third field behind the 250th character is not seen.
    EXPECT_TRUE(ZeileFehlerhaft("GTN 3," + name + ",X", kontext));
    EXPECT_FALSE(ZeileFehlerhaft("GTN 3," + name + name + ",X", kontext));
    EXPECT_FALSE(ZeileFehlerhaft("NAI 1," + name + name, kontext));
}

} // namespace
} // namespace quasaron
