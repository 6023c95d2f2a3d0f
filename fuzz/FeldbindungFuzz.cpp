// A record editor's core with fields of the real descriptions, one of every kind: the
// load of random records through their sources, the save of what was loaded, and the
// save of text, ticks and items from the input. A save changes only the bytes of the
// fields in range, and a failure before the last write leaves every record as it was
// up to it; saving what was loaded leaves integers and bits as they were; a second load
// and save of what the first gave changes nothing more.
//
// Input: the player key (byte 0), the other player key (byte 1), switches (byte 2:
// number of players, a record cut by the end, failing sources), the length of the text
// part (byte 3), the texts for the fields in order separated by '\n', then bytes the
// records are filled from in turn.

#include "editors/Satzplan.h"
#include "records/Beschreibungen.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace quasaron;

namespace {

// One record in memory; reads, the opening for writing and writes may be told to fail,
// and the record may be cut by the end of its file.
class Speicherquelle final : public Satzquelle {
public:
    Speicherquelle(std::size_t groesse, int nummer) : bytes(groesse), m_nummer(nummer) {}
    Ergebnis<Satzlesung> lesen(const Schluesselwerte&, std::span<std::uint8_t> puffer) override {
        if (puffer.size() != bytes.size()) __builtin_trap();
        if (lesenScheitert) return EaFehler{"SPEICHER", "Fehler"};
        const std::size_t n = std::min(vorhanden, bytes.size());
        std::copy(bytes.begin(), bytes.begin() + static_cast<long>(n), puffer.begin());
        return Satzlesung{n < bytes.size(), n};
    }
    Ergebnis<void> schreiben(const Schluesselwerte&, std::span<const std::uint8_t> puffer) override {
        if (puffer.size() != bytes.size()) __builtin_trap();
        if (schreibenScheitert) return EaFehler{"SPEICHER", "Fehler"};
        bytes.assign(puffer.begin(), puffer.end());
        vorhanden = bytes.size();
        ++geschrieben;
        return {};
    }
    Ergebnis<void> schreibbar(const Schluesselwerte&) override {
        if (gesperrt) return EaFehler{"SPEICHER", "Gesperrt"};
        return {};
    }
    std::string adresse(const Schluesselwerte&) const override { return std::to_string(m_nummer); }

    std::vector<std::uint8_t> bytes;
    std::size_t vorhanden = ~std::size_t{0};
    bool lesenScheitert = false;
    bool schreibenScheitert = false;
    bool gesperrt = false;
    int geschrieben = 0;

private:
    int m_nummer;
};

struct Editor {
    TVersionSatz version{};
    TSpieldaten zaehler{};
    Zugriffsschicht daten{version, zaehler};
    Satzplan plan{daten};
    std::vector<std::shared_ptr<Speicherquelle>> quellen;
};

// Keys: player (required) and other player (optional), as in SONST.REC.
void Einrichten(Editor& e) {
    const SonstBeschreibung& sonst = SonstDatei();
    e.plan.schluesselHinzufuegen(sonst.schluessel()[0]);
    e.plan.schluesselHinzufuegen(sonst.schluessel()[1], false);
    const auto neu = [&](const Dateibeschreibung& d, Vorlesen v) {
        auto q = std::make_shared<Speicherquelle>(d.satzgroesse(), static_cast<int>(e.quellen.size()));
        e.quellen.push_back(q);
        e.plan.pufferHinzufuegen(d, 0, v, q);
    };
    neu(sonst, Vorlesen::Datei);
    neu(PunkteDatei(), Vorlesen::Datei);
    neu(KonstDatei(), Vorlesen::Geladen);
    neu(Konst2Datei(), Vorlesen::Datei);
    neu(Planet2Datei(), Vorlesen::Datei);
    neu(HeimatDatei(0), Vorlesen::Nichts);
    for (const Feldbeschreibung* f :
         {&sonst.volksname.beschreibung(), &sonst.credits.beschreibung(), &sonst.volkswert.beschreibung(),
          &sonst.rohstofflager[2].beschreibung(), &sonst.geortet.beschreibung(), &sonst.beziehung.beschreibung(),
          &PunkteDatei().handel.beschreibung(), &KonstDatei().status[1].beschreibung(),
          &KonstDatei().konstruktionsart.beschreibung(), &Konst2Datei().volksbezeichnung.beschreibung(),
          &Planet2Datei().paStatus.beschreibung(), &Planet2Datei().truppenart2.beschreibung(),
          &HeimatDatei(0).wert.beschreibung()})
        e.plan.zeileHinzufuegen(*f);
}

// Bytes outside the fields in range of buffer p are as before; so are those of integer
// and bit fields when what was loaded was saved.
void Vergleichen(const Satzplan& plan, const Schluesselstand& s, int p, const std::vector<std::uint8_t>& vorher,
                 const std::vector<std::uint8_t>& nachher, bool geladenGespeichert) {
    if (vorher.size() != nachher.size()) __builtin_trap();
    std::vector<const Feldbeschreibung*> feld(vorher.size(), nullptr);
    for (int z = 0; z < plan.zeilenAnzahl(); ++z) {
        if (plan.pufferDerZeile(z) != p || !plan.zeileAktiv(z, s)) continue;
        const Feldbeschreibung& f = plan.feld(z);
        const std::size_t o = f.offsetFuer(s.werte);
        for (std::size_t i = o; i < o + f.bytes(); ++i)
            feld.at(i) = &f;
        if (const Text* t = std::get_if<Text>(&f.art); t && nachher[o] > t->n) __builtin_trap();
    }
    for (std::size_t i = 0; i < vorher.size(); ++i) {
        if (vorher[i] == nachher[i]) continue;
        if (!feld[i]) __builtin_trap();
        if (geladenGespeichert && (std::holds_alternative<Ganzzahl>(feld[i]->art) ||
                                   std::holds_alternative<Bit>(feld[i]->art)))
            __builtin_trap();
    }
}

std::vector<Steuerwert> AlsWerte(const std::vector<std::optional<Steuerwert>>& w) {
    std::vector<Steuerwert> v;
    for (const auto& x : w)
        v.push_back(x.value_or(Steuerwert{}));
    return v;
}

bool Gleich(const std::vector<std::optional<Steuerwert>>& a, const std::vector<std::optional<Steuerwert>>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].has_value() != b[i].has_value()) return false;
        if (a[i] && (a[i]->text != b[i]->text || a[i]->gesetzt != b[i]->gesetzt || a[i]->position != b[i]->position))
            return false;
    }
    return true;
}

// Saves werte and checks every record: written ones against what they held before the
// save (zeros for buffers built from the fields alone), the others unchanged; after a
// failure nothing behind the failing buffer is written.
bool Speichern(Editor& e, const Schluesselstand& s, const std::vector<Steuerwert>& werte, bool geladenGespeichert) {
    std::vector<std::vector<std::uint8_t>> vorher;
    std::vector<int> geschrieben;
    for (const auto& q : e.quellen) {
        // What the file holds: behind its end the record reads as zeros.
        std::vector<std::uint8_t> b = q->bytes;
        if (q->vorhanden < b.size()) std::fill(b.begin() + static_cast<long>(q->vorhanden), b.end(), 0);
        vorher.push_back(b);
        geschrieben.push_back(q->geschrieben);
    }
    const Ergebnis<void> r = e.plan.speichern(s, werte);
    bool einerSchrieb = false;
    for (std::size_t i = 0; i < e.quellen.size(); ++i) {
        const Speicherquelle& q = *e.quellen[i];
        if (q.geschrieben == geschrieben[i]) {
            if (q.bytes != vorher[i] && q.vorhanden >= q.bytes.size()) __builtin_trap();
            continue;
        }
        einerSchrieb = true;
        const int p = static_cast<int>(i);
        if (!e.plan.pufferAktiv(p, s)) __builtin_trap();
        const std::vector<std::uint8_t> basis = e.plan.puffer(p).vorlesen == Vorlesen::Nichts
                                                    ? std::vector<std::uint8_t>(q.bytes.size())
                                                    : vorher[i];
        const bool geladen = geladenGespeichert && e.plan.puffer(p).vorlesen != Vorlesen::Nichts;
        Vergleichen(e.plan, s, p, basis, q.bytes, geladen);
    }
    // A read or an opening that fails comes before the first write.
    if (!r) {
        bool frueh = false;
        for (const auto& q : e.quellen)
            frueh = frueh || q->gesperrt || q->lesenScheitert;
        if (frueh && einerSchrieb) __builtin_trap();
    }
    return r.ok();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 4 || groesse > 8192) return 0;
    const int spieler = daten[0] % 24 - 1;
    const int anderer = daten[1] % 24 - 1;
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
    // The first record may be cut by the end of its file.
    if (schalter & 0x40) e.quellen[0]->vorhanden = fuellLaenge % e.quellen[0]->bytes.size();

    e.zaehler.Spieleranzahl = (schalter & 3) == 0 ? 0 : 20;
    const Schluesselstand s = e.plan.bewerten({spieler, anderer}, e.zaehler);
    e.quellen[1]->lesenScheitert = (schalter & 0x10) != 0;

    // Load, then save what was loaded.
    const Ladeergebnis geladen = e.plan.laden(s);
    const auto werte = e.plan.werte(s);
    for (int z = 0; z < static_cast<int>(werte.size()); ++z) {
        const bool aktiv = e.plan.zeileAktiv(z, s) && e.plan.puffer(e.plan.pufferDerZeile(z)).geladen;
        if (werte[static_cast<std::size_t>(z)].has_value() != aktiv) __builtin_trap();
    }
    for (int p : geladen.abgeschnitten)
        if (!e.plan.puffer(p).abgeschnitten) __builtin_trap();
    if (geladen.fehler) return 0;
    if (!Speichern(e, s, AlsWerte(werte), true)) return 0;

    // Once saved, a load and a save of what it gives are stable.
    if (e.plan.laden(s).fehler) __builtin_trap();
    const auto zweite = e.plan.werte(s);
    Speichern(e, s, AlsWerte(zweite), false);
    if (e.plan.laden(s).fehler) __builtin_trap();
    if (!Gleich(zweite, e.plan.werte(s))) __builtin_trap();

    // Save what the user typed, ticked and chose; a source may refuse to open or to write.
    std::vector<Steuerwert> eingaben(static_cast<std::size_t>(e.plan.zeilenAnzahl()));
    for (Steuerwert& w : eingaben) {
        const std::size_t ende = texte.find('\n');
        w.text = std::string(texte.substr(0, ende));
        w.gesetzt = !w.text.empty() && (static_cast<unsigned char>(w.text[0]) & 1);
        w.position = w.text.empty() ? -1 : static_cast<unsigned char>(w.text[0]) % 6 - 1;
        texte = ende == std::string_view::npos ? std::string_view() : texte.substr(ende + 1);
    }
    Speicherquelle& gestoert = *e.quellen[static_cast<std::size_t>((schalter >> 5) & 3)];
    if (schalter & 0x80) {
        if (schalter & 0x04)
            gestoert.gesperrt = true;
        else
            gestoert.schreibenScheitert = true;
    }
    Speichern(e, s, eingaben, false);
    return 0;
}
