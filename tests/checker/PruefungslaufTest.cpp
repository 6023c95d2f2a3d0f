/*
 * Runs whole checks through Pruefungslauf, mostly via test::Lauf, and compares the memo lines, the
 * rewritten turn-file text and the error state. The memo lines are turned into UTF-8 first so they
 * match the literals. The passes appear in a fixed order: lowercase, repeated space passes,
 * repeated commands, unknown commands, logical faults, then the repetition and quantity sections
 * that Schlussteil rebuilds. Further tests pass a write callback and a findings target, showing
 * that the file is written once at the end and that findings can be streamed instead of collected.
 */
#include "checker/Pruefungslauf.h"

#include "Pruefhilfen.h"
#include "store/Windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quasaron {
namespace {

using test::Datei;
using test::Lauf;
using test::SyntaxDef;
using Zeilen = std::vector<std::string>;

// The memo lines in UTF-8.
Zeilen Memo(const Laufergebnis& e) {
    // MemoZeilen gives Windows-1252 text, so each line is converted before the comparison.
    Zeilen z;
    for (const std::string& zeile : MemoZeilen(e.befunde))
        z.push_back(Windows1252NachUtf8(zeile));
    return z;
}

// The lines of the logical check that follow its line findings, for a readable file.
Zeilen Schlussteil(int befehle) {
    // The repetition and quantity headings appear in every run that reads the file, each behind an
    // empty line; only the command count differs between runs.
    Zeilen z;
    const auto kopf = [&z](const std::string& code) {
        z.push_back("");
        z.push_back("Prüfe Syntax auf mehrfachen " + code + "-Befehl!!");
    };
    // BPL is expected twice, because the run prints its heading twice.
    for (const char* c : {"LFG", "HYF", "BFA", "RQE", "GEN", "BPL", "BPL", "BTA", "UPS"})
        kopf(c);
    z.push_back("Altes Bündnissystem");
    for (const char* c : {"SP2", "PTR", "TRV", "TRS"})
        kopf(c);
    z.push_back("Altes Bündnissystem");
    for (const char* c : {"KOA", "EFR", "RFW", "FKF"})
        kopf(c);
    z.push_back("");
    z.push_back("Prüfe Syntax auf Menge bei UCS-Befehl!!");
    z.push_back("Altes Bündnissystem");
    z.push_back("");
    z.push_back("Prüfe Syntax auf Menge bei TRS-Befehl!!");
    z.push_back("Altes Bündnissystem");
    z.push_back("");
    z.push_back("Anzahl der Befehle { " + std::to_string(befehle) + " } !!");
    z.push_back("Prüfung erfolgreich beendet");
    return z;
}

Zeilen Verbinden(Zeilen a, const Zeilen& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Pruefungslauf, CleanFileGivesEveryHeadingAndNoFinding) {
    const Laufergebnis e = Lauf(Datei({"AFA 5", "RQE 1,2,3,10"}), SyntaxDef({"AFA", "RQE"}));
    const Zeilen anfang = {
        "KRV - Quasaron, Befehlsprüfung ...",
        "",
        "Prüfung auf Kleinschreibung",
        "Es wurden 0 Kleinbuchstaben gefunden",
        "",
        "Prüfung auf Leerzeichen (1)!!",
        "Es wurden 0 Leerzeichen gefunden",
        "",
        "Prüfung auf Mehrfachbefehle!!",
        "",
        "Prüfung auf unbekannte Befehle!!",
        "",
        "Prüfe Syntax auf logische Fehler!!",
    };
    // With two commands and no findings, Schlussteil(2) follows the headings directly.
    EXPECT_EQ(Memo(e), Verbinden(anfang, Schlussteil(2)));
    EXPECT_FALSE(e.fehlerGefunden());
    EXPECT_FALSE(e.fehler);
    // Every line of the rewritten file ends with CR LF.
    EXPECT_EQ(e.zugdatei, "AFA 5\r\nRQE 1,2,3,10\r\n");
}

TEST(Pruefungslauf, UnreadableTurnFileAndMissingSyntaxDefinition) {
    // With neither input, only the SYNTAX.DEF note, the section separators and a count of 0
    // appear, and no file text is returned.
    const Laufergebnis e = Lauf(std::nullopt, std::nullopt);
    const Zeilen erwartet = {
        "KRV - Quasaron, Befehlsprüfung ...",
        "",
        "Die Datei SYNTAX.DEF wurde nicht gefunden. Die logischen Prüfungen können nicht korrekt bearbeitet "
        "werden.",
        "",
        "Altes Bündnissystem",
        "Altes Bündnissystem",
        "Altes Bündnissystem",
        "Altes Bündnissystem",
        "",
        "Anzahl der Befehle { 0 } !!",
        "Prüfung erfolgreich beendet",
    };
    EXPECT_EQ(Memo(e), erwartet);
    EXPECT_FALSE(e.zugdatei);
    EXPECT_FALSE(e.fehlerGefunden());
}

TEST(Pruefungslauf, EmptyTurnFileBecomesOneEmptyLine) {
    // An empty file comes back as one empty line, "\r\n", which is also what ZeilenVerbinden gives
    // for no lines.
    const Laufergebnis e = Lauf(std::string());
    EXPECT_EQ(e.zugdatei, "\r\n");
    const Zeilen memo = Memo(e);
    // Only headings: the empty line is known (an unused syntax entry is empty) and no command.
    EXPECT_EQ(Zeilen(memo.begin() + 9, memo.begin() + 13),
              (Zeilen{"", "Prüfung auf unbekannte Befehle!!", "", "Prüfe Syntax auf logische Fehler!!"}));
    EXPECT_EQ(Zeilen(memo.begin() + 13, memo.end()), Schlussteil(0));
}

TEST(Pruefungslauf, SpaceRepetitionsUntilNothingIsFound) {
    // The three spaces between A and B take three passes: the first and second each find one, the
    // third finds none, and the repetition stops with a single space left.
    const Laufergebnis e = Lauf(Datei({"NAI 1,A   B"}), SyntaxDef({"NAI"}));
    const Zeilen memo = Memo(e);
    EXPECT_EQ(Zeilen(memo.begin() + 5, memo.begin() + 14),
              (Zeilen{"Prüfung auf Leerzeichen (1)!!", "Es wurden 1 Leerzeichen gefunden", "",
                      "Prüfung auf Leerzeichen (2)!!", "Es wurden 1 Leerzeichen gefunden", "",
                      "Prüfung auf Leerzeichen (3)!!", "Es wurden 0 Leerzeichen gefunden", ""}));
    EXPECT_EQ(e.zugdatei, "NAI 1,A B\r\n");
}

TEST(Pruefungslauf, RewritingPassesInOrder) {
    // Lowercase letters: three in each of afa, gpn, lfg and xyz plus the n step make 13, while the
    // GPN name keeps its case. The three space findings are the double space after afa, the double
    // space in the name and the trailing one. *3 and *2 expand to three AFA and two LFG lines,
    // which gives 7 commands.
    const Laufergebnis e = Lauf(Datei({"afa  5,*3", "gpn 1,2,3,Mein  Name ", "lfg 1,n,*2", "xyz 1"}),
                                SyntaxDef({"AFA", "GPN", "LFG"}));
    EXPECT_EQ(e.zugdatei,
              "AFA 5\r\nAFA 5\r\nAFA 5\r\nGPN 1,2,3,Mein Name\r\nLFG 1,N\r\nLFG 1,N\r\nXYZ 1\r\n");
    const Zeilen memo = Memo(e);
    EXPECT_EQ(memo[3], "Es wurden 13 Kleinbuchstaben gefunden");
    EXPECT_EQ(memo[6], "Es wurden 3 Leerzeichen gefunden");
    EXPECT_EQ(memo[9], "Es wurden 0 Leerzeichen gefunden");
    EXPECT_EQ(
        Zeilen(memo.begin() + 11, memo.begin() + 19),
        (Zeilen{"Prüfung auf Mehrfachbefehle!!", "AFA 5,*3", "LFG 1,N,*2", "",
                "Prüfung auf unbekannte Befehle!!", "XYZ 1", "", "Prüfe Syntax auf logische Fehler!!"}));
    // The repeated LFG lines are found by the repetition check.
    EXPECT_EQ(memo[21], "LFG-Fehler!! Flotte 1!!");
    EXPECT_EQ(memo[22], "LFG-Fehler!! Flotte 1!!");
    EXPECT_EQ(memo[23], "");
    EXPECT_EQ(memo[24], "Prüfe Syntax auf mehrfachen HYF-Befehl!!");
    EXPECT_EQ(memo[memo.size() - 2], "Anzahl der Befehle { 7 } !!");
    EXPECT_TRUE(e.fehlerGefunden());
}

TEST(Pruefungslauf, UnknownCommandsWithAndWithoutSyntaxDefinition) {
    // An entry with text after its code still makes AFA known. The empty line is not listed, but
    // the two-letter LF is.
    const std::string datei = Datei({"AFA 5", "XYZ 1", "", "LF"});
    Zeilen memo = Memo(Lauf(datei, SyntaxDef({"AFA Projekt"})));
    EXPECT_EQ(Zeilen(memo.begin() + 10, memo.begin() + 14),
              (Zeilen{"Prüfung auf unbekannte Befehle!!", "XYZ 1", "LF", ""}));

    // Without SYNTAX.DEF every non-empty line is unknown, and the note makes the section start one
    // line later.
    memo = Memo(Lauf(datei, std::nullopt));
    EXPECT_EQ(memo[2].substr(0, 32), "Die Datei SYNTAX.DEF wurde nicht");
    EXPECT_EQ(Zeilen(memo.begin() + 11, memo.begin() + 16),
              (Zeilen{"Prüfung auf unbekannte Befehle!!", "AFA 5", "XYZ 1", "LF", ""}));
}

TEST(Pruefungslauf, FaultyLinesAsTheyStandAfterTheRewrite) {
    // Faults are listed as the lines read after uppercasing: AFA 5,6 has a field too many and BLA
    // 3,03 names one fleet twice. RBV and the percentages summing to 100 pass.
    const Laufergebnis e =
        Lauf(Datei({"afa 5,6", "rbv", "bla 3,03", "lpf 50,30,20"}), SyntaxDef({"AFA", "RBV", "BLA", "LPF"}));
    const Zeilen memo = Memo(e);
    EXPECT_EQ(Zeilen(memo.begin() + 12, memo.begin() + 15),
              (Zeilen{"Prüfe Syntax auf logische Fehler!!", "AFA 5,6", "BLA 3,03"}));
    EXPECT_EQ(Zeilen(memo.begin() + 15, memo.end()), Schlussteil(3));
}

TEST(Pruefungslauf, LongLinesAreKeptWholeAndCheckedByTheirStart) {
    // There are 303 lowercase letters, 3 in the code and 300 in the parameters. The file keeps all
    // 304 characters, but the unknown-command listing shows only the first 250.
    const std::string lang = "xyz " + std::string(300, 'a');
    const Laufergebnis e = Lauf(Datei({lang}), SyntaxDef({"AFA"}));
    std::string gross = "XYZ " + std::string(300, 'A');
    EXPECT_EQ(e.zugdatei, gross + "\r\n");
    const Zeilen memo = Memo(e);
    EXPECT_EQ(memo[3], "Es wurden 303 Kleinbuchstaben gefunden");
    EXPECT_EQ(memo[11], gross.substr(0, 250)); // the unknown command, as the checks see it
}

TEST(Pruefungslauf, ByteOrderMarkNulBytesAndEveryLineEnd) {
    // Lowercase is counted in the three afa codes, 9 letters in all. The NUL byte stays in its
    // line, and every line end becomes CR LF, with the missing final one added.
    std::string inhalt = "\xEF\xBB\xBF"
                         "afa 5\r\nafa";
    inhalt += '\0';
    inhalt += " 6\nAFA 7\rafa 8";
    std::string neu = "\xEF\xBB\xBF"
                      "AFA 5\r\nAFA";
    neu += '\0';
    neu += " 6\r\nAFA 7\r\nAFA 8\r\n";
    const Laufergebnis e = Lauf(inhalt, SyntaxDef({"AFA"}));
    EXPECT_EQ(e.zugdatei, neu);
    const Zeilen memo = Memo(e);
    EXPECT_EQ(memo[3], "Es wurden 9 Kleinbuchstaben gefunden");
    // The first line's code begins with the mark, the second's fourth character is no space.
    EXPECT_EQ(memo[11], Windows1252NachUtf8("\xEF\xBB\xBF"
                                            "AFA 5"));
    EXPECT_EQ(memo[12], "");
    EXPECT_EQ(memo.end()[-2], "Anzahl der Befehle { 2 } !!");
}

// Every pass works on the working copy; the turn file is replaced once, with the final
// content, when all have run: a kill or a stop between passes leaves it as it was.
TEST(Pruefungslauf, TheTurnFileIsReplacedOnceWhenEveryPassHasRun) {
    // The write callback records each content it receives and how many memo lines existed at that
    // moment; the second callback collects findings as they arrive.
    Laufeingaben ein;
    ein.zugdatei = Datei({"afa  5,*3", "nai 1,A   B", "lfg 1,n,*2"});
    ein.syntaxDef = SyntaxDef({"AFA", "NAI", "LFG"});
    ein.kontext = test::Kontext();
    std::vector<std::string> geschrieben;
    std::size_t zeilenBeimSchreiben = 0;
    Zeilen memo;
    const Laufergebnis e = Pruefungslauf(
        ein,
        [&](const std::string& inhalt) -> Ergebnis<void> {
            geschrieben.push_back(inhalt);
            zeilenBeimSchreiben = memo.size();
            return {};
        },
        [&](const Befund& b) { memo.push_back(Windows1252NachUtf8(MemoZeile(b))); });
    EXPECT_FALSE(e.fehler);
    const std::string neu = "AFA 5\r\nAFA 5\r\nAFA 5\r\nNAI 1,A B\r\nLFG 1,N\r\nLFG 1,N\r\n";
    EXPECT_EQ(geschrieben, std::vector<std::string>{neu});
    EXPECT_EQ(e.zugdatei, neu);
    // Written after the last check, before the closing line.
    ASSERT_FALSE(memo.empty());
    EXPECT_EQ(memo[zeilenBeimSchreiben - 1], "Anzahl der Befehle { 6 } !!");
    EXPECT_EQ(memo.back(), "Prüfung erfolgreich beendet");
    // Exactly one line follows the write: the closing line.
    EXPECT_EQ(zeilenBeimSchreiben, memo.size() - 1);
    EXPECT_TRUE(e.befunde.empty());  // they went to the target
    EXPECT_TRUE(e.fehlerGefunden()); // the repeated LFG lines
}

TEST(Pruefungslauf, FindingsGoToTheTargetAsTheyAreCollectedWithoutOne) {
    const std::string datei = Datei({"afa 5,6", "xyz", "lfg 1,n", "lfg 1,s", "ucs 30000,2"});
    const Laufergebnis gesammelt = Lauf(datei, SyntaxDef({"AFA", "LFG", "UCS"}));
    Laufeingaben ein;
    ein.zugdatei = datei;
    ein.syntaxDef = SyntaxDef({"AFA", "LFG", "UCS"});
    ein.kontext = test::Kontext();
    ein.zugdateiPfad = "ZUG.TXT";
    Befunde ziel;
    // With an empty write callback and a findings target, the target must receive the same lines a
    // collecting run returns, with the same fault count.
    const Laufergebnis e = Pruefungslauf(ein, {}, [&](const Befund& b) { ziel.push_back(b); });
    EXPECT_EQ(MemoZeilen(ziel), MemoZeilen(gesammelt.befunde));
    EXPECT_EQ(e.fehlerbefunde, gesammelt.fehlerbefunde);
    EXPECT_EQ(e.fehlerbefunde, 5); // AFA 5,6, XYZ, two LFG lines, the UCS line
}

TEST(Pruefungslauf, AFailedReplacementEndsTheRunBeforeItsClosingLine) {
    Laufeingaben ein;
    ein.zugdatei = Datei({"afa 5"});
    ein.syntaxDef = SyntaxDef({"AFA"});
    ein.kontext = test::Kontext();
    // The write fails with an I/O error: the run reports it, returns no file text and stops before
    // its closing line.
    const Laufergebnis e = Pruefungslauf(ein, [&](const std::string&) -> Ergebnis<void> {
        return EaFehler{"ZUG.TXT", "Kein Platz"};
    });
    ASSERT_TRUE(e.fehler);
    EXPECT_EQ(e.fehler->text, "Kein Platz");
    EXPECT_FALSE(e.zugdatei);
    Zeilen erwartet = Memo(Lauf(Datei({"afa 5"}), SyntaxDef({"AFA"})));
    erwartet.pop_back(); // "Prüfung erfolgreich beendet"
    EXPECT_EQ(Memo(e), erwartet);
}

TEST(Pruefungslauf, HugeRepeatCountEndsTheRunWithAMessageAndWritesNothing) {
    int schreiben = 0;
    Laufeingaben ein;
    // A repeat count of two thousand million lines makes the run stop in the repetition pass. It
    // names the turn file in its error and never calls the writer.
    ein.zugdatei = Datei({"afa 5,*2000000000"});
    ein.syntaxDef = SyntaxDef({"AFA"});
    ein.zugdateiPfad = "ZUG.TXT";
    const Laufergebnis e = Pruefungslauf(ein, [&](const std::string&) -> Ergebnis<void> {
        ++schreiben;
        return {};
    });
    ASSERT_TRUE(e.fehler);
    EXPECT_EQ(e.fehler->datei, "ZUG.TXT");
    EXPECT_EQ(schreiben, 0);
    EXPECT_FALSE(e.zugdatei);
    const Zeilen memo = Memo(e);
    EXPECT_EQ(Zeilen(memo.end() - 2, memo.end()),
              (Zeilen{"Prüfung auf Mehrfachbefehle!!", "AFA 5,*2000000000"}));
}

} // namespace
} // namespace quasaron
