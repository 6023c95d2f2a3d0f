/*
 * Holds the command table as a constexpr array of rows and looks up the row of a command code
 * through a sorted index. A row may list several blank-separated codes that share one parameter
 * layout, and the index holds one entry per code pointing back into the array. BefehlSuchen builds
 * the index on its first call and binary-searches it after that, while Befehlstabelle hands out
 * the rows in table order. The short aliases R, Genau, Keine and Frei keep the rows compact. The
 * literal for the code with Ü is split after \x9A because otherwise the hex escape would also
 * consume the following F.
 */
#include "checker/Befehlstabelle.h"

#include <algorithm>
#include <vector>

namespace quasaron {

namespace {

using enum Parameterart;
using R = Befehlsregel;
constexpr Feldregel Genau = Feldregel::Genau;
constexpr Feldregel Keine = Feldregel::Keine;
// A column that is never examined; its kind Menge is there only because Spalte needs one, and GTN
// uses it for its second field.
constexpr Spalte Frei{Menge, Zusatz::NichtGeprueft};

// "\x9A" is the "Ü" of code page 850.
constexpr Befehlsregel kTabelle[] = {
    R("AFA", {Projekt}, Genau, 1),
    R("ATZ", {Menge, Aktion}, Genau, 2),
    R("AUW", {Galaxie, Sonne, Planet, NeueAtmo}, Genau, 4),
    R("BFA", {Galaxie, Sonne, Planet, Raumer}, Genau, 4),
    R("BFF", {Galaxie, Sonne, Planet, Menge0, Menge0, Menge0, Spieler, Raumer}, Genau, 8),
    R("BLA", {Raumer, Raumer}, Genau, 2, kZweiFlotten),
    R("BLZ", {Raumer, Raumer, Konstruktion, Torpedo}, Genau, 4, kZweiFlotten),
    R("BPL", {Galaxie, Sonne, Planet, XYmax, XYmax}, Genau, 5),
    R("BTA", {Menge350, Galaxie, Sonne, Planet, XYmax, XYmax}, Genau, 6),
    R("EFA", {Galaxie, Sonne, Planet, Artefakt}, Genau, 4),
    R("EFR", {Galaxie, Sonne, Planet, Menge}, Feldregel::Optional, 4, kOhneSonderregel, Takt),
    R("ERE VRE", {Spieler}, Genau, 1),
    R("ESO", {Galaxie, Sonne, Planet, Menge}, Genau, 4),
    R("FKS", {Raumer, XYmax, XYmax}, Genau, 3),
    R("FLN", {Raumer, Name20}, Genau, 2),
    R("FLT", {Raumer, Name120}, Genau, 2),
    R("FLS", {Raumer, Name1}, Genau, 2),
    R("FRE", {Galaxie, Sonne, Planet, Raumer}, Genau, 4),
    R("GPN", {Galaxie, Sonne, Planet, Name20}, Genau, 4),
    R("HKP", {Projekt, Haendler}, Genau, 2),
    R("HKR", {Rohstoff, Menge, Haendler}, Genau, 3),
    R("HWV", {Galaxie, Sonne, Planet}, Genau, 3),
    R("GTN", {TrupTyp, Frei}, Genau, 2),
    R("HYF", {Raumer}, Keine, 0, kHyperflug),
    R("HYS", {Raumer, {Galaxie, Zusatz::NullErlaubt}, XYmax, XYmax}, Keine, 0, kHypersprung),
    R("KRO VKR KFR VFR", {Rohstoff, {Menge, Zusatz::OderA}}, Genau, 2),
    R("KRZ", {Menge}, Genau, 1),
    R("LFG", {Raumer}, Keine, 0, kBewegung),
    R("LFZ", {Raumer, Raumer}, Genau, 2, kZweiFlotten),
    R("LIP", {Galaxie, Sonne, Planet, Produktion}, Genau, 4),
    R("LKO", {KonstNr}, Genau, 1),
    R("LPF", {Prozent, Prozent, Prozent}, Genau, 3, kProzentsumme),
    R("LSA LSE", {Raumer, Satellit}, Genau, 2),
    R("LVA LVE", {Raumer, Galaxie, Sonne, Planet, Menge}, Feldregel::LvaH, 5),
    R("MFL", {Raumer, Raumer}, Genau, 2, kZweiFlotten),
    R("NAI", {Spieler}, Keine, 0),
    R("RBV ZBV", {}, Genau, 0),
    R("RES", {Galaxie, Sonne, Planet, XYmax, XYmax}, Genau, 5),
    R("RDK RDL RGT RIG RQS RRM ZDR ZGT ZIG ZKU ZMO ZVO WRC WRW RPO RQE RBU ZBU RRA ZPA",
      {Galaxie, Sonne, Planet, Menge}, Genau, 4),
    R("RFK", {Raumer, Galaxie, Sonne, Planet}, Keine, 0, kKonstruktionsliste),
    R("RFO RMS ROS RRB RRH RWP ZEV ZFK ZMB ZOS ZPL ZRB ZRH ZRQ ZWE RUP ZUP RCL ZCL EF1 RAZ ZAZ RAK ZAK RRL "
      "ZRL RCF ZCF RWF ZWF RWS ZWS RTG ZTG RFZ ZFZ ZPO RGE ZGE GEN EKO ROP ZOP RCU ZCU RRP ZRP RRZ ZRZ ZES "
      "ZVZ "
      "RVZ RKV ZKV RVM ZVM RVW ZVW ROR ZOR",
      {Galaxie, Sonne, Planet}, Genau, 3),
    R("BCA BRA", {Galaxie, Sonne, Planet}, Feldregel::Mindestens, 3),
    R("ZEW", {Galaxie, Sonne}, Genau, 2),
    R("REW", {Galaxie, Sonne, Galaxie}, Genau, 3),
    R("RFW", {Raumer, Raumer}, Keine, 0, kZweiFlotten | kKonstruktionsliste),
    R("RGS", {Galaxie, Menge}, Genau, 2),
    R("RKK", {Kontor, Menge}, Genau, 2),
    R("RKU", {Galaxie, Sonne, Planet, Menge}, Feldregel::Optional, 4, kOhneSonderregel, NeueAtmo),
    R("RRF RMI", {Galaxie, Sonne, Planet, Raumer}, Genau, 4),
    R("RRW", {Raumer, Raumer}, Genau, 2),
    R("RSK", {Satellit, Galaxie, Sonne, Planet, XYmax, XYmax, Konstruktion}, Feldregel::Optional, 7,
      kOhneSonderregel, Raumer),
    R("RSO", {Galaxie, Sonne, Menge}, Genau, 3),
    R("RSS", {Galaxie, Sonne, Planet, Schirmsys}, Feldregel::Optional, 4, kOhneSonderregel, Menge),
    R("RSW", {Raumer, Satellit, Konstruktion, XYmax, XYmax}, Genau, 5),
    R("RPA", {Galaxie, Sonne, Planet, Menge, Status}, Genau, 5),
    R("SPA", {Galaxie, Sonne, Planet, Status}, Genau, 4),
    R("RWK", {Galaxie, Sonne, Planet, Rohstoff, {Menge, Zusatz::OderMAX}}, Genau, 5),
    R("SFA", {Raumer, Raumer}, Keine, 0, kZweiFlotten | kKonstruktionsliste),
    R("SMT", {SMTArt, Menge500, Menge}, Genau, 3),
    R("SP1 SP2", {}, Keine, 0, kSpionage),
    R("SSS", {Status}, Genau, 1),
    R("STL", {Prozent150}, Genau, 1),
    R("SUN", {Galaxie, Sonne, Raumer}, Genau, 3),
    R("DTT", {Raumer, GXYmax, GXYmax, XYmax, XYmax}, Genau, 5),
    R("DTA", {Raumer, Sonne}, Genau, 2),
    R("TFD TFS", {Raumer, Galaxie, Sonne, Planet, Menge}, Genau, 5),
    R("TFL TLD", {Raumer, Menge}, Genau, 2),
    R("TPD TPS", {Galaxie, Sonne, Planet, Raumer, Menge}, Genau, 5),
    R("TPA TPB", {Galaxie, Sonne, Planet, Sonne, Planet, Menge}, Genau, 6),
    R("TRS", {Rohstoff, Menge, Spieler}, Genau, 3),
    R("TRV", {Rohstoff, Menge, Galaxie, Sonne, Planet}, Genau, 5),
    R("PTR", {Galaxie, Sonne, Planet, XYmax, XYmax, Menge}, Genau, 6),
    R("TSG", {Raumer, Spieler, XYmax, XYmax}, Genau, 4),
    R("TZA", {Galaxie, Galaxie}, Genau, 2),
    R("UCF", {Menge, Abteilung4}, Genau, 2),
    R("UCS \x9A"
      "FK",
      {Menge, Spieler}, Genau, 2),
    R("UFS", {Projekt, Spieler}, Genau, 2),
    R("UKS", {KonstNr, Spieler}, Genau, 2),
    R("UPS", {Galaxie, Sonne, Planet, Spieler}, Genau, 4),
    R("URS", {Raumer, Spieler}, Genau, 2),
    R("VKU", {Galaxie, Sonne, Planet, Sonne, Planet, Menge}, Genau, 6),
    R("VLA", {Galaxie, Sonne, Planet, Galaxie, Sonne, Planet, Takt}, Genau, 7),
    R("ZAU", {Galaxie, Sonne, Planet}, Genau, 3),
    R("ZFL", {Raumer}, Genau, 1),
    R("ZOT", {Raumer, Konstruktion, Torpedo, XYmax, XYmax, Ziel, Takt}, Genau, 7),
    R("ZRS", {Raumer, Konstruktion, Menge}, Genau, 3),
    R("ZSA", {Satellit}, Genau, 1),
    R("ZSS", {Galaxie, Sonne, Planet, Schirmsys}, Genau, 4),
    R("ZTZ", {Galaxie}, Genau, 1),
    R("RTA RTT", {Galaxie, Sonne, Planet, Raumer, Torpedo}, Genau, 5),
    R("RTM", {Galaxie, Sonne, Planet, Galaxie}, Genau, 4),
    R("RTZ", {Galaxie, Sonne, Planet, Raumer, Konstruktion, Torpedo}, Genau, 6),
    R("ZGH ZHS", {Spieler}, Genau, 1),
    R("SHS", {Status2}, Genau, 1),
    R("RHS", {Raumer, Spieler}, Genau, 2),
    R("VKA KRA", {Aktie, Menge}, Genau, 2),
    R("GAG", {Name20, AGMenge, Menge}, Genau, 3),
    R("UAG", {Aktie, Menge, Spieler}, Genau, 3),
    R("TZZ", {Raumer, Galaxie, Galaxie}, Genau, 3),
};

// One code of a row with a pointer into kTabelle, which lives for the whole program; ordering
// compares only the code, so sorting and lower_bound ignore the pointer.
struct Eintrag {
    std::string_view code;
    const Befehlsregel* regel;
    bool operator<(const Eintrag& e) const { return code < e.code; }
};

// Every code of the table with its row, sorted; the first row of a code wins.
std::vector<Eintrag> IndexAufbauen() {
    std::vector<Eintrag> index;
    for (const Befehlsregel& r : kTabelle) {
        // Splits the codes at each blank: for "ERE VRE", find gives 3, so ERE is pushed and rest
        // becomes "VRE"; the next find gives npos, substr(0, npos) pushes VRE, and rest becomes
        // empty, which ends the loop.
        std::string_view rest = r.codes;
        while (!rest.empty()) {
            const auto ende = rest.find(' ');
            index.push_back({rest.substr(0, ende), &r});
            rest = ende == std::string_view::npos ? std::string_view{} : rest.substr(ende + 1);
        }
    }
    // stable_sort keeps entries with the same code in table order, so unique, which keeps the
    // first entry of each run, leaves the earlier row; a plain sort could let a code that appears
    // twice map to either row.
    std::stable_sort(index.begin(), index.end());
    // Removes duplicate codes so that each code appears once and lower_bound finds it directly.
    index.erase(std::unique(index.begin(), index.end(),
                            [](const Eintrag& a, const Eintrag& b) { return a.code == b.code; }),
                index.end());
    return index;
}

} // namespace

// The span covers the whole array in table order, not in code order; one row can stand for several
// codes.
std::span<const Befehlsregel> Befehlstabelle() {
    return kTabelle;
}

const Befehlsregel* BefehlSuchen(std::string_view code) {
    // Built on the first call and kept for the rest of the program, so later calls only search.
    static const std::vector<Eintrag> index = IndexAufbauen();
    // Only the code is compared, so the probe entry carries a null rule; lower_bound gives the
    // first code not less than the one sought.
    const auto it = std::lower_bound(index.begin(), index.end(), Eintrag{code, nullptr});
    // Equality is still checked because lower_bound may land on a larger code: "ZZZ" lands at end,
    // and "AB" lands on "AFA", so both give nullptr.
    return it != index.end() && it->code == code ? it->regel : nullptr;
}

} // namespace quasaron
