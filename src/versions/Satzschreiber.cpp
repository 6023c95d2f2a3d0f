#include "versions/Satzschreiber.h"

#include "store/Datei.h"
#include "store/Formatkonstanten.h"
#include "store/Zahlen.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

namespace quasaron {

namespace {

constexpr const char* kTruppentypNamen[Satzschreiber::kTruppentypen] = {"Soldaten", "Kampfmech", "Cyborgs",
                                                                        "Terminatoren", "Spionageabwehr"};

constexpr std::size_t kGroessterSatz = 4800; // PUNKTE.REC
const unsigned char kNullen[kGroessterSatz] = {};

std::int32_t Anzahl(std::int32_t n) {
    return n > 0 ? n : 0;
}

} // namespace

Satzschreiber::Satzschreiber(Zugriffsschicht& daten, const TSpieldaten& zaehler)
    : m_daten(daten), m_zaehler(zaehler) {}

Satzschreiber::Schleifen Satzschreiber::schleifen(Datei d, const TSpieldaten& z) {
    const std::int32_t N = Anzahl(z.Spieleranzahl), G = Anzahl(z.Galaxieanzahl), S = Anzahl(z.Sonnenanzahl),
                       P = Anzahl(z.Planetenanzahl), F = Anzahl(z.Flottenanzahl),
                       T = Anzahl(z.Satellitenanzahl), K = Anzahl(z.Konstruktionsanzahl);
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
        return {1, {G, 0, 0}};
    case Datei::GSCHIRM:
        return {2, {N, G, 0}};
    case Datei::SONNE:
        return {2, {G, S, 0}};
    case Datei::PLANET1:
    case Datei::PLANET2:
        return {3, {G, S, P}};
    case Datei::RAUMER:
    case Datei::RAUMER2:
    case Datei::RAUMER3:
    case Datei::RAUMER4:
        return {2, {N, F, 0}};
    case Datei::SATELLIT:
        return {2, {N, T, 0}};
    case Datei::KONST:
    case Datei::KONST2:
        return {2, {N, K, 0}};
    case Datei::GROSFELD:
        return {2, {kGrossraumRaster, kGrossraumRaster, 0}};
    case Datei::KOMET:
        return {1, {kSonstigeObjekte, 0, 0}};
    case Datei::TERROR:
        return {1, {kTerrorzellen, 0, 0}};
    case Datei::ARTEFAKT:
        return {1, {kArtefakte, 0, 0}};
    case Datei::MUELL: // the file number is fixed, the loops run over x and y
        return {2, {kGalaxieRaster, kGalaxieRaster, 0}};
    default: // one record per player
        return {1, {N, 0, 0}};
    }
}

std::uint64_t Satzschreiber::satzAnzahl(Datei d, const TSpieldaten& zaehler) {
    const Schleifen s = schleifen(d, zaehler);
    // Saturates: three counts of 2^31 overflow 64 bits.
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t n = 1;
    for (int i = 0; i < s.tiefe; ++i) {
        const auto f = static_cast<std::uint64_t>(s.grenze[static_cast<std::size_t>(i)]);
        n = f != 0 && n > kMax / f ? kMax : n * f;
    }
    return n;
}

std::string Satzschreiber::truppentypDatei(int nr) {
    return TruppentypDateiName(nr);
}

const char* Satzschreiber::truppentypName(int nr) {
    return nr >= 1 && nr <= kTruppentypen ? kTruppentypNamen[nr - 1] : "";
}

template <typename F> bool Satzschreiber::durchlaufen(Datei d, std::int32_t m, F&& schreibe) const {
    const Schleifen s = schleifen(d, m_zaehler);
    const bool muell = d == Datei::MUELL;
    bool ok = true;
    switch (s.tiefe) {
    case 0:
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
    if (Ergebnis<void> e = m_daten.oeffnen(d, m); !e) {
        m_daten.schliessen(d);
        return e;
    }
    std::optional<EaFehler> fehler;
    durchlaufen(d, m, [&](Index idx) {
        const Ergebnis<Satzlesung> e = m_daten.zugriff(d, Modus::Schreiben, idx, satz);
        if (!e) fehler = e.fehler();
        return e.ok();
    });
    const Ergebnis<void> zu = m_daten.schliessen(d);
    if (fehler) return *fehler;
    // Buffered writes that failed (a full disk) show here.
    return zu;
}

template <typename F> Ergebnis<void> Satzschreiber::ganzSchreiben(const std::string& name, F&& inhalt) {
    const std::string ziel = m_daten.pfad(name);
    return NeuUndErsetzen(TempName(ziel), ziel, std::forward<F>(inhalt));
}

Ergebnis<void> Satzschreiber::dateiGanz(Datei d, std::int32_t m) {
    const auto groesse = static_cast<std::int64_t>(Zugriffsschicht::info(d).satzgroesse);
    // The records at the numbers of the access layer, in the loops of its write mode.
    return ganzSchreiben(Zugriffsschicht::dateiName(d, m), [&](BinaerDatei& datei) {
        return durchlaufen(d, m, [&](Index idx) {
            const std::int64_t nr = Zugriffsschicht::satzNummer(d, m_zaehler, idx);
            return datei.schreiben(nr * groesse, kNullen, static_cast<std::size_t>(groesse));
        });
    });
}

Ergebnis<void> Satzschreiber::truppentypenGanz(int nr) {
    return ganzSchreiben(truppentypDatei(nr),
                         [&](BinaerDatei& datei) { return truppentypenSchreiben(datei, nr); });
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
    if (!datei.oeffnen(pfad, BinaerDatei::Art::Neu)) return datei.fehler();
    if (!truppentypenSchreiben(datei, nr)) {
        const EaFehler f = datei.fehler();
        datei.schliessen();
        return f;
    }
    if (!datei.schliessen()) return datei.fehler();
    return {};
}

bool Satzschreiber::truppentypenSchreiben(BinaerDatei& datei, int nr) const {
    unsigned char satz[kTruppentypSatz] = {};
    const char* name = truppentypName(nr);
    const std::size_t laenge = std::strlen(name);
    satz[0] = static_cast<unsigned char>(laenge);
    std::memcpy(satz + 1, name, laenge);
    const std::int32_t n = Anzahl(m_zaehler.Spieleranzahl);
    for (std::int32_t i = 0; i < n; ++i)
        if (!datei.schreiben(static_cast<std::int64_t>(i) * kTruppentypSatz, satz, sizeof satz)) return false;
    return true;
}

} // namespace quasaron
