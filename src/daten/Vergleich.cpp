/*
 * Compares the top-level files of two version folders and reports every difference through a
 * Vergleichsausgabe. Vergleichen checks both counts, lists both folders with Ordnerinhalt, and has
 * Einordnen decide how each shared file is compared; mine files only one side has are included
 * too. All of this happens before the first line of output, then the files are compared in name
 * order. Satzweise is the shared reader: it reads both files in blocks of whole records and passes
 * each differing record to a callback. Described records are compared field by field, and the
 * bytes no field covers are counted. Mine entries are matched by their keys through a linear
 * search; other files only count differing bytes, per record or in total. The result tells whether
 * any difference was found.
 */
#include "daten/Vergleich.h"

#include "daten/Blockleser.h"
#include "daten/Feldwert.h"
#include "daten/Satzdatei.h"
#include "daten/Vergleichsausgabe.h"
#include "records/Beschreibungen.h"
#include "records/Schluesselraum.h"
#include "store/Datei.h"
#include "store/TMinenSatz.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <system_error>
#include <type_traits>

namespace quasaron {

namespace {

namespace fs = std::filesystem;

// Satzweise rounds this to a whole number of records.
constexpr std::size_t kBlockBytes = std::size_t{1} << 20;
// A smaller block for the linear mine search, which may restart for every entry that differs.
constexpr std::size_t kSuchBytes = std::size_t{1} << 16;

// An entry at the top level of a version folder.
struct Eintrag {
    bool datei = false; // a regular file (or a link to one)
    // Filled only for regular files; entries that are not regular files are left out of the
    // listing.
    std::uint64_t groesse = 0;
};

enum class Sorte {
    Beschrieben, // fields by the description
    Minen,       // entries found by their keys
    Saetze,      // records without a description
    Ganz,        // a file of no record format: its bytes
};

struct Vergleichsdatei {
    std::string name;
    Sorte sorte = Sorte::Ganz;
    std::size_t satzgroesse = 1;
    // The key space built from the new version's counts; the fields are addressed through it.
    std::optional<Schluesselraum> raum; // Beschrieben, Minen: the new version's
    bool gleichGezaehlt = true;         // Beschrieben: both versions number the records alike
    // The size of the shorter file; bytes beyond it are compared only for mine files.
    std::uint64_t gemeinsam = 0;        // bytes both files have
};

struct Puffer {
    std::vector<std::uint8_t> alt = std::vector<std::uint8_t>(kBlockBytes);
    std::vector<std::uint8_t> neu = std::vector<std::uint8_t>(kBlockBytes);
    // One byte per byte of the current record: 1 once a compared field covers it, so that only the
    // rest counts as bytes without a description.
    std::vector<std::uint8_t> gedeckt;
};

bool IstSatzdateiName(const std::string& name) {
    if (name.size() < 4) return false;
    std::string endung = name.substr(name.size() - 4);
    std::transform(endung.begin(), endung.end(), endung.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return endung == ".REC";
}

Datenergebnis<std::map<std::string, Eintrag>> Ordnerinhalt(const std::string& verzeichnis) {
    std::map<std::string, Eintrag> inhalt;
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(verzeichnis), ec), ende; !ec && it != ende; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        Eintrag e;
        std::error_code art;
        // status follows links, so a link to a regular file counts as one. A status or size error
        // aborts the whole comparison.
        e.datei = fs::is_regular_file(it->status(art));
        if (e.datei) e.groesse = static_cast<std::uint64_t>(fs::file_size(it->path(), art));
        if (art)
            return AbbruchWegen(
                EaFehler{it->path().string(), SystemFehlerText(art), EaFehler::Vorgang::Lesen});
        // Something that is not a regular file under a ".REC" name refuses the comparison; any
        // other non-file is skipped.
        if (!e.datei && IstSatzdateiName(name)) {
            const std::string pfad = verzeichnis + name;
            return Abbruch{"„" + pfad + "“ ist keine gewöhnliche Datei, sondern " + KeineDateiArt(pfad) +
                           "."};
        }
        if (e.datei) inhalt.emplace(name, e);
    }
    if (ec)
        return Abbruch{"Das Verzeichnis „" + verzeichnis + "“ kann nicht gelesen werden.\n" +
                       SystemFehlerText(ec)};
    return inhalt;
}

// An exact, case-sensitive match against the table, giving a record size for files without a field
// description.
std::optional<std::size_t> Tabellensatz(const std::string& name) {
    for (const DateiInfo& i : kDateitabelle)
        if (name == i.name) return static_cast<std::size_t>(i.satzgroesse);
    return std::nullopt;
}

// How a file present in both is compared; the reason when one side is not fit for it.
Datenergebnis<Vergleichsdatei> Einordnen(const std::string& name, const Eintrag& a, const Eintrag& n,
                                         const Vergleichsseite& alt, const Vergleichsseite& neu) {
    Vergleichsdatei v;
    v.name = name;
    // For a mine file missing on one side, the empty entry has size 0, so gemeinsam is 0 and every
    // entry comes from the tail loop in Minenvergleich.
    v.gemeinsam = std::min(a.groesse, n.groesse);
    const auto beschrieben = BeschreibungFuer(name);
    const auto galaxien = std::min(alt.zaehler.Galaxieanzahl.get(), neu.zaehler.Galaxieanzahl.get());
    // A per-galaxy file beyond the smaller galaxy count has no key space in one version, so it is
    // compared as plain records of its described size.
    if (!beschrieben || (beschrieben->beschreibung->jeGalaxie() && beschrieben->galaxie > galaxien)) {
        if (beschrieben)
            v.satzgroesse = beschrieben->beschreibung->satzgroesse();
        else if (const auto satz = Tabellensatz(name))
            v.satzgroesse = *satz;
        // Saetze when a record size is known from either source; otherwise Ganz, which compares
        // bytes without records.
        v.sorte = beschrieben || Tabellensatz(name) ? Sorte::Saetze : Sorte::Ganz;
        return v;
    }
    const Dateibeschreibung& d = *beschrieben->beschreibung;
    v.satzgroesse = d.satzgroesse();
    v.sorte = d.zugang() == Zugang::Suche ? Sorte::Minen : Sorte::Beschrieben;
    // Each side's size is checked against its own counts, so a file that fails in either version
    // stops the comparison with that reason.
    const Schluesselraum raumAlt(d, beschrieben->galaxie, alt.zaehler);
    v.raum.emplace(d, beschrieben->galaxie, neu.zaehler);
    if (auto grund = GroesseUnpassend(alt.verzeichnis + name, static_cast<std::int64_t>(a.groesse), raumAlt))
        return *grund;
    if (auto grund = GroesseUnpassend(neu.verzeichnis + name, static_cast<std::int64_t>(n.groesse), *v.raum))
        return *grund;
    // When both key spaces number the records alike, records at the same position can be compared
    // field by field.
    v.gleichGezaehlt = raumAlt.gleich(*v.raum);
    return v;
}

// Calls unterschied(r, a, b, n) for each record r (n bytes; the last may be short) whose
// bytes differ within the first laenge bytes of both files, until it returns false.
Datenergebnis<void>
Satzweise(BinaerDatei& alt, BinaerDatei& neu, std::uint64_t laenge, std::size_t satzgroesse, Puffer& puffer,
          const std::function<bool(std::int64_t, const std::uint8_t*, const std::uint8_t*, std::size_t)>&
              unterschied) {
    // Whole records of at most 1 MiB, but at least one record. Example: 300-byte records give
    // 1048576 / 300 = 3495 records, so blocks of 1,048,500 bytes. A record larger than 1 MiB makes
    // the buffers grow to it.
    const std::size_t block = std::max<std::size_t>(kBlockBytes / satzgroesse, 1) * satzgroesse;
    if (puffer.alt.size() < block) {
        puffer.alt.resize(block);
        puffer.neu.resize(block);
    }
    for (std::uint64_t position = 0; position < laenge; position += block) {
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(block, laenge - position));
        const auto p = static_cast<std::int64_t>(position);
        if (!alt.lesen(p, puffer.alt.data(), n)) return AbbruchWegen(alt.fehler());
        if (!neu.lesen(p, puffer.neu.data(), n)) return AbbruchWegen(neu.fehler());
        // An unchanged block is skipped with one comparison before any record is looked at.
        if (std::memcmp(puffer.alt.data(), puffer.neu.data(), n) == 0) continue;
        for (std::size_t i = 0; i < n; i += satzgroesse) {
            // When the common length is not a multiple of the record size, the last record is
            // shorter.
            const std::size_t m = std::min(satzgroesse, n - i);
            if (std::memcmp(puffer.alt.data() + i, puffer.neu.data() + i, m) == 0) continue;
            // The record number comes from the absolute position. A false from the callback stops
            // the reading but still counts as success.
            if (!unterschied(static_cast<std::int64_t>((position + i) / satzgroesse), puffer.alt.data() + i,
                             puffer.neu.data() + i, m))
                return {};
        }
    }
    return {};
}

std::uint64_t VerschiedeneBytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t n,
                                const std::uint8_t* gedeckt = nullptr) {
    std::uint64_t z = 0;
    for (std::size_t i = 0; i < n; ++i)
        z += a[i] != b[i] && (gedeckt == nullptr || gedeckt[i] == 0);
    return z;
}

Schluesselangabe Angabe(const Schluesselraum& raum, const Schluesselwerte& k, Schluesselmenge welche) {
    Schluesselangabe angabe;
    for (int i = 0; i < raum.schluesselAnzahl(); ++i)
        if (welche.enthaelt(i))
            angabe.emplace_back(raum.datei().schluessel()[static_cast<std::size_t>(i)].spaltenname(),
                                k[static_cast<std::size_t>(i)]);
    return angabe;
}

Schluesselangabe Satzangabe(std::int64_t r) {
    // Shown 1-based: record 0 is "Satz" 1.
    return {{"Satz", r + 1}};
}

// Whether the values of a field differ as the field reads them: a bit, or the bits of a
// list of bits, only where the field has them; a text only in its characters; every
// other kind in any of its bytes.
bool Verschieden(const Feldart& art, const std::uint8_t* a, const std::uint8_t* b) {
    // Equal bytes end the test early; only when the bytes differ does the kind of field decide.
    if (std::memcmp(a, b, FeldBytes(art)) == 0) return false;
    return std::visit(
        [a, b](const auto& k) {
            using A = std::decay_t<decltype(k)>;
            if constexpr (std::is_same_v<A, Bit>)
                return std::get<bool>(k.inhalt(a)) != std::get<bool>(k.inhalt(b));
            else if constexpr (std::is_same_v<A, Bitauswahl>)
                return std::get<Listenwert>(k.inhalt(a)).code != std::get<Listenwert>(k.inhalt(b)).code;
            else if constexpr (std::is_same_v<A, Text> || std::is_same_v<A, Textauswahl>)
                return std::get<Satztext>(k.inhalt(a)) != std::get<Satztext>(k.inhalt(b));
            else
                return true;
        },
        art);
}

// The value as stored, for a field whose shown value stays (a code read as the same item,
// a check box stored as another value, a real that differs behind four decimals).
Feldwert Gespeichert(const Feldart& art, const std::uint8_t* p) {
    Feldwert w;
    if (std::holds_alternative<Real>(art)) {
        w.art = Feldwert::Art::Real;
        w.real = std::get<double>(FeldInhalt(art, p));
        w.genau = true;
    } else {
        // At most the first 8 bytes of the field are read as a number.
        w.zahl = ZahlHolen(p, static_cast<int>(std::min<std::size_t>(FeldBytes(art), 8)), false);
    }
    return w;
}

// One field of both records: a line when its value changed; its bytes then count as
// described.
void Feldvergleich(const Vergleichsdatei& v, const Feldbeschreibung& f, std::size_t offset,
                   const std::uint8_t* a, const std::uint8_t* b, const Schluesselangabe& ort,
                   std::uint8_t* gedeckt, Vergleichsausgabe& aus) {
    if (!Verschieden(f.art, a + offset, b + offset)) return;
    const Inhalt ia = FeldInhalt(f.art, a + offset), ib = FeldInhalt(f.art, b + offset);
    const Feldwert wa = FeldwertVon(ia, false), wb = FeldwertVon(ib, false);
    // The field's bytes are marked even when the shown values turn out equal, so they are not
    // counted again as bytes without a description.
    if (gedeckt) std::fill(gedeckt + offset, gedeckt + offset + f.bytes(), std::uint8_t{1});
    // When both texts are equal, the stored values are passed as well so the line shows what
    // changed. Example: reals 1.23451 and 1.23449 both show "1.2345", and the line gets their full
    // values.
    if (FeldwertText(wa) != FeldwertText(wb))
        aus.feld(v.name, ort, f.name, wa, wb);
    else
        aus.feld(v.name, ort, f.name, wa, wb,
                 std::pair{Gespeichert(f.art, a + offset), Gespeichert(f.art, b + offset)});
}

// A record of a described file whose bytes differ: its changed fields under the keys of
// each record selection that addresses it, then its other changed bytes.
void BeschriebenerSatz(const Vergleichsdatei& v, std::int64_t r, const std::uint8_t* a, const std::uint8_t* b,
                       std::size_t n, std::vector<std::uint8_t>& gedeckt, Vergleichsausgabe& aus) {
    const Schluesselraum& raum = *v.raum;
    const Dateibeschreibung& d = raum.datei();
    // Cleared for every record, sized to this record's bytes, which may be short at the end.
    gedeckt.assign(n, 0);
    std::optional<Schluesselangabe> ort;
    // A record can be addressed by several record selections; each selection that gives keys for r
    // has its fields compared under those keys.
    for (int s = 0; s < raum.saetze(); ++s) {
        const auto k = raum.schluesselVon(s, r);
        if (!k) continue;
        const Schluesselangabe satzOrt = Angabe(raum, *k, raum.satzSchluessel(s));
        // The undescribed bytes are reported under the selection with the most keys; when none
        // addresses the record, its number is used.
        if (!ort || satzOrt.size() > ort->size()) ort = satzOrt;
        for (const Feldbeschreibung& f : d.felder()) {
            if (f.satz != s) continue;
            Schluesselwerte kf = *k;
            // A field is compared once per element. The element number goes into the key that
            // jeSchluessel names, which gives both the offset and the keys shown on the line.
            for (std::int32_t e = 1; e <= raum.elemente(f); ++e) {
                if (f.jeSchluessel >= 0) kf[static_cast<std::size_t>(f.jeSchluessel)] = e;
                Feldvergleich(v, f, f.offsetFuer(kf), a, b, Angabe(raum, kf, raum.feldSchluessel(f)),
                              gedeckt.data(), aus);
            }
        }
    }
    if (const std::uint64_t rest = VerschiedeneBytes(a, b, n, gedeckt.data()); rest > 0)
        aus.ohneBeschreibung(v.name, ort.value_or(Satzangabe(r)), rest);
}

struct Mine {
    std::int64_t position = -1; // -1: none
    TMinenSatz eintrag{};
};

// The first entry with the keys of a mine file, as the mine editor's search finds it.
Datenergebnis<Mine> MineSuchen(BinaerDatei& datei, std::uint64_t groesse, const Dateibeschreibung& d,
                               const std::uint8_t* schluessel) {
    Mine mine;
    Blockleser leser(datei, sizeof(TMinenSatz), kSuchBytes);
    const auto eintraege = static_cast<std::int64_t>(groesse / sizeof(TMinenSatz));
    for (std::int64_t r = 0; r < eintraege; ++r) {
        const std::uint8_t* p = leser.satz(r);
        if (!p) return AbbruchWegen(datei.fehler());
        bool passt = true;
        // Key 0 is not compared: each key from index 1 is a 4-byte value at its search offset. The
        // first entry that matches wins, as in the editor's search.
        for (std::size_t k = 1; k < d.schluessel().size(); ++k) {
            const std::size_t o = d.suchschluesselOffset(static_cast<int>(k));
            passt = passt && std::memcmp(p + o, schluessel + o, 4) == 0;
        }
        if (passt) {
            mine.position = r;
            std::memcpy(&mine.eintrag, p, sizeof mine.eintrag);
            return mine;
        }
    }
    return mine;
}

class Minenvergleich {
public:
    Minenvergleich(const Vergleichsdatei& v, BinaerDatei& alt, std::uint64_t altGroesse, BinaerDatei& neu,
                   std::uint64_t neuGroesse, Vergleichsausgabe& aus)
        : m_v(v), m_alt(alt), m_neu(neu), m_altGroesse(altGroesse), m_neuGroesse(neuGroesse), m_aus(aus) {}

    // The entry at position i with these keys changed, moved, came or went: the mines
    // of its keys, once, at the first position either file has them.
    std::optional<Abbruch> eintrag(std::int64_t i, const std::uint8_t* schluessel) {
        const Dateibeschreibung& d = m_v.raum->datei();
        auto a = MineSuchen(m_alt, m_altGroesse, d, schluessel);
        if (!a) return Abbruch{a.grund()};
        auto n = MineSuchen(m_neu, m_neuGroesse, d, schluessel);
        if (!n) return Abbruch{n.grund()};
        const std::int64_t pa = a.wert().position, pn = n.wert().position;
        // The entry is reported only at the first position where either file has its keys, so keys
        // found at several positions are listed once. Example: keys at 5 in the old file and 2 in
        // the new give 2; the call at i = 5 returns without a line.
        const std::int64_t erste = pa < 0 ? pn : pn < 0 ? pa : std::min(pa, pn);
        if (erste != i) return std::nullopt;
        // Key 0 takes the first value of key 0 in the new key space; the other keys are read from
        // the entry's bytes.
        Schluesselwerte k(d.schluessel().size(), m_v.raum->von(0));
        for (std::size_t j = 1; j < k.size(); ++j)
            k[j] = static_cast<std::int32_t>(
                ZahlHolen(schluessel + d.suchschluesselOffset(static_cast<int>(j)), 4, true));
        Schluesselmenge ohneGalaxie;
        for (int j = 1; j < static_cast<int>(k.size()); ++j)
            ohneGalaxie = ohneGalaxie.mit(j);
        const auto* ba = reinterpret_cast<const std::uint8_t*>(&a.wert().eintrag);
        const auto* bn = reinterpret_cast<const std::uint8_t*>(&n.wert().eintrag);
        // A side without these keys keeps the value-initialized entry of Mine. Mines have no byte
        // accounting, hence no gedeckt.
        for (const Feldbeschreibung& f : d.felder())
            Feldvergleich(m_v, f, f.offset, ba, bn, Angabe(*m_v.raum, k, ohneGalaxie), nullptr, m_aus);
        return std::nullopt;
    }

    // Every entry that differs, and those behind the end of the shorter file.
    std::optional<Abbruch> ausfuehren(Puffer& puffer) {
        std::optional<Abbruch> fehler;
        const auto r =
            Satzweise(m_alt, m_neu, m_v.gemeinsam, sizeof(TMinenSatz), puffer,
                      [&](std::int64_t i, const std::uint8_t* a, const std::uint8_t* b, std::size_t) {
                          // The new entry's keys are looked up, and the old entry's too when they
                          // differ, so both the keys that came and those that went are reported.
                          fehler = eintrag(i, b);
                          if (!fehler && !gleicheSchluessel(a, b)) fehler = eintrag(i, a);
                          return !fehler && m_aus.ok();
                      });
        if (!r) return Abbruch{r.grund()};
        if (fehler) return fehler;
        const bool neuLaenger = m_neuGroesse > m_altGroesse;
        BinaerDatei& laenger = neuLaenger ? m_neu : m_alt;
        Blockleser leser(laenger, sizeof(TMinenSatz));
        // Entries beyond the common length exist only in the longer file. Each is looked up in
        // both files, and the loop stops when the output fails.
        const auto bis = static_cast<std::int64_t>(std::max(m_altGroesse, m_neuGroesse) / sizeof(TMinenSatz));
        for (auto i = static_cast<std::int64_t>(m_v.gemeinsam / sizeof(TMinenSatz)); i < bis && m_aus.ok();
             ++i) {
            const std::uint8_t* p = leser.satz(i);
            if (!p) return AbbruchWegen(laenger.fehler());
            TMinenSatz kopie;
            std::memcpy(&kopie, p, sizeof kopie); // the search below reads through the same file
            if (auto f = eintrag(i, reinterpret_cast<const std::uint8_t*>(&kopie))) return f;
        }
        return std::nullopt;
    }

private:
    // Whether both entries have the same keys (one look-up serves both).
    bool gleicheSchluessel(const std::uint8_t* a, const std::uint8_t* b) const {
        const Dateibeschreibung& d = m_v.raum->datei();
        for (std::size_t k = 1; k < d.schluessel().size(); ++k) {
            const std::size_t o = d.suchschluesselOffset(static_cast<int>(k));
            if (std::memcmp(a + o, b + o, 4) != 0) return false;
        }
        return true;
    }

    const Vergleichsdatei& m_v;
    BinaerDatei& m_alt;
    BinaerDatei& m_neu;
    std::uint64_t m_altGroesse, m_neuGroesse;
    Vergleichsausgabe& m_aus;
};

std::optional<Abbruch> DateiVergleichen(const Vergleichsdatei& v, const Vergleichsseite& alt,
                                        const Vergleichsseite& neu, const Eintrag& ea, const Eintrag& en,
                                        Puffer& puffer, Vergleichsausgabe& aus) {
    // A mine file only one version has is compared with none.
    BinaerDatei a, n;
    // A side marked as missing stays unopened; only mine files reach this with a missing side.
    if (ea.datei && !a.oeffnen(alt.verzeichnis + v.name, BinaerDatei::Art::NurLesen))
        return AbbruchWegen(a.fehler());
    if (en.datei && !n.oeffnen(neu.verzeichnis + v.name, BinaerDatei::Art::NurLesen))
        return AbbruchWegen(n.fehler());
    if (v.sorte == Sorte::Minen) {
        // Entries are copied out of the block before the search reads the same files.
        Minenvergleich m(v, a, ea.groesse, n, en.groesse, aus);
        return m.ausfuehren(puffer);
    }
    Datenergebnis<void> r;
    if (v.sorte == Sorte::Beschrieben && v.gleichGezaehlt) {
        // Numbered alike: every differing record is compared field by field.
        r = Satzweise(a, n, v.gemeinsam, v.satzgroesse, puffer,
                      [&](std::int64_t s, const std::uint8_t* pa, const std::uint8_t* pn, std::size_t bytes) {
                          BeschriebenerSatz(v, s, pa, pn, bytes, puffer.gedeckt, aus);
                          return aus.ok();
                      });
    } else if (v.sorte == Sorte::Beschrieben) {
        r = Satzweise(a, n, v.gemeinsam, v.satzgroesse, puffer,
                      [&](std::int64_t, const std::uint8_t*, const std::uint8_t*, std::size_t) {
                          // Numbered differently: the first differing record gives one line and
                          // stops the file; files with identical bytes give no line.
                          aus.nichtVerglichen(v.name, "die Spieldaten der beiden Versionen zählen ihre "
                                                      "Datensätze verschieden.");
                          return false;
                      });
    } else if (v.sorte == Sorte::Saetze) {
        r = Satzweise(a, n, v.gemeinsam, v.satzgroesse, puffer,
                      [&](std::int64_t s, const std::uint8_t* pa, const std::uint8_t* pn, std::size_t bytes) {
                          // A record size without fields: one line per differing record, with its
                          // count of differing bytes.
                          aus.ohneBeschreibung(v.name, Satzangabe(s), VerschiedeneBytes(pa, pn, bytes));
                          return aus.ok();
                      });
    } else {
        std::uint64_t bytes = 0;
        // With the block size as the record size, the callback gets whole differing blocks, and
        // their byte counts add up to one line per file.
        r = Satzweise(a, n, v.gemeinsam, kBlockBytes, puffer,
                      [&](std::int64_t, const std::uint8_t* pa, const std::uint8_t* pn, std::size_t m) {
                          bytes += VerschiedeneBytes(pa, pn, m);
                          return true;
                      });
        if (r && bytes > 0) aus.ohneBeschreibung(v.name, {}, bytes);
    }
    if (!r) return Abbruch{r.grund()};
    return std::nullopt;
}

} // namespace

Datenergebnis<bool> Vergleichen(const Vergleichsseite& alt, const Vergleichsseite& neu, bool json,
                                Ausgabe& ausgabe) {
    // Both counts are checked before either folder is read.
    for (const Vergleichsseite* seite : {&alt, &neu})
        if (auto grund = ZaehlerUnbrauchbar(seite->zaehler))
            return Abbruch{"In „" + seite->verzeichnis + "“: " + grund->grund};
    auto inhaltAlt = Ordnerinhalt(alt.verzeichnis);
    if (!inhaltAlt) return Abbruch{inhaltAlt.grund()};
    auto inhaltNeu = Ordnerinhalt(neu.verzeichnis);
    if (!inhaltNeu) return Abbruch{inhaltNeu.grund()};
    const auto& ia = inhaltAlt.wert();
    const auto& in = inhaltNeu.wert();

    // Everything checked before the first line.
    std::vector<std::string> nurAlt, nurNeu;
    std::vector<Groessenunterschied> groessen;
    std::vector<Vergleichsdatei> dateien;
    // A mine file the other version lacks holds no mines there: its mines are compared
    // with none, as the mine editor shows them.
    const Eintrag keine;
    const auto minendatei = [](const std::string& name) {
        const auto b = BeschreibungFuer(name);
        return b && b->beschreibung->zugang() == Zugang::Suche;
    };
    for (const auto& [name, a] : ia) {
        const auto n = in.find(name);
        if (n == in.end()) nurAlt.push_back(name);
        // A file only in the old folder is listed; a mine file among these is still compared,
        // against an empty side.
        if (n == in.end() && !minendatei(name)) continue;
        const Eintrag& en = n == in.end() ? keine : n->second;
        auto v = Einordnen(name, a, en, alt, neu);
        if (!v) return Abbruch{v.grund()};
        dateien.push_back(std::move(v.wert()));
        // Size differences are gathered only for files both folders have.
        if (n != in.end() && a.groesse != en.groesse) groessen.push_back({name, a.groesse, en.groesse});
    }
    for (const auto& [name, n] : in) {
        if (ia.count(name) > 0) continue;
        nurNeu.push_back(name);
        if (!minendatei(name)) continue;
        auto v = Einordnen(name, keine, n, alt, neu);
        if (!v) return Abbruch{v.grund()};
        dateien.push_back(std::move(v.wert()));
    }
    // Both loops run in map order, by name; sorting merges the files only the new folder has into
    // that one order.
    std::sort(dateien.begin(), dateien.end(),
              [](const Vergleichsdatei& x, const Vergleichsdatei& y) { return x.name < y.name; });

    Vergleichsausgabe aus(ausgabe, json, alt.verzeichnis, neu.verzeichnis);
    Puffer puffer;
    for (const Vergleichsdatei& v : dateien) {
        // A failed output stops the comparison; abschliessen still runs and reports the failure.
        if (!aus.ok()) break;
        const auto a = ia.find(v.name), n = in.find(v.name);
        if (auto fehler = DateiVergleichen(v, alt, neu, a == ia.end() ? keine : a->second,
                                           n == in.end() ? keine : n->second, puffer, aus))
            return *fehler;
    }
    const auto r = aus.abschliessen(nurAlt, nurNeu, groessen);
    if (!r) return Abbruch{r.grund()};
    // True when any difference was written.
    return aus.unterschiede();
}

} // namespace quasaron
