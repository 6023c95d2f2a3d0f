/*
 * Writes zero-filled records into a version's record files, and named records into the troop-type
 * files. FormVon gives each file a loop depth and bounds, taken from the game-data counts or
 * fixed. schleifen resolves these bounds against the counts, and durchlaufen runs the index tuples
 * through a callback until one fails. datei writes through an access layer slot that is opened
 * once, while ergaenzen goes through ueberAltem, which rebuilds the file under a temporary name
 * from its old bytes plus the missing record parts. truppentypen writes its file directly.
 */
#include "versions/Satzschreiber.h"

#include "store/Datei.h"
#include "store/Formatkonstanten.h"
#include "store/Zahlen.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace quasaron {

namespace {

// Entry nr - 1 belongs to troop type nr; see truppentypName.
constexpr const char* kTruppentypNamen[Satzschreiber::kTruppentypen] = {"Soldaten", "Kampfmech", "Cyborgs",
                                                                        "Terminatoren", "Spionageabwehr"};

// Every record written from kNullen must be no longer than this; the spans cut it to the file's
// record size.
constexpr std::size_t kGroessterSatz = 4800; // PUNKTE.REC
const unsigned char kNullen[kGroessterSatz] = {};

// Negative counts count as 0, so their loops run no record.
std::int32_t Anzahl(std::int32_t n) {
    return n > 0 ? n : 0;
}

// A loop bound: one of the seven counts (its index in the order of the game data), or a
// fixed number.
struct Grenze {
    // Index into the seven counts, or -1 to use fest instead.
    int zaehler = -1;
    std::int32_t fest = 0;
};
constexpr Grenze Zaehler(int i) {
    return {i, 0};
}
constexpr Grenze Fest(std::int32_t n) {
    return {-1, n};
}
// Same order as the werte array in schleifen. zaehlerVon sets bit 1 << index, so kN is bit 1 and
// kG bit 2.
enum : int { kN, kG, kS, kP, kF, kT, kK };

// Only the first tiefe entries of grenze are used.
struct Form {
    int tiefe;
    std::array<Grenze, 3> grenze;
};

// The bound order must match the index roles satzNummer expects for the file. GSCHIRM loops over
// players outermost, but its record number puts galaxies outermost, so its records are not written
// in file order.
Form FormVon(Datei d) {
    switch (d) {
    case Datei::GAMEDATA:
    case Datei::PUNKTE:
        return {0, {}};
    case Datei::GGXAN:
    case Datei::GGYAN:
    case Datei::GGXMAX:
    case Datei::GGYMAX:
    case Datei::GALAXY:
    case Datei::TRANS1:
    case Datei::TRANS2:
    case Datei::TRANS3:
    case Datei::TRANS4:
    case Datei::TRANS5:
        return {1, {Zaehler(kG)}};
    case Datei::GSCHIRM:
        return {2, {Zaehler(kN), Zaehler(kG)}};
    case Datei::SONNE:
        return {2, {Zaehler(kG), Zaehler(kS)}};
    case Datei::PLANET1:
    case Datei::PLANET2:
        return {3, {Zaehler(kG), Zaehler(kS), Zaehler(kP)}};
    case Datei::RAUMER:
    case Datei::RAUMER2:
    case Datei::RAUMER3:
    case Datei::RAUMER4:
        return {2, {Zaehler(kN), Zaehler(kF)}};
    case Datei::SATELLIT:
        return {2, {Zaehler(kN), Zaehler(kT)}};
    case Datei::KONST:
    case Datei::KONST2:
        return {2, {Zaehler(kN), Zaehler(kK)}};
    case Datei::GROSFELD:
        return {2, {Fest(kGrossraumRaster), Fest(kGrossraumRaster)}};
    case Datei::KOMET:
        return {1, {Fest(kSonstigeObjekte)}};
    case Datei::TERROR:
        return {1, {Fest(kTerrorzellen)}};
    case Datei::ARTEFAKT:
        return {1, {Fest(kArtefakte)}};
    case Datei::MUELL: // the file number is fixed, the loops run over x and y
        return {2, {Fest(kGalaxieRaster), Fest(kGalaxieRaster)}};
    default: // one record per player
        return {1, {Zaehler(kN)}};
    }
}

} // namespace

Satzschreiber::Satzschreiber(Zugriffsschicht& daten, const TSpieldaten& zaehler)
    : m_daten(daten), m_zaehler(zaehler) {}

Satzschreiber::Schleifen Satzschreiber::schleifen(Datei d, const TSpieldaten& z) {
    const std::int32_t werte[7] = {z.Spieleranzahl,      z.Galaxieanzahl, z.Sonnenanzahl,
                                   z.Planetenanzahl,     z.Flottenanzahl, z.Satellitenanzahl,
                                   z.Konstruktionsanzahl};
    const Form f = FormVon(d);
    Schleifen s{f.tiefe, {}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Grenze& g = f.grenze[i];
        // PLANET1 with 2 galaxies, -3 suns and 5 planets gives tiefe 3 and bounds {2, 0, 5}, so no
        // record is written.
        s.grenze[i] = g.zaehler >= 0 ? Anzahl(werte[g.zaehler]) : g.fest;
    }
    return s;
}

unsigned Satzschreiber::zaehlerVon(Datei d) {
    const Form f = FormVon(d);
    unsigned maske = 0;
    // PLANET1 gives 2 | 4 | 8 = 14, while GROSFELD and MUELL, with fixed bounds only, give 0.
    for (int i = 0; i < f.tiefe; ++i)
        if (f.grenze[static_cast<std::size_t>(i)].zaehler >= 0)
            maske |= 1u << f.grenze[static_cast<std::size_t>(i)].zaehler;
    return maske;
}

std::uint64_t Satzschreiber::satzAnzahl(Datei d, const TSpieldaten& zaehler) {
    const Schleifen s = schleifen(d, zaehler);
    // Saturates: three counts of 2^31 overflow 64 bits.
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    // Depth 0 is one record.
    std::uint64_t n = 1;
    for (int i = 0; i < s.tiefe; ++i) {
        const auto f = static_cast<std::uint64_t>(s.grenze[static_cast<std::size_t>(i)]);
        // SONNE with 3 galaxies and 4 suns gives 12. A zero bound makes the product 0 for good,
        // and the f != 0 test keeps kMax / f from dividing by zero.
        n = f != 0 && n > kMax / f ? kMax : n * f;
    }
    return n;
}

std::string Satzschreiber::truppentypDatei(int nr) {
    return TruppentypDateiName(nr);
}

const char* Satzschreiber::truppentypName(int nr) {
    // Out-of-range numbers get the empty name, whose record holds only zeros.
    return nr >= 1 && nr <= kTruppentypen ? kTruppentypNamen[nr - 1] : "";
}

template <typename F> bool Satzschreiber::durchlaufen(Datei d, std::int32_t m, F&& schreibe) const {
    const Schleifen s = schleifen(d, m_zaehler);
    const bool muell = d == Datei::MUELL;
    // ok stops every loop level at the first failed write.
    bool ok = true;
    switch (s.tiefe) {
    case 0:
        // Index{} is record 0, for GAMEDATA and PUNKTE.
        ok = schreibe(Index{});
        break;
    case 1:
        for (std::int32_t a = 1; ok && a <= s.grenze[0]; ++a)
            ok = schreibe(Index{a, 0, 0});
        break;
    case 2:
        for (std::int32_t a = 1; ok && a <= s.grenze[0]; ++a)
            for (std::int32_t b = 1; ok && b <= s.grenze[1]; ++b)
                ok = schreibe(muell ? Index{m, a, b} : Index{a, b, 0});
        break;
    default:
        for (std::int32_t a = 1; ok && a <= s.grenze[0]; ++a)
            for (std::int32_t b = 1; ok && b <= s.grenze[1]; ++b)
                for (std::int32_t c = 1; ok && c <= s.grenze[2]; ++c)
                    ok = schreibe(Index{a, b, c});
        break;
    }
    return ok;
}

Ergebnis<void> Satzschreiber::datei(Datei d, std::int32_t m) {
    const std::string name = Zugriffsschicht::dateiName(d, m);
    const std::size_t groesse = static_cast<std::size_t>(Zugriffsschicht::info(d).satzgroesse);
    const std::span<std::uint8_t> satz(const_cast<unsigned char*>(kNullen), groesse); // written, never changed
    // After a failed open, schliessen still runs to unbind the slot; its result is dropped.
    if (Ergebnis<void> e = m_daten.oeffnen(d, m); !e) {
        m_daten.schliessen(d);
        return e;
    }
    std::optional<EaFehler> fehler;
    durchlaufen(d, m, [&](Index idx) {
        // Mode Schreiben relies on the slot the open above bound, and kNullen is only read.
        const Ergebnis<Satzlesung> e = m_daten.zugriff(d, Modus::Schreiben, idx, satz);
        if (!e) fehler = e.fehler();
        return e.ok();
    });
    const Ergebnis<void> zu = m_daten.schliessen(d);
    // A write error takes precedence over the close result.
    if (fehler) return *fehler;
    // Buffered writes that failed (a full disk) show here.
    return zu;
}

template <typename F> Ergebnis<void> Satzschreiber::ganzSchreiben(const std::string& name, F&& inhalt) {
    const std::string ziel = m_daten.pfad(name);
    return NeuUndErsetzen(TempName(ziel), ziel, std::forward<F>(inhalt));
}

bool Satzschreiber::altesUebernehmen(const std::string& name, BinaerDatei& neu, std::int64_t& vorhanden,
                                     std::optional<EaFehler>& fehler) const {
    // A missing file counts as zero bytes, not as an error.
    vorhanden = 0;
    const std::string pfad = m_daten.pfad(name);
    if (!DateiExistiert(pfad)) return true;
    BinaerDatei alt;
    if (!alt.oeffnen(pfad, BinaerDatei::Art::NurLesen)) {
        fehler = alt.fehler();
        return false;
    }
    // Copies in 64 KiB pieces, each to the same offset in neu, until a read returns 0 bytes.
    std::vector<char> puffer(std::size_t{1} << 16);
    for (;;) {
        const auto n = alt.lesenBis(vorhanden, puffer.data(), puffer.size());
        if (!n) {
            fehler = alt.fehler();
            return false;
        }
        if (*n == 0) return true;
        // A failed write into neu leaves fehler empty, so ueberAltem then returns the result of
        // ganzSchreiben.
        if (!neu.schreiben(vorhanden, puffer.data(), *n)) return false;
        vorhanden += static_cast<std::int64_t>(*n);
    }
}

template <typename F>
Ergebnis<void> Satzschreiber::ueberAltem(const std::string& name, std::int64_t groesse,
                                         const unsigned char* satz, F&& saetze) {
    std::optional<EaFehler> lesefehler;
    Ergebnis<void> r = ganzSchreiben(name, [&](BinaerDatei& neu) {
        std::int64_t vorhanden = 0;
        if (!altesUebernehmen(name, neu, vorhanden, lesefehler)) return false;
        // Of each record only the part behind the bytes the file has.
        return saetze([&](std::int64_t nr) {
            // With groesse 100 and 250 bytes present, records 0 and 1 are skipped. Record 2 gets
            // 50 bytes from satz + 50 at offset 250, and record 3 is written whole.
            const std::int64_t anfang = nr * groesse, ende = anfang + groesse;
            if (ende <= vorhanden) return true;
            const std::int64_t ab = std::max(anfang, vorhanden);
            return neu.schreiben(ab, satz + (ab - anfang), static_cast<std::size_t>(ende - ab));
        });
    });
    // A failed read of the old file is reported in place of the result of writing and renaming.
    if (!r && lesefehler) return *lesefehler;
    return r;
}

Ergebnis<void> Satzschreiber::ergaenzen(Datei d, std::int32_t m) {
    // The records at the numbers of the access layer, in the loops of its write mode.
    return ueberAltem(Zugriffsschicht::dateiName(d, m), Zugriffsschicht::info(d).satzgroesse, kNullen,
                      [&](const auto& schreibe) {
                          return durchlaufen(d, m, [&](Index idx) {
                              // satzNummer gives the same positions zugriff writes to, so each
                              // record lands where the access layer later reads it.
                              return schreibe(Zugriffsschicht::satzNummer(d, m_zaehler, idx));
                          });
                      });
}

Ergebnis<void> Satzschreiber::truppentypenErgaenzen(int nr) {
    unsigned char satz[kTruppentypSatz];
    truppentypSatz(nr, satz);
    const std::int32_t n = Anzahl(m_zaehler.Spieleranzahl);
    return ueberAltem(truppentypDatei(nr), kTruppentypSatz, satz, [&](const auto& schreibe) {
        // Records 0 to N - 1 sit at i * kTruppentypSatz, the same layout truppentypenSchreiben
        // uses.
        for (std::int32_t i = 0; i < n; ++i)
            if (!schreibe(i)) return false;
        return true;
    });
}

Ergebnis<void> Satzschreiber::dateiGanz(Datei d, std::int32_t m) {
    // With the file missing, vorhanden stays 0 and every record is written whole, so completing
    // the file and writing it whole do the same.
    return ergaenzen(d, m);
}

Ergebnis<void> Satzschreiber::truppentypenGanz(int nr) {
    return truppentypenErgaenzen(nr);
}

Ergebnis<void> Satzschreiber::einzelsatz(Datei d, std::int32_t n) {
    const std::size_t groesse = static_cast<std::size_t>(Zugriffsschicht::info(d).satzgroesse);
    const Ergebnis<Satzlesung> e =
        m_daten.zugriff(d, Modus::EinzelSchreiben, Index{n, 0, 0}, {const_cast<unsigned char*>(kNullen), groesse});
    if (!e) return e.fehler();
    return {};
}

Ergebnis<void> Satzschreiber::truppentypen(int nr) {
    const std::string pfad = m_daten.pfad(truppentypDatei(nr));
    BinaerDatei datei;
    // The final name is written directly, not through a temporary file.
    if (!datei.oeffnen(pfad, BinaerDatei::Art::Neu)) return datei.fehler();
    if (!truppentypenSchreiben(datei, nr)) {
        // The write's error is copied before the close runs, and the close result is then ignored.
        const EaFehler f = datei.fehler();
        datei.schliessen();
        return f;
    }
    if (!datei.schliessen()) return datei.fehler();
    return {};
}

void Satzschreiber::truppentypSatz(int nr, unsigned char (&satz)[kTruppentypSatz]) {
    std::memset(satz, 0, sizeof satz);
    const char* name = truppentypName(nr);
    const std::size_t laenge = std::strlen(name);
    // The name is length-prefixed: "Cyborgs" gives byte 0 = 7, bytes 1 to 7 hold its letters, and
    // the rest are zeros.
    satz[0] = static_cast<unsigned char>(laenge);
    std::memcpy(satz + 1, name, laenge);
}

bool Satzschreiber::truppentypenSchreiben(BinaerDatei& datei, int nr) const {
    unsigned char satz[kTruppentypSatz];
    truppentypSatz(nr, satz);
    const std::int32_t n = Anzahl(m_zaehler.Spieleranzahl);
    for (std::int32_t i = 0; i < n; ++i)
        if (!datei.schreiben(static_cast<std::int64_t>(i) * kTruppentypSatz, satz, sizeof satz)) return false;
    return true;
}

} // namespace quasaron
