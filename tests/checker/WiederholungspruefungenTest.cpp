/*
 * Tests the checks for repeated commands, too many commands, RFW conflicts and oversized UCS and
 * TRS amounts. Each check returns Befunde that open with an empty line and a heading. Funde
 * asserts those two lines and converts the remaining memo lines from Windows-1252 to UTF-8, so
 * they can be compared with literal text. Sicht turns a vector into the Pruefzeilen the checks
 * take. The last tests cover the cap on findings per check and the counting line that stands for
 * the rest.
 */
#include "checker/Wiederholungspruefungen.h"

#include "store/Windows1252.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quasaron {
namespace {

using Zeilen = std::vector<std::string>;

// The memo lines behind the empty line and the heading, in UTF-8.
Zeilen Funde(const Befunde& b, const std::string& kopf) {
    // On a result with fewer than two entries the test fails here, and the early return keeps the
    // indexing below from running past the end.
    EXPECT_GE(b.size(), 2u);
    if (b.size() < 2) return {};
    EXPECT_EQ(MemoZeile(b[0]), "");
    EXPECT_EQ(Windows1252NachUtf8(MemoZeile(b[1])), kopf);
    Zeilen z;
    for (std::size_t i = 2; i < b.size(); ++i)
        z.push_back(Windows1252NachUtf8(MemoZeile(b[i])));
    return z;
}

Pruefzeilen Sicht(const Zeilen& z) {
    return Pruefzeilen(z.begin(), z.end());
}

struct WiederholungFall {
    Wiederholungsart art;
    Zeilen zeilen;
    Zeilen funde;
};

// Keys are compared as text, so "LFG 5" and "LFG 05" differ, and every line of a repeated key is
// reported, even one with no further fields. The key is the first field for LFG, HYF and FKF, the
// fourth for BFA, and the first three for RQE and GEN. Empty input still yields the two opening
// lines.
TEST(WiederholungPruefen, EveryLineOfARepeatedKey) {
    const WiederholungFall faelle[] = {
        {kLfgJeFlotte, {"LFG 5,N", "LFG 5,S"}, {"LFG-Fehler!! Flotte 5!!", "LFG-Fehler!! Flotte 5!!"}},
        {kLfgJeFlotte, {"LFG 5,N", "LFG 05,N"}, {}},
        {kLfgJeFlotte,
         {"LFG 5,N", "HYF 5,1,1", "LFG 5", "LFG 5,O"},
         {"LFG-Fehler!! Flotte 5!!", "LFG-Fehler!! Flotte 5!!", "LFG-Fehler!! Flotte 5!!"}},
        {kHyfJeFlotte,
         {"HYF 2,1,1", "HYF 2,3,3", "HYF 3,1,1"},
         {"HYF-Fehler!! Flotte 2!!", "HYF-Fehler!! Flotte 2!!"}},
        {kBfaJeFlotte,
         {"BFA 1,1,1,3", "BFA 2,2,2,3", "BFA 1,1,1,4"},
         {"BFA-Fehler!! Flotte 3!!", "BFA-Fehler!! Flotte 3!!"}},
        {kRqeJePlanet,
         {"RQE 1,2,3,10", "RQE 1,2,3,10"},
         {"RQE-Fehler !! Planet {1-2-3}!!", "RQE-Fehler !! Planet {1-2-3}!!"}},
        {kRqeJePlanet, {"RQE 1,2,3,10", "RQE 1,2,4,10"}, {}},
        {kGenJePlanet,
         {"GEN 1,2,3", "GEN 1,2,3,X"},
         {"GEN-Fehler !! Planet {1-2-3}!!", "GEN-Fehler !! Planet {1-2-3}!!"}},
        {kBplJePlanet, {"BPL 1,1,1,5,5", "BPL 1,1,2,5,5"}, {}},
        {kFkfJeFlotte, {"FKF 7,1", "FKF 7,2"}, {"FKF-Fehler!! Flotte {7}!!", "FKF-Fehler!! Flotte {7}!!"}},
        {kLfgJeFlotte, {}, {}},
    };
    for (const WiederholungFall& f : faelle) {
        const std::string kopf = "Prüfe Syntax auf mehrfachen " + std::string(f.art.code) + "-Befehl!!";
        EXPECT_EQ(Funde(WiederholungPruefen(Sicht(f.zeilen), f.art), kopf), f.funde) << f.art.code;
    }
}

// Lines are counted by code alone, identical ones included. The count may reach the maximum, and
// one more gives a single indented finding that names both numbers.
TEST(PruefeBefehlsanzahl, OneFindingAboveTheMaximum) {
    const std::string kopf = "Prüfe Syntax auf mehrfachen BPL-Befehl!!";
    EXPECT_EQ(Funde(PruefeBefehlsanzahl(Sicht({"BPL 1,1,1,5,5", "BPL 1,1,2,5,5"}), "BPL", 1), kopf),
              Zeilen{"    BPL-Fehler !! Max. 1 Befehle!! gefundene Befehle: 2"});
    EXPECT_EQ(Funde(PruefeBefehlsanzahl(Sicht({"BPL 1,1,1,5,5"}), "BPL", 1), kopf), Zeilen{});

    const Zeilen trv35(35, "TRV 1,1,1,1,1");
    Zeilen trv36 = trv35;
    trv36.push_back("TRV 2,2,2,2,2");
    EXPECT_EQ(Funde(PruefeBefehlsanzahl(Sicht(trv35), "TRV", 35), "Prüfe Syntax auf mehrfachen TRV-Befehl!!"),
              Zeilen{});
    EXPECT_EQ(Funde(PruefeBefehlsanzahl(Sicht(trv36), "TRV", 35), "Prüfe Syntax auf mehrfachen TRV-Befehl!!"),
              Zeilen{"    TRV-Fehler !! Max. 35 Befehle!! gefundene Befehle: 36"});
    const Zeilen bta(6, "BTA 300,1,1,1,1,1");
    EXPECT_EQ(Funde(PruefeBefehlsanzahl(Sicht(bta), "BTA", 5), "Prüfe Syntax auf mehrfachen BTA-Befehl!!"),
              Zeilen{"    BTA-Fehler !! Max. 5 Befehle!! gefundene Befehle: 6"});
}

// A conflicting line is quoted once per RFW line whose first field matches its fleet, so SFA 7,7
// appears twice for RFW 7,8 and RFW 7,9 but not for RFW 8,7. The fleet is read from the second
// field of LFZ and SFA and from the first of HYS, HYF and URS, which is why "URS 2,7" passes.
TEST(RfwKonflikte, QuotesTheConflictingLineOncePerRfwLine) {
    const std::string kopf = "Prüfe Syntax auf mehrfachen RFW-Befehl!!";
    EXPECT_EQ(Funde(RfwKonflikte(Sicht({"RFW 7,8,JAEGER,A", "LFZ 3,7"})), kopf),
              Zeilen{"RFW-Fehler!! LFZ 3,7!! Befehl löschen!!"});
    EXPECT_EQ(Funde(RfwKonflikte(Sicht({"RFW 7,8,JAEGER,A", "LFG 8,N"})), kopf), Zeilen{});
    EXPECT_EQ(Funde(RfwKonflikte(Sicht({"SFA 7,7,JAEGER", "RFW 7,8,A", "RFW 7,9,A", "RFW 8,7,A"})), kopf),
              (Zeilen{"RFW-Fehler!! SFA 7,7,JAEGER!! Befehl löschen!!",
                      "RFW-Fehler!! SFA 7,7,JAEGER!! Befehl löschen!!"}));
    EXPECT_EQ(
        Funde(RfwKonflikte(Sicht({"RFW 7,8,A", "HYS 7,1,1,1", "HYF 7,1,1", "URS 7,2", "URS 2,7", "SFA 1,7"})),
              kopf),
        (Zeilen{"RFW-Fehler!! HYS 7,1,1,1!! Befehl löschen!!", "RFW-Fehler!! HYF 7,1,1!! Befehl löschen!!",
                "RFW-Fehler!! URS 7,2!! Befehl löschen!!", "RFW-Fehler!! SFA 1,7!! Befehl löschen!!"}));
    EXPECT_EQ(Funde(RfwKonflikte(Sicht({"LFZ 3,07", "RFW 7,8,A"})), kopf), Zeilen{});
}

// All UCS amounts are summed against 25000. A sum of 26000 reports every UCS line, exactly 25000
// passes, and a following line that is not a UCS command adds nothing.
TEST(UcsSumme, EveryUcsLineWhenTheSumPasses25000) {
    const std::string kopf = "Prüfe Syntax auf Menge bei UCS-Befehl!!";
    EXPECT_EQ(Funde(UcsSumme(Sicht({"UCS 20000,3", "UCS 6000,4"})), kopf),
              (Zeilen{"UCS-Fehler!! UCS 20000,3!! Pro Runde max. 25000 Credits",
                      "UCS-Fehler!! UCS 6000,4!! Pro Runde max. 25000 Credits"}));
    EXPECT_EQ(Funde(UcsSumme(Sicht({"UCS 25000,3"})), kopf), Zeilen{});
    EXPECT_EQ(Funde(UcsSumme(Sicht({"UCS 25000,3", "\x9A"
                                                   "FK 1,3"})),
                    kopf),
              Zeilen{});
    // Two maximal 32-bit amounts are still reported, both lines included.
    EXPECT_EQ(Funde(UcsSumme(Sicht({"UCS 2147483647,3", "UCS 2147483647,3"})), kopf).size(), 2u);
}

// Each amount is compared alone with 3000, so two lines of 3000 pass although together they exceed
// it.
TEST(TrsMenge, EachLineAlone) {
    const std::string kopf = "Prüfe Syntax auf Menge bei TRS-Befehl!!";
    EXPECT_EQ(Funde(TrsMenge(Sicht({"TRS 1,3000,2", "TRS 1,3000,3"})), kopf), Zeilen{});
    EXPECT_EQ(Funde(TrsMenge(Sicht({"TRS 1,3001,2"})), kopf),
              Zeilen{"TRS-Fehler!! TRS 1,3001,2!! Menge max. 3000 Einheiten"});
    EXPECT_EQ(Funde(TrsMenge(Sicht({"TRS 1,4000X,2"})), kopf).size(), 1u); // the value read before the X
}

// A check shows at most kBefundeJePruefung findings and counts the rest in one line:
// RFW and HYS lines for one fleet give the product of their numbers.
TEST(Befundgrenze, EachCheckShowsTenThousandFindingsAndCountsTheRest) {
    struct Fall {
        Zeilen zeilen;
        std::function<Befunde(const Pruefzeilen&)> pruefung;
        std::string befund;
        std::string rest;
    };
    // Builds rfw copies of an RFW line for fleet 7, followed by andere lines of the given code for
    // fleet 7.
    const auto viele = [](int rfw, int andere, const std::string& code) {
        Zeilen z(static_cast<std::size_t>(rfw), "RFW 7,8,JAEGER,A");
        z.insert(z.end(), static_cast<std::size_t>(andere), code + " 7,1,1,1");
        return z;
    };
    // 150 RFW lines times 100 HYS lines give 15000 findings, so 5.000 are left over. 10001 RFW
    // lines with one LFZ line leave one, worded in the singular. 10001 identical LFG lines leave
    // 1, and 12345 TRS lines over the limit leave 2.345.
    const Fall faelle[] = {
        {viele(150, 100, "HYS"), [](const Pruefzeilen& z) { return RfwKonflikte(z); },
         "RFW-Fehler!! HYS 7,1,1,1!! Befehl löschen!!", "… und 5.000 weitere Befunde dieser Prüfung"},
        {viele(10001, 1, "LFZ"), [](const Pruefzeilen& z) { return RfwKonflikte(z); },
         "RFW-Fehler!! LFZ 7,1,1,1!! Befehl löschen!!", "… und 1 weiterer Befund dieser Prüfung"},
        {Zeilen(10001, "LFG 5,N"), [](const Pruefzeilen& z) { return WiederholungPruefen(z, kLfgJeFlotte); },
         "LFG-Fehler!! Flotte 5!!", "… und 1 weiterer Befund dieser Prüfung"},
        {Zeilen(12345, "TRS 1,4000,2"), [](const Pruefzeilen& z) { return TrsMenge(z); },
         "TRS-Fehler!! TRS 1,4000,2!! Menge max. 3000 Einheiten",
         "… und 2.345 weitere Befunde dieser Prüfung"},
    };
    for (const Fall& f : faelle) {
        const Befunde b = f.pruefung(Sicht(f.zeilen));
        // The expected size is two opening lines, the shown findings and one counting line. ASSERT
        // ends the case before the loop could read a shorter result.
        ASSERT_EQ(b.size(), 2u + kBefundeJePruefung + 1u) << f.befund;
        for (std::size_t i = 2; i < b.size() - 1; ++i)
            ASSERT_EQ(Windows1252NachUtf8(MemoZeile(b[i])), f.befund) << i;
        EXPECT_EQ(Windows1252NachUtf8(MemoZeile(b.back())), f.rest);
        EXPECT_TRUE(b.back().istFehler());
    }
    // Exactly as many as shown: no counting line.
    EXPECT_EQ(WiederholungPruefen(Sicht(Zeilen(10000, "LFG 5,N")), kLfgJeFlotte).size(),
              2u + kBefundeJePruefung);
}

// A hand-built WeitereBefunde entry shows the counting line's format directly, with points every
// three digits, so 3990000 becomes 3.990.000.
TEST(Befundgrenze, TheCountingLineWritesThousandsWithPoints) {
    Befund b;
    b.art = Befund::Art::WeitereBefunde;
    b.anzahl = 3990000;
    EXPECT_EQ(Windows1252NachUtf8(MemoZeile(b)), "… und 3.990.000 weitere Befunde dieser Prüfung");
}

} // namespace
} // namespace quasaron
