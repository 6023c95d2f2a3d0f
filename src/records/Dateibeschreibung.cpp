/*
 * Implements record-file descriptions: it matches file names, turns key values into record numbers
 * and field offsets, and collects the fields through the Neu builder. A derived description's
 * constructor adds keys, record selections and fields in order. Each field stays a Neu until it is
 * converted to Feld<A>; that conversion calls ablegen, which checks the name and the bounds and
 * appends the field to a deque, so earlier references stay valid. index, satznummer and
 * schluesselHoechstwert then read only these stored lists.
 */
#include "records/Dateibeschreibung.h"

#include "store/Zahlen.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace quasaron {

namespace {

bool GleichOhneGross(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// Text keeps its character count as its width, Real takes no width, and Zahl leaves the switch to
// become a Ganzzahl with the member's width and sign.
Feldart ArtVonOrt(const Feldort& ort) {
    switch (ort.typ) {
    case Feldort::Typ::Real:
        return Real{};
    case Feldort::Typ::Text:
        return Text{ort.breite};
    case Feldort::Typ::Zahl:
        break;
    }
    return Ganzzahl{ort.breite, ort.vorzeichen};
}

} // namespace

std::size_t Feldbeschreibung::offsetFuer(const Schluesselwerte& k) const {
    // An unrepeated field, or a key list too short to hold the key, uses the base offset, and a
    // key value below 1 means element 1. Example: offset 10, schritt 4, key value 3 gives 10 + 2·4
    // = 18.
    if (jeSchluessel < 0 || static_cast<std::size_t>(jeSchluessel) >= k.size()) return offset;
    const std::int32_t v = k[static_cast<std::size_t>(jeSchluessel)];
    return v >= 1 ? offset + static_cast<std::size_t>(v - 1) * schritt : offset;
}

Dateibeschreibung::Dateibeschreibung(Datei d, std::size_t satzgroesse)
    : m_name(DateiInfoVon(d).name), m_zugang(Zugang::Schicht), m_datei(d), m_satzgroesse(satzgroesse) {
    // Throws when the given size disagrees with the file table's size for d, so the mismatch shows
    // when the description is built.
    if (static_cast<std::int32_t>(satzgroesse) != DateiInfoVon(d).satzgroesse)
        throw std::logic_error("Satzgröße passt nicht zur Dateitabelle: " + m_name);
}

Dateibeschreibung::Dateibeschreibung(std::string name, Zugang zugang, std::size_t satzgroesse)
    : m_name(std::move(name)), m_zugang(zugang), m_satzgroesse(satzgroesse) {}

std::string Dateibeschreibung::dateiname(std::int32_t galaxie) const {
    // Per-galaxy files build the name from the prefix and the number, for example "MUELL" with 3
    // giving "MUELL3.REC"; other files keep their fixed name.
    return jeGalaxie() ? m_praefix + ZahlText(galaxie) + ".REC" : m_name;
}

bool Dateibeschreibung::passt(std::string_view name, std::int32_t& galaxie) const {
    if (!jeGalaxie()) {
        galaxie = 0;
        return GleichOhneGross(name, m_name);
    }
    // Prefix, a decimal number without leading zeros, ".REC".
    if (name.size() <= m_praefix.size() + 4 || !GleichOhneGross(name.substr(0, m_praefix.size()), m_praefix) ||
        !GleichOhneGross(name.substr(name.size() - 4), ".REC"))
        return false;
    const std::string_view zahl = name.substr(m_praefix.size(), name.size() - m_praefix.size() - 4);
    // At most 10 digits and no leading zero, so "MUELL03.REC" does not match and each galaxy
    // number has one spelling. The digits must then read as valid through ZahlLesen.
    if (zahl.empty() || zahl.size() > 10 || zahl[0] == '0' ||
        !std::all_of(zahl.begin(), zahl.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const Zahl z = ZahlLesen(zahl);
    if (!z.gueltig) return false;
    galaxie = z.wert;
    return true;
}

std::int32_t Dateibeschreibung::schluesselHoechstwert(int k, const TSpieldaten& zaehler) const {
    // at() throws std::out_of_range for a key index the description does not have.
    std::int32_t n = m_schluessel.at(static_cast<std::size_t>(k)).hoechstwert(zaehler);
    for (const Feldbeschreibung& f : m_felder) {
        if (f.jeSchluessel != k) continue;
        n = std::min(n, f.anzahl);
        // Elements beyond the end of the record do not exist.
        const std::size_t ende = f.offset + f.bytes();
        // The bound counts the elements that fit. Example: satzgroesse 100, a 4-byte field at
        // offset 20 (ende 24), schritt 8: (100 − 24) / 8 + 1 = 10.
        if (f.schritt > 0 && ende <= m_satzgroesse)
            n = std::min<std::int64_t>(n, static_cast<std::int64_t>((m_satzgroesse - ende) / f.schritt) + 1);
    }
    // A negative range from the key's function or the limits comes back as 0.
    return std::max(n, 0);
}

Index Dateibeschreibung::index(int satz, const Schluesselwerte& k) const {
    const Satzwahl& w = m_saetze.at(static_cast<std::size_t>(satz));
    // A record's own index function wins; otherwise the first three key values become a, b, c, and
    // any further ones are ignored.
    if (w.index) return w.index(k);
    Index i;
    if (k.size() > 0) i.a = k[0];
    if (k.size() > 1) i.b = k[1];
    if (k.size() > 2) i.c = k[2];
    return i;
}

std::int64_t Dateibeschreibung::satznummer(int satz, const Schluesselwerte& k, const TSpieldaten& zaehler) const {
    const Index i = index(satz, k);
    // Direct files are zero-based: key value n gives record n − 1, so key value 0 gives −1.
    if (m_zugang == Zugang::Direkt) return static_cast<std::int64_t>(i.a) - 1;
    return Zugriffsschicht::satzNummer(m_datei, zaehler, i);
}

std::size_t Dateibeschreibung::suchschluesselOffset(int k) const {
    return m_suchschluessel.at(static_cast<std::size_t>(k));
}

int Dateibeschreibung::schluesselHinzu(Schluessel s) {
    m_schluessel.push_back(s);
    return static_cast<int>(m_schluessel.size()) - 1;
}

int Dateibeschreibung::satzHinzu(Satzwahl w) {
    m_saetze.push_back(w);
    return static_cast<int>(m_saetze.size()) - 1;
}

const Feldbeschreibung& Dateibeschreibung::ablegen(Feldbeschreibung b) {
    // Linear search: a name may appear only once per file; a repeat throws.
    for (const Feldbeschreibung& f : m_felder)
        if (f.name == b.name) throw std::logic_error("Feldname doppelt in " + m_name + ": " + b.name);
    if (b.offset + b.bytes() > m_satzgroesse) throw std::logic_error("Feld außerhalb des Satzes: " + b.name);
    // The first stored field creates a default record selection, so a file that never calls
    // satzHinzu still has record 0 for index() and for fields with satz 0.
    if (m_saetze.empty()) m_saetze.push_back(Satzwahl{});
    m_felder.push_back(std::move(b));
    return m_felder.back();
}

void Dateibeschreibung::falscheArt(const std::string& feld) {
    throw std::logic_error("Feld mit anderer Art beschrieben: " + feld);
}

// The field is not stored here; only the conversion of the returned Neu to Feld<A> calls ablegen.
Dateibeschreibung::Neu Dateibeschreibung::art(std::string name, const Feldort& ort, Feldart a) {
    Feldbeschreibung b;
    b.datei = this;
    b.name = std::move(name);
    b.offset = ort.offset;
    b.art = std::move(a);
    return Neu{*this, std::move(b)};
}

Dateibeschreibung::Neu Dateibeschreibung::feld(std::string name, const Feldort& ort) {
    return art(std::move(name), ort, ArtVonOrt(ort));
}

Dateibeschreibung::Neu Dateibeschreibung::schalter(std::string name, const Feldort& ort, std::int32_t ein,
                                                   std::int32_t aus, bool nurEin) {
    return art(std::move(name), ort, Schalter{ort.breite, ein, aus, nurEin});
}

Dateibeschreibung::Neu Dateibeschreibung::bit(std::string name, const Feldort& ort, int b) {
    return art(std::move(name), ort, Bit{ort.breite, b});
}

Dateibeschreibung::Neu Dateibeschreibung::auswahl(std::string name, const Feldort& ort, Auswahl a) {
    // Width and sign always come from the member, overwriting anything the caller set in a.
    a.breite = ort.breite;
    a.vorzeichen = ort.vorzeichen;
    return art(std::move(name), ort, a);
}

Dateibeschreibung::Neu Dateibeschreibung::textauswahl(std::string name, const Feldort& ort) {
    return art(std::move(name), ort, Textauswahl{ort.breite});
}

} // namespace quasaron
