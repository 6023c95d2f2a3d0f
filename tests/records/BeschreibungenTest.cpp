// The descriptions of the record files, read as a tool without windows reads them:
// every field of a record with its name, place, width, kind and value. The places are
// written out from the record formats, the values decoded by the test's own lines.

#include "records/Beschreibungen.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace quasaron {
namespace {

// Little-endian integer of n bytes.
std::int64_t Zahl(const std::vector<std::uint8_t>& s, std::size_t o, int n, bool vorzeichen) {
    // The bytes from o to o+n-1 are assembled with the lowest byte first.
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(s[o + static_cast<std::size_t>(i)]) << (8 * i);
    // If the top bit of the n bytes is set, the bits above are filled with ones: n = 1 and byte
    // 0xFE give -2. The n < 8 guard avoids a shift by 64.
    if (vorzeichen && n < 8 && (v >> (8 * n - 1)) & 1u) v |= ~0ull << (8 * n);
    return static_cast<std::int64_t>(v);
}

// A record whose every byte differs from its neighbours.
std::vector<std::uint8_t> Muster(std::size_t n) {
    std::vector<std::uint8_t> s(n);
    // The values run from 1 to 251, so no byte is 0 and neighbours differ by 7 modulo 251. A field
    // read at a wrong offset therefore shows a different value.
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<std::uint8_t>((i * 7 + 3) % 251 + 1);
    return s;
}

// One expected field; art is the kind name that FeldartName returns.
struct Erwartet {
    std::string name;
    std::size_t offset;
    std::size_t breite;
    const char* art;
    bool vorzeichen = false; // of a number
};

// Checks the listing of one record against the table: every field, in order, at its
// place, and its value decoded from the record's bytes.
void ListePruefen(const Dateibeschreibung& d, const Schluesselwerte& k, const std::vector<Erwartet>& tabelle) {
    const std::vector<std::uint8_t> satz = Muster(d.satzgroesse());
    const std::vector<Feldauskunft> felder = FelderDesSatzes(d, 0, k, satz.data());
    // Counts must match, so the table has to list every field, in the listed order.
    ASSERT_EQ(felder.size(), tabelle.size()) << d.name();
    for (std::size_t i = 0; i < tabelle.size(); ++i) {
        const Erwartet& e = tabelle[i];
        const Feldauskunft& f = felder[i];
        EXPECT_EQ(f.feld->name, e.name) << d.name() << " Feld " << i;
        EXPECT_EQ(f.offset, e.offset) << e.name;
        EXPECT_EQ(f.breite, e.breite) << e.name;
        EXPECT_STREQ(FeldartName(f.feld->art), e.art) << e.name;
        const std::string art = e.art;
        if (art == "Ganzzahl") {
            EXPECT_EQ(std::get<std::int64_t>(f.inhalt), Zahl(satz, e.offset, static_cast<int>(e.breite), e.vorzeichen))
                << e.name;
        } else if (art == "Text" || art == "Textauswahl") {
            // A text field stores its length in the first byte, capped at width - 1, and the
            // characters follow it. Name at 164 has width 21: byte 164 holds 148, cut to 20, so
            // bytes 165 to 184 are expected.
            const std::size_t laenge = std::min<std::size_t>(satz[e.offset], e.breite - 1);
            EXPECT_EQ(std::get<Satztext>(f.inhalt).bytes,
                      std::string(satz.begin() + static_cast<long>(e.offset) + 1,
                                  satz.begin() + static_cast<long>(e.offset + 1 + laenge)))
                << e.name;
        } else if (art == "Schalter") {
            // The record bytes are never zero, so any switch here must read as true.
            EXPECT_EQ(std::get<bool>(f.inhalt), Zahl(satz, e.offset, static_cast<int>(e.breite), false) != 0) << e.name;
        } else if (art == "Auswahl") {
            EXPECT_EQ(std::get<Listenwert>(f.inhalt).code, Zahl(satz, e.offset, static_cast<int>(e.breite), e.vorzeichen))
                << e.name;
        } else if (art == "Bit") {
            // Only the type is checked, because the table does not give the bit's position inside
            // the byte.
            EXPECT_TRUE(std::holds_alternative<bool>(f.inhalt)) << e.name;
        }
    }
}

TEST(Beschreibungen, EveryFieldOfAPlanetRecord) {
    // Listed in the order the description gives the fields, not by offset.
    std::vector<Erwartet> t = {
        {"Name", 164, 21, "Text"},
        {"x-Koordinate", 0, 1, "Ganzzahl"},
        {"y-Koordinate", 4, 1, "Ganzzahl"},
        {"Volksmenge", 16, 4, "Ganzzahl", true},
        {"Volksmoral", 196, 1, "Ganzzahl", true},
        {"Durchmesser", 36, 2, "Ganzzahl"},
        {"Kontinente", 38, 1, "Ganzzahl"},
        {"Monde", 39, 1, "Ganzzahl"},
        {"Scanner", 102, 1, "Ganzzahl"},
        {"Spieler", 15, 1, "Auswahl"},
        {"Atmosphäre", 40, 1, "Auswahl"},
        {"Atmo. (neu)", 221, 1, "Auswahl"},
        {"Atmo. (neu) Dauer", 220, 1, "Ganzzahl"},
        {"Minenring", 192, 4, "Ganzzahl", true},
        {"ABW-Schirm", 8, 4, "Ganzzahl", true},
        {"Tarnschirm", 12, 1, "Ganzzahl"},
        {"KWV-Schirm", 13, 1, "Ganzzahl"},
        {"STZ-Schirm", 14, 1, "Ganzzahl"},
        {"GT's", 32, 4, "Ganzzahl", true},
        {"IT's", 212, 4, "Ganzzahl", true},
        {"Anzahl (erste Truppenart)", 20, 4, "Ganzzahl", true},
        {"Ausbildung", 24, 1, "Ganzzahl", true},
        {"Anzahl (zweite Truppenart)", 28, 4, "Ganzzahl", true},
        {"Werft", 103, 1, "Schalter"},
        {"Kuppelmenge", 185, 1, "Ganzzahl"},
        {"Kuppelatmo.", 186, 1, "Auswahl"},
        {"FK", 41, 1, "Schalter"},
        {"RH", 187, 1, "Schalter"},
        {"OS", 188, 1, "Schalter"},
        {"MB", 189, 1, "Schalter"},
        {"RB", 190, 1, "Schalter"},
        {"Industrie", 200, 4, "Ganzzahl", true},
    };
    // The 25 yard resources take 2 bytes each, at offsets 104 to 152.
    for (std::size_t m = 1; m <= 25; ++m)
        t.push_back({"Werftrohstoffe " + std::to_string(m), 104 + 2 * (m - 1), 2, "Ganzzahl"});
    t.push_back({"Volksproduktion", 208, 4, "Auswahl", true});
    // The 15 internal resources take 2 bytes each, at offsets 42 to 70.
    for (std::size_t m = 1; m <= 15; ++m)
        t.push_back({"Rohstoffe (intern) " + std::to_string(m), 42 + 2 * (m - 1), 2, "Ganzzahl"});
    // A planet is addressed by three keys.
    ListePruefen(Planet1Datei(), {1, 1, 1}, t);
}

// Player 3's status towards player 7: the repeated fields at element 7.
TEST(Beschreibungen, EveryFieldOfAPlayerRecordWithItsElement) {
    std::vector<Erwartet> t = {
        {"Volksname", 0, 21, "Text"},
        {"Credits", 24, 4, "Ganzzahl", true},
        {"Credits (Armeewertkonto)", 28, 4, "Ganzzahl", true},
        {"Credits (Zivilwertkonto)", 32, 4, "Ganzzahl", true},
        {"Credits (Soldatenausbildung)", 36, 4, "Ganzzahl", true},
        {"Credits (Werftwartungskonto)", 772, 4, "Ganzzahl", true},
        {"Credits (Flottenwartungskonto)", 776, 4, "Ganzzahl", true},
        {"Credits (Sonderkonto)", 784, 4, "Ganzzahl", true},
        {"Volkswert", 40, 1, "Ganzzahl"},
        {"Armeewert", 41, 1, "Ganzzahl"},
        {"Zivilwert", 42, 1, "Ganzzahl"},
        {"Volkswert (Forschung)", 764, 1, "Ganzzahl"},
        {"Armeewert (Forschung)", 765, 1, "Ganzzahl"},
        {"Zivilwert (Forschung)", 766, 1, "Ganzzahl"},
        {"Steuersatz", 768, 4, "Ganzzahl", true},
        {"EVA Zähler", 780, 1, "Ganzzahl"},
    };
    const char* rohstoffe[] = {"Eisenerz", "Celestierz", "Tronerz", "Yrkonerz", "Atmosphäre", "Mineralien",
                               "Kupfer", "Wasser", "Spice", "Melange", "Silber", "Gold", "Silicium", "Platin",
                               "Uran", "Baustoffe", "Chemikalien", "Computer", "Waffen", "Rauschmittel",
                               "Oxytkristalle", "Kampfmechs", "Diamanten", "Rhodium", "Plutonium",
                               ">>DEFAULT(26)<<", ">>DEFAULT(27)<<", ">>DEFAULT(28)<<", ">>DEFAULT(29)<<",
                               ">>DEFAULT(30)<<"};
    // The 30 resources take 4 bytes each, at offsets 644 to 760, ending where Volkswert
    // (Forschung) starts at 764.
    for (std::size_t m = 1; m <= 30; ++m) t.push_back({rohstoffe[m - 1], 644 + 4 * (m - 1), 4, "Ganzzahl", true});
    // The repeated status fields step one byte per other player, so element 7 lies at base + 6:
    // 49, 249 and 449.
    t.push_back({"bereits geortet", 43 + 6, 1, "Schalter"});
    t.push_back({"vorhanden", 243 + 6, 1, "Schalter"});
    t.push_back({"Freund/Feind", 443 + 6, 1, "Auswahl"});
    ListePruefen(SonstDatei(), {3, 7}, t);
    // Without the other player the status values are left out.
    const std::vector<std::uint8_t> satz = Muster(788);
    // 788 bytes reach the last field, Credits (Sonderkonto) at 784. A second key of 0 drops the
    // three status fields.
    EXPECT_EQ(FelderDesSatzes(SonstDatei(), 0, {3, 0}, satz.data()).size(), t.size() - 3);
}

TEST(Beschreibungen, EveryFieldOfAConstructionRecord) {
    // Three Bit fields share byte 174; eight more each share bytes 172 and 173.
    std::vector<Erwartet> t = {
        {"Name", 0, 6, "Text"},
        {"Kampfwert", 8, 4, "Ganzzahl", true},
        {"Ortungsreichweite", 12, 1, "Ganzzahl"},
        {"Ortungssystem", 13, 1, "Ganzzahl"},
        {"Tarnsystem", 14, 1, "Ganzzahl"},
        {"Minenräumsystem", 15, 1, "Ganzzahl"},
        {"Konstruktionsart", 40, 1, "Auswahl"},
        {"Soldatenmax.", 24, 4, "Ganzzahl", true},
        {"Kampfmechmax.", 28, 4, "Ganzzahl", true},
        {"Volksmax.", 32, 4, "Ganzzahl", true},
        {"Werftmax.", 36, 4, "Ganzzahl", true},
        {"HYS", 16, 2, "Ganzzahl"},
        {"HYF", 18, 2, "Ganzzahl"},
        {"LFG", 20, 1, "Ganzzahl"},
        {"Besatzung", 164, 4, "Ganzzahl", true},
        {"Ist diese Konstruktion gekapert?", 174, 1, "Bit"},
        {"Ist der KUP-Befehl möglich?", 174, 1, "Bit"},
        {"Ist die Übergabe verboten?", 174, 1, "Bit"},
        {"KUP-Volkswert", 176, 1, "Ganzzahl"},
        {"KUP-Armeewert", 177, 1, "Ganzzahl"},
        {"%-Erhöhung bei FL-Kampf", 178, 1, "Ganzzahl"},
        {"Extraschaden bei FL-Kampf", 179, 1, "Ganzzahl"},
    };
    for (const char* b : {"Kompensator", "Wartung", "Sonnenrückwandler", "KW-KA", "ZGZ", "TSG", "D-GEN",
                          "Tarncodesender"})
        t.push_back({b, 172, 1, "Bit"});
    for (const char* b : {"Virtuellbildner", "PTG", "FKS", "DTT", "KVR", "SZA", "TSE", "POX"})
        t.push_back({b, 173, 1, "Bit"});
    const char* rohstoffe[] = {"Eisenerz", "Celestierz", "Tronerz", "Yrkonerz", "Atmosphäre", "Mineralien",
                               "Kupfer", "Wasser", "Spice", "Melange", "Silber", "Gold", "Silicium", "Platin",
                               "Uran", "Baustoffe", "Chemikalien", "Computer", "Waffen", "Rauschmittel",
                               "Oxytkristalle", "Kampfmechs", "Diamanten", "Rhodium", "Plutonium"};
    // The 25 resources take 4 bytes each, at offsets 44 to 140.
    for (std::size_t m = 1; m <= 25; ++m) t.push_back({rohstoffe[m - 1], 44 + 4 * (m - 1), 4, "Ganzzahl", true});
    ListePruefen(KonstDatei(), {2, 5}, t);
}

// Every description: field names unique in their file, every field inside its record,
// the record size of the file table.
TEST(Beschreibungen, EveryFileIsDescribedConsistently) {
    std::set<std::string> dateien;
    for (const Dateibeschreibung* d : AlleBeschreibungen()) {
        EXPECT_TRUE(dateien.insert(d->name()).second) << d->name();
        EXPECT_FALSE(d->felder().empty()) << d->name();
        EXPECT_FALSE(d->saetze().empty()) << d->name();
        // Only descriptions with Zugang::Schicht are checked against the size in the file table.
        if (d->zugang() == Zugang::Schicht) {
            EXPECT_EQ(static_cast<std::int32_t>(d->satzgroesse()), DateiInfoVon(d->datei()).satzgroesse) << d->name();
        }
        std::set<std::string> namen;
        for (const Feldbeschreibung& f : d->felder()) {
            EXPECT_TRUE(namen.insert(f.name).second) << d->name() << ": " << f.name;
            EXPECT_EQ(f.datei, d);
            EXPECT_LE(f.offset + f.bytes(), d->satzgroesse()) << f.name;
            // A field that repeats per key must have a valid key index, and its last element,
            // offset + (anzahl - 1) * schritt, must also fit in the record.
            if (f.jeSchluessel >= 0) {
                EXPECT_LT(static_cast<std::size_t>(f.jeSchluessel), d->schluessel().size()) << f.name;
                EXPECT_LE(f.offset + static_cast<std::size_t>(f.anzahl - 1) * f.schritt + f.bytes(), d->satzgroesse())
                    << f.name;
            }
        }
    }
    // Fleets and satellites have no editor and no description.
    for (const char* ohne : {"RAUMER.REC", "RAUMER4.REC", "SATELLIT.REC"}) EXPECT_FALSE(BeschreibungFuer(ohne)) << ohne;
    // With the three unedited files above excluded, 37 distinct descriptions exist.
    EXPECT_EQ(dateien.size(), 37u);
}

TEST(Beschreibungen, FileNamesFindTheirDescription) {
    struct Fall {
        const char* name;
        const char* beschreibung; // nullptr: none
        std::int32_t galaxie;
    };
    // Names match regardless of case. A <g> pattern takes the galaxy number: MUELL12.REC gives 12.
    // A galaxy of 0, a leading zero, a missing number, a longer extension, an overlong number,
    // TRUPTYP6 and a name without an extension all find no description.
    const Fall faelle[] = {
        {"PLANET1.REC", "PLANET1.REC", 0}, {"planet1.rec", "PLANET1.REC", 0},  {"Sonst.Rec", "SONST.REC", 0},
        {"MUELL12.REC", "MUELL<g>.REC", 12}, {"wr_mine3.rec", "WR_MINE<g>.REC", 3}, {"TRUPTYP5.REC", "TRUPTYP5.REC", 0},
        {"MUELL0.REC", nullptr, 0},          {"MUELL01.REC", nullptr, 0},           {"MUELL.REC", nullptr, 0},
        {"MUELL1.RECX", nullptr, 0},         {"MUELL99999999999.REC", nullptr, 0},  {"TRUPTYP6.REC", nullptr, 0},
        {"PLANET1", nullptr, 0},
    };
    for (const Fall& f : faelle) {
        const auto b = BeschreibungFuer(f.name);
        if (!f.beschreibung) {
            EXPECT_FALSE(b) << f.name;
            continue;
        }
        ASSERT_TRUE(b) << f.name;
        EXPECT_EQ(b->beschreibung->name(), f.beschreibung);
        EXPECT_EQ(b->galaxie, f.galaxie) << f.name;
    }
    // dateiname puts the galaxy number in place of <g>.
    EXPECT_EQ(MuellDatei().dateiname(7), "MUELL7.REC");
}

// Keys range over the counts and, where fields repeat, over their slots.
TEST(Beschreibungen, KeyRangesFollowCountsAndSlots) {
    // Zeroed, so only the two counts set below affect the ranges.
    TSpieldaten z{};
    z.Spieleranzahl = 250;
    z.Galaxieanzahl = 3;
    // The points file ranges over 100 keys with 250 players and over 8 keys with 8 players.
    EXPECT_EQ(PunkteDatei().schluesselHoechstwert(0, z), 100);
    EXPECT_EQ(SonstDatei().schluesselHoechstwert(0, z), 250);
    EXPECT_EQ(SonstDatei().schluesselHoechstwert(1, z), 200);
    EXPECT_EQ(HSTDatei().schluesselHoechstwert(1, z), 100);
    EXPECT_EQ(ArtefaktDatei().schluesselHoechstwert(1, z), 200);
    EXPECT_EQ(KometDatei().schluesselHoechstwert(0, z), 1000);
    // The first key of GSCHIRM.REC ranges over the galaxy count.
    EXPECT_EQ(GSchirmDatei().schluesselHoechstwert(0, z), 3);
    z.Spieleranzahl = 8;
    EXPECT_EQ(PunkteDatei().schluesselHoechstwert(0, z), 8);
    // GSCHIRM.REC: galaxy 3, player 2 of 8 is record 8 * 2 + 1.
    EXPECT_EQ(GSchirmDatei().satznummer(0, {3, 2}, z), 17);
    // For TRUPTYP2.REC, key 4 gives record 3.
    EXPECT_EQ(TruppentypDatei(2).satznummer(0, {4}, z), 3);
    // HST.REC: the permission always in record 0, the stations in record p - 1.
    EXPECT_EQ(HSTDatei().satznummer(HSTBeschreibung::kErlaubnisSatz, {5, 2}, z), 0);
    // Player 5 gives record 4; the second key does not change it.
    EXPECT_EQ(HSTDatei().satznummer(HSTBeschreibung::kStationSatz, {5, 2}, z), 4);
}

} // namespace
} // namespace quasaron
