// A record editor's core with a binding table of real record members: the load of
// random records through their sources, the save of what was loaded, and the save of
// text, ticks and items from the input. A save changes only the bytes of the rows in
// range; saving what was loaded leaves integers, bits and items as they were; a second
// load and save of what the first gave changes nothing more.
//
// Input: the player key (byte 0), the galaxy key (byte 1), switches (byte 2: number of
// players and galaxies, failing sources), the length of the text part (byte 3), the texts
// for the rows in order separated by '\n', then bytes the records are filled from in turn.

#include "editors/Satzplan.h"
#include "store/TGalaxySatz.h"
#include "store/TPunkteSatz.h"
#include "store/TSonstSatz.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace quasaron;

namespace {

constexpr const char* kBeziehungen[] = {"neutral", "Freund", "Feind", "Bündnis"};
constexpr const char* kOrtung[] = {"keine", "Kurz", "Lang", "beide"};
constexpr std::int32_t kOrtungsbits[] = {0, 2, 4, 6};

// One record in memory; reads and writes may be told to fail.
class Speicherquelle final : public Satzquelle {
public:
    explicit Speicherquelle(std::size_t groesse) : bytes(groesse) {}
    Lesen lesen(const Schluesselwerte&, std::uint8_t* puffer, std::size_t n) override {
        if (n != bytes.size()) __builtin_trap();
        if (lesenScheitert) return Lesen::Fehler;
        std::copy(bytes.begin(), bytes.end(), puffer);
        return Lesen::Ok;
    }
    bool schreiben(const Schluesselwerte&, const std::uint8_t* puffer, std::size_t n) override {
        if (n != bytes.size()) __builtin_trap();
        if (schreibenScheitert) return false;
        bytes.assign(puffer, puffer + n);
        ++geschrieben;
        return true;
    }
    EaFehler fehler() const override { return EaFehler{"SPEICHER", "Fehler"}; }
    bool ladefehlerMelden() const override { return melden; }

    std::vector<std::uint8_t> bytes;
    bool lesenScheitert = false;
    bool schreibenScheitert = false;
    bool melden = false;
    int geschrieben = 0;
};

enum Schluessel { kSpieler, kGalaxie };

std::vector<Feldbindung> Tabelle() {
    using S = TSonstSatz;
    using G = TGalaxySatz;
    using P = TPunkteSatz;
    return {
        Feld("Volksname", 0, QUASARON_FELD(S, Volksname)).maximal(20),
        Feld("Credits", 0, QUASARON_FELD(S, Credits)),
        Feld("Volkswert", 0, QUASARON_FELD(S, Volkswert)),
        Feld("Rohstoff 3", 0, QUASARON_ELEMENT(S, Rohstofflager, 2)),
        Kasten("EVA", 0, QUASARON_FELD(S, EVAZaehler)),
        Gegenkasten("keine EVA", 4),
        Kasten("Geortet", 0, QUASARON_FELD(S, Geortet)).je(kSpieler, 1, 200),
        Liste("Beziehung", 0, QUASARON_FELD(S, Beziehung), kBeziehungen).je(kSpieler, 1, 200),
        Liste("Forschung", 0, QUASARON_FELD(S, ForschungVolkswert), kBeziehungen).ab(1).leer(0),
        Bitkasten("Ortbar", 1, QUASARON_FELD(G, Flags), kGalaxieOrtbarBit).braucht(kGalaxie),
        Bitliste("Ortung", 1, QUASARON_FELD(G, Flags), 6, kOrtungsbits, kOrtung).braucht(kGalaxie),
        Feld("Handel", 2, QUASARON_FELD(P, Handel)).je(kSpieler, sizeof(Float64LE), kPunkteSpieler),
        Textliste("Volk", 3, QUASARON_FELD(S, Volksname)),
        Anzeigefeld("Anzeige"),
    };
}

struct Editor {
    Satzplan plan;
    std::vector<std::shared_ptr<Speicherquelle>> quellen;
};

void Einrichten(Editor& e) {
    e.plan.schluesselHinzufuegen({[](const TSpieldaten& z) { return z.Spieleranzahl; }, true});
    e.plan.schluesselHinzufuegen({[](const TSpieldaten& z) { return z.Galaxieanzahl; }, false});
    const auto neu = [&](std::size_t groesse, Vorlesen v, std::uint32_t maske) {
        auto q = std::make_shared<Speicherquelle>(groesse);
        e.quellen.push_back(q);
        e.plan.satzHinzufuegen({q, groesse, v, maske});
    };
    neu(sizeof(TSonstSatz), Vorlesen::Datei, 0);
    neu(sizeof(TGalaxySatz), Vorlesen::Geladen, 1u << kGalaxie);
    neu(sizeof(TPunkteSatz), Vorlesen::Datei, 0);
    neu(sizeof(TSonstSatz), Vorlesen::Nichts, 0);
    e.plan.tabelleSetzen(Tabelle());
}

// The rows in range of record satz with their place for these keys.
std::vector<Feldbindung> AktiveZeilen(const Satzplan& p, const Schluesselstand& s, int satz) {
    std::vector<Feldbindung> z;
    for (int i = 0; i < static_cast<int>(p.tabelle().size()); ++i)
        if (p.tabelle()[static_cast<std::size_t>(i)].satz == satz && p.zeileAktiv(i, s))
            z.push_back(p.wirksam(i, s));
    return z;
}

// Bytes outside the rows in range are as before; so are those of integer and bit rows
// when what was loaded was saved.
void Vergleichen(const std::vector<std::uint8_t>& vorher, const std::vector<std::uint8_t>& nachher,
                 const std::vector<Feldbindung>& zeilen, bool geladenGespeichert) {
    if (vorher.size() != nachher.size()) __builtin_trap();
    std::vector<const Feldbindung*> zeile(vorher.size(), nullptr);
    for (const Feldbindung& b : zeilen)
        for (std::size_t i = b.offset; i < b.offset + b.bytes(); ++i)
            zeile.at(i) = &b;
    for (std::size_t i = 0; i < vorher.size(); ++i) {
        if (vorher[i] == nachher[i]) continue;
        if (!zeile[i]) __builtin_trap();
        if (geladenGespeichert && (zeile[i]->art == Feldart::Ganzzahl || zeile[i]->art == Feldart::Bit))
            __builtin_trap();
    }
    for (const Feldbindung& b : zeilen)
        if ((b.art == Feldart::Text || b.art == Feldart::Listentext) && nachher[b.offset] > b.breite)
            __builtin_trap();
}

std::vector<Zeilenwert> Alswerte(const std::vector<std::optional<Zeilenwert>>& w) {
    std::vector<Zeilenwert> v;
    for (const auto& x : w)
        v.push_back(x.value_or(Zeilenwert{}));
    return v;
}

bool Gleich(const std::vector<std::optional<Zeilenwert>>& a,
            const std::vector<std::optional<Zeilenwert>>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].has_value() != b[i].has_value()) return false;
        if (a[i] &&
            (a[i]->text != b[i]->text || a[i]->gesetzt != b[i]->gesetzt || a[i]->position != b[i]->position))
            return false;
    }
    return true;
}

// Saves werte and checks every record that was written.
Planergebnis Speichern(Editor& e, const Schluesselstand& s, const std::vector<Zeilenwert>& werte,
                       bool geladenGespeichert) {
    std::vector<std::vector<std::uint8_t>> vorher;
    std::vector<int> geschrieben;
    for (const auto& q : e.quellen) {
        vorher.push_back(q->bytes);
        geschrieben.push_back(q->geschrieben);
    }
    const Planergebnis r = e.plan.speichern(s, werte);
    if (r.ok == r.fehler.has_value() && s.pflichtImBereich) __builtin_trap();
    for (std::size_t i = 0; i < e.quellen.size(); ++i) {
        const Speicherquelle& q = *e.quellen[i];
        if (q.geschrieben == geschrieben[i]) {
            if (q.bytes != vorher[i]) __builtin_trap();
            continue;
        }
        if (!e.plan.satzAktiv(static_cast<int>(i), s)) __builtin_trap();
        // A record starting from zeros is compared with zeros.
        const std::vector<std::uint8_t> basis = e.plan.satz(static_cast<int>(i)).vorlesen == Vorlesen::Nichts
                                                    ? std::vector<std::uint8_t>(q.bytes.size())
                                                    : vorher[i];
        const bool geladen =
            geladenGespeichert && e.plan.satz(static_cast<int>(i)).vorlesen != Vorlesen::Nichts;
        Vergleichen(basis, q.bytes, AktiveZeilen(e.plan, s, static_cast<int>(i)), geladen);
    }
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 4 || groesse > 4096) return 0;
    const int spieler = daten[0] % 24 - 1;
    const int galaxie = daten[1] % 8 - 1;
    const std::uint8_t schalter = daten[2];
    const std::size_t textLaenge = std::min<std::size_t>(daten[3], groesse - 4);
    std::string_view texte(reinterpret_cast<const char*>(daten + 4), textLaenge);
    const std::uint8_t* fuellung = daten + 4 + textLaenge;
    const std::size_t fuellLaenge = groesse - 4 - textLaenge;

    Editor e;
    Einrichten(e);
    std::size_t stelle = 0;
    for (const auto& q : e.quellen)
        for (std::uint8_t& b : q->bytes)
            b = fuellLaenge == 0 ? 0 : fuellung[stelle++ % fuellLaenge];

    TSpieldaten zaehler;
    zaehler.Spieleranzahl = (schalter & 3) == 0 ? 0 : 20;
    zaehler.Galaxieanzahl = (schalter & 4) ? 5 : 0;
    const Schluesselstand s = e.plan.bewerten({spieler, galaxie}, zaehler);
    e.quellen[2]->melden = (schalter & 8) != 0;
    e.quellen[2]->lesenScheitert = (schalter & 0x10) != 0;

    // Load, then save what was loaded.
    const Planergebnis geladen = e.plan.laden(s);
    if (!geladen.ok && !geladen.fehler) __builtin_trap();
    const auto werte = e.plan.werte(s);
    for (int z = 0; z < static_cast<int>(werte.size()); ++z) {
        const bool aktiv =
            e.plan.zeileAktiv(z, s) && e.plan.geladen(e.plan.tabelle()[static_cast<std::size_t>(z)].satz);
        if (werte[static_cast<std::size_t>(z)].has_value() != aktiv) __builtin_trap();
    }
    if (!geladen.ok) return 0;
    if (!Speichern(e, s, Alswerte(werte), true).ok) return 0;

    // Once saved, a load and a save of what it gives are stable.
    if (!e.plan.laden(s).ok) __builtin_trap();
    const auto zweite = e.plan.werte(s);
    Speichern(e, s, Alswerte(zweite), false);
    if (!e.plan.laden(s).ok) __builtin_trap();
    if (!Gleich(zweite, e.plan.werte(s))) __builtin_trap();

    // Save what the user typed, ticked and chose; a source may fail to write.
    std::vector<Zeilenwert> eingaben(e.plan.tabelle().size());
    for (Zeilenwert& w : eingaben) {
        const std::size_t ende = texte.find('\n');
        w.text = std::string(texte.substr(0, ende));
        w.gesetzt = !w.text.empty() && (static_cast<unsigned char>(w.text[0]) & 1);
        w.position = w.text.empty() ? -1 : static_cast<unsigned char>(w.text[0]) % 6 - 1;
        texte = ende == std::string_view::npos ? std::string_view() : texte.substr(ende + 1);
    }
    e.quellen[(schalter >> 5) & 3]->schreibenScheitert = (schalter & 0x80) != 0;
    Speichern(e, s, eingaben, false);
    return 0;
}
