/*
 * Runs the logical check of a turn file. Each line whose code has a table row is checked field by
 * field against the row's columns, then against its field-count rule and special rules, and faulty
 * lines are reported. Zeilenfelder keeps two splits of the line; the second has ",#" appended, so
 * a field that reads "#" marks the end of the parameters. Zeilenpruefer gathers the result of all
 * these steps in one flag. LogischePruefung then runs the repetition, count-limit, RFW, UCS and
 * TRS checks in a fixed order, with AltesBuendnis findings between them, and ends with the number
 * of command lines. Without a file, only those AltesBuendnis findings, an empty line and a count
 * of zero are written.
 */
#include "checker/Logikpruefung.h"

#include "checker/Befehlstabelle.h"
#include "checker/Befehlszeile.h"
#include "checker/Wiederholungspruefungen.h"

#include <cstdint>

namespace quasaron {

namespace {

// The fields of one line, as they stand and followed by ",#" (the end mark).
struct Zeilenfelder {
    std::string_view zeile;
    Parameterfelder felder;
    Parameterfelder mitEnde;
    explicit Zeilenfelder(std::string_view z)
        : zeile(z), felder(std::string(z)), mitEnde(std::string(z) + ",#") {}
    std::string_view feld(int k) const { return felder.feld(k); }
    // With "ABC 1,2", mitEnde is "ABC 1,2,#", so field 3 reads "#": endeBei(3) holds and the line
    // has exactly two fields.
    bool endeBei(int k) const { return mitEnde.feld(k) == "#"; }
};

class Zeilenpruefer {
public:
    Zeilenpruefer(const Zeilenfelder& f, const Pruefkontext& k) : m_f(f), m_kontext(k) {}

    // Checks field k against the kind; a fault makes the line faulty. Returns the value.
    int art(int k, Parameterart a) {
        int wert = 0;
        if (FeldFehlerhaft(m_f.feld(k), a, m_kontext, wert)) fehler = true;
        return wert;
    }
    // Works like art but applies the column's extra rule: NichtGeprueft returns 0 without looking,
    // and OderA, OderMAX and NullErlaubt can only clear a fault the kind check found; for example
    // "A" fails a Menge check and then counts as valid.
    int spalte(int k, const Spalte& s) {
        const std::string_view feld = m_f.feld(k);
        int wert = 0;
        if (s.zusatz == Zusatz::NichtGeprueft) return wert;
        bool falsch = FeldFehlerhaft(feld, s.art, m_kontext, wert);
        if (falsch && s.zusatz == Zusatz::OderA) falsch = !(feld == "A" || feld == "a");
        if (falsch && s.zusatz == Zusatz::OderMAX) falsch = !(feld == "MAX" || feld == "max");
        // NullErlaubt accepts only a field that reads as a valid number and for which
        // FeldFehlerhaft left the value 0.
        if (falsch && s.zusatz == Zusatz::NullErlaubt) falsch = !(NumerischerWert(feld).gueltig && wert == 0);
        if (falsch) fehler = true;
        return wert;
    }
    void verlange(bool bedingung) {
        if (!bedingung) fehler = true;
    }

    // Set by any failed step and never cleared, so a later step cannot undo an earlier fault.
    bool fehler = false;

private:
    const Zeilenfelder& m_f;
    const Pruefkontext& m_kontext;
};

// In effect, any field whose first character is S, s, K or k counts as a mode flag.
bool IstModusflag(std::string_view feld) {
    return feld.starts_with("SK") || feld.starts_with("sk") ||
           (!feld.empty() && (feld[0] == 'S' || feld[0] == 's' || feld[0] == 'K' || feld[0] == 'k'));
}

// The match is case-sensitive: "n" fails, "KX" and "SOL3" pass.
bool IstBewegung(std::string_view feld) {
    return feld == "N" || feld == "O" || feld == "S" || feld == "W" || feld == "H" || feld == "ML" ||
           feld.starts_with("K") || feld.starts_with("SOL") || feld.starts_with("SK");
}

// F: an optional mode flag and one to three coordinate pairs.
void Hyperflug(const Zeilenfelder& f, Zeilenpruefer& p) {
    // A mode flag in field 2 moves every coordinate one field on: in "HYF 7,S,10,20" the first
    // pair is fields 3 and 4.
    const int d = IstModusflag(f.feld(2)) ? 1 : 0;
    p.art(2 + d, Parameterart::XYmax);
    p.art(3 + d, Parameterart::XYmax);
    // The first pair is required; the second and third pairs are checked only if the line has not
    // ended before them.
    if (f.endeBei(4 + d)) return;
    p.art(4 + d, Parameterart::XYmax);
    p.art(5 + d, Parameterart::XYmax);
    if (f.endeBei(6 + d)) return;
    p.art(6 + d, Parameterart::XYmax);
    p.art(7 + d, Parameterart::XYmax);
}

// S: after the target position either the end, a mode flag, or a sector and perhaps a mode flag.
void Hypersprung(const Zeilenfelder& f, Zeilenpruefer& p) {
    // Fields 1 to 4 are checked as columns; if nothing follows them, or a mode flag stands in
    // field 5, nothing more is examined.
    if (f.endeBei(5) || IstModusflag(f.mitEnde.feld(5))) return;
    p.art(5, Parameterart::GXYmax);
    p.art(6, Parameterart::GXYmax);
    // After the sector pair, only a mode flag may follow, and anything after it is not examined.
    if (!f.endeBei(7)) p.verlange(IstModusflag(f.mitEnde.feld(7)));
}

// L: up to 14 movement steps.
void Bewegung(const Zeilenfelder& f, Zeilenpruefer& p) {
    // Fields 2 to 15 give 14 steps; a sixteenth step is not examined.
    for (int k = 2; k <= 15; ++k) {
        if (f.endeBei(k)) break;
        p.verlange(IstBewegung(f.mitEnde.feld(k)));
    }
}

// K: up to 20 construction names; RFK and RFW end with a comma and an order letter.
void Konstruktionsliste(const Zeilenfelder& f, Zeilenpruefer& p) {
    const std::string_view z = f.zeile;
    const std::string_view code = Befehlscode(z);
    // RFK has four fields (fleet and planet) before the names; RFW and SFA have two fleets.
    const int b = code == "RFK" ? 4 : 2;
    // The last two characters are cut before ",#" is appended, so the comma and the order letter
    // are not read as a name: "RFW 1,2,X,Y,A" becomes "RFW 1,2,X,Y,#", which gives the names X and
    // Y, with field 5 as the end mark.
    const Parameterfelder gekuerzt(std::string(z.substr(0, z.size() >= 2 ? z.size() - 2 : 0)) + ",#");
    for (int j = 1; j <= 20; ++j) {
        if (gekuerzt.feld(b + j) == "#") break;
        p.art(b + j, Parameterart::Konstruktion);
    }
    if (code == "SFA") return;
    const std::string_view buchstaben = code == "RFK" ? "AEFKVZBTPC" : "AEFKVZBTP";
    // The line must end in a comma and one letter from the list; only RFK also allows C.
    p.verlange(z.size() >= 2 && z[z.size() - 2] == ',' &&
               buchstaben.find(z.back()) != std::string_view::npos);
}

bool IstSpionageziel(std::string_view feld) {
    static constexpr std::string_view kZiele[] = {
        "ABW", "KWV", "STZ", "TAB", "GT",  "IT", "SK",  "FK",  "RH",  "OS",  "MB",  "RB",  "W",  "\x9AP",
        "CL",  "APZ", "RL",  "ACF", "AWF", "WS", "WFZ", "POS", "GEN", "ODP", "MCA", "ARP", "RPZ"};
    for (std::string_view z : kZiele)
        if (feld == z) return true;
    return false;
}

// E: origin fleet or planet, target planet, then the details of SP1 or SP2.
void Spionage(const Zeilenfelder& f, Zeilenpruefer& p) {
    int b = 3;
    // When the VonWo field is 1, one fleet field follows; otherwise a planet takes three fields,
    // and the target planet moves from field 3 to field 5.
    if (p.art(1, Parameterart::VonWo) == 1) {
        p.art(2, Parameterart::Raumer);
    } else {
        p.art(2, Parameterart::Galaxie);
        p.art(3, Parameterart::Sonne);
        p.art(4, Parameterart::Planet);
        b = 5;
    }
    p.art(b, Parameterart::Galaxie);
    p.art(b + 1, Parameterart::Sonne);
    p.art(b + 2, Parameterart::Planet);
    if (Befehlscode(f.zeile) == "SP1") {
        const int abteilung = p.art(b + 3, Parameterart::Abteilung);
        p.art(b + 4, Parameterart::Menge);
        // With b = 3, SP1 has its department in field 6 and its amount in field 7; a department
        // above 1 allows exactly one further, unexamined field, otherwise the line ends after the
        // amount.
        p.verlange(abteilung > 1 ? f.endeBei(b + 6) : f.endeBei(b + 5));
    } else {
        p.art(b + 3, Parameterart::Menge);
        // SP2 takes an amount and one target from the fixed list, and then the line must end.
        p.verlange(IstSpionageziel(f.feld(b + 4)));
        p.verlange(f.endeBei(b + 5));
    }
}

void Feldregeln(const Befehlsregel& r, const Zeilenfelder& f, Zeilenpruefer& p) {
    const int n = r.felder;
    switch (r.feldregel) {
    case Feldregel::Genau:
        // Genau needs the end mark right after field n: for AFA, with n = 1, "AFA 5" passes and
        // "AFA 5,6" fails.
        p.verlange(f.endeBei(n + 1));
        break;
    case Feldregel::Mindestens:
        // Mindestens only needs field n to exist; fields after it are not examined.
        p.verlange(!f.endeBei(n));
        break;
    case Feldregel::Optional:
        // Optional allows one more field of the row's optional kind, and then the line must end.
        if (f.endeBei(n + 1)) break;
        p.art(n + 1, r.optional);
        p.verlange(f.endeBei(n + 2));
        break;
    case Feldregel::LvaH: {
        // Appending ",H" supplies an H when the line has n fields, so field n+1 must read H either
        // way; the second test limits the line to n+1 fields.
        const Parameterfelder mitH(std::string(f.zeile) + ",H");
        p.verlange(mitH.feld(n + 1) == "H");
        p.verlange(f.endeBei(n + 1) || f.endeBei(n + 2));
        break;
    }
    case Feldregel::Keine:
        break;
    }
}

} // namespace

bool ZeileFehlerhaft(std::string_view zeile, const Pruefkontext& kontext) {
    // Only the first 250 characters count, as in the other checks.
    zeile = Pruefzeile(zeile);
    const Befehlsregel* r = BefehlSuchen(Befehlscode(zeile));
    // A code without a row, including one from a line shorter than three characters, gets no
    // logical check and is never faulty here.
    if (!r) return false;
    const Zeilenfelder f(zeile);
    Zeilenpruefer p(f, kontext);
    // Holds the column values in order for the special rules; a row has at most 8 columns,
    // matching spalten.
    int werte[8] = {};
    for (int i = 0; i < r->anzahl; ++i)
        werte[i] = p.spalte(i + 1, r->spalten[static_cast<std::size_t>(i)]);
    Feldregeln(*r, f, p);
    if (r->sonder & kZweiFlotten) p.verlange(werte[0] != werte[1]);
    if (r->sonder & kProzentsumme)
        p.verlange(static_cast<std::int64_t>(werte[0]) + werte[1] + werte[2] <= 100);
    if (r->sonder & kHyperflug) Hyperflug(f, p);
    if (r->sonder & kHypersprung) Hypersprung(f, p);
    if (r->sonder & kBewegung) Bewegung(f, p);
    if (r->sonder & kKonstruktionsliste) Konstruktionsliste(f, p);
    if (r->sonder & kSpionage) Spionage(f, p);
    return p.fehler;
}

void LogischePruefung(const std::vector<std::string>* zeilen, const Pruefkontext& kontext,
                      const Befundziel& ziel) {
    const auto zeileMelden = [&ziel](Befund::Art art, std::string_view text = {}) {
        Befund x;
        x.art = art;
        x.zeile = std::string(text);
        ziel(x);
    };

    Pruefzeilen pz;
    // zeilen is null when the turn file could not be read; then pz stays empty and no LogikKopf is
    // written.
    if (zeilen) {
        pz.reserve(zeilen->size());
        for (const std::string& z : *zeilen)
            pz.push_back(Pruefzeile(z));
        zeileMelden(Befund::Art::LogikKopf);
        for (std::string_view z : pz)
            if (ZeileFehlerhaft(z, kontext)) zeileMelden(Befund::Art::FehlerZeile, z);
    }

    // A check that cannot open the turn file writes nothing.
    const bool lesbar = zeilen != nullptr;
    const auto anzahl = [&](std::string_view code, int maximum) {
        if (lesbar) PruefeBefehlsanzahl(pz, code, maximum, ziel);
    };
    // The repetition checks run in this fixed order, which sets the order of their findings in the
    // memo.
    for (const Wiederholungsart* art :
         {&kLfgJeFlotte, &kHyfJeFlotte, &kBfaJeFlotte, &kRqeJePlanet, &kGenJePlanet, &kBplJePlanet})
        if (lesbar) WiederholungPruefen(pz, *art, ziel);
    anzahl("BPL", 1);
    anzahl("BTA", 5);
    anzahl("UPS", 5);
    // The AltesBuendnis findings are written even without a file, unlike the checks around them.
    zeileMelden(Befund::Art::AltesBuendnis);
    anzahl("SP2", 10);
    anzahl("PTR", 10);
    anzahl("TRV", 35);
    anzahl("TRS", 5);
    zeileMelden(Befund::Art::AltesBuendnis);
    anzahl("KOA", 1);
    anzahl("EFR", 50);
    if (lesbar) {
        RfwKonflikte(pz, ziel);
        WiederholungPruefen(pz, kFkfJeFlotte, ziel);
        UcsSumme(pz, ziel);
    }
    zeileMelden(Befund::Art::AltesBuendnis);
    if (lesbar) TrsMenge(pz, ziel);
    zeileMelden(Befund::Art::AltesBuendnis);

    std::int64_t befehle = 0;
    for (std::string_view z : pz)
        if (z.size() >= 4 && z[3] == ' ') ++befehle;
    zeileMelden(Befund::Art::Leerzeile);
    Befund schluss;
    schluss.art = Befund::Art::Befehlsanzahl;
    schluss.anzahl = befehle;
    ziel(schluss);
}

} // namespace quasaron
