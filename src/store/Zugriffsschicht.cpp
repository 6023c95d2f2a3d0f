#include "store/Zugriffsschicht.h"

#include "store/Zahlen.h"

#include <cstring>

namespace quasaron {

namespace {

// 32-bit signed arithmetic with wrap-around, without undefined behaviour.
struct I32 {
    std::uint32_t v;
    I32(std::int32_t x) : v(static_cast<std::uint32_t>(x)) {}
    I32(std::uint32_t x, int) : v(x) {}
    friend I32 operator+(I32 l, I32 r) { return {l.v + r.v, 0}; }
    friend I32 operator-(I32 l, I32 r) { return {l.v - r.v, 0}; }
    friend I32 operator*(I32 l, I32 r) { return {l.v * r.v, 0}; }
    std::int32_t wert() const { return static_cast<std::int32_t>(v); }
};

constexpr std::int64_t kMinenSatz = sizeof(TMinenSatz);

} // namespace

Zugriffsschicht::Zugriffsschicht(const TVersionSatz& aktVersion, const TSpieldaten& aktSpieldaten)
    : m_version(aktVersion), m_zaehler(aktSpieldaten) {}

Zugriffsschicht::~Zugriffsschicht() = default;

const DateiInfo& Zugriffsschicht::info(Datei d) { return DateiInfoVon(d); }

std::int32_t Zugriffsschicht::satzNummer(Datei d, const TSpieldaten& z, Index idx) {
    const I32 a = idx.a, b = idx.b, c = idx.c, eins = 1;
    const I32 N = z.Spieleranzahl.get(), S = z.Sonnenanzahl.get(), P = z.Planetenanzahl.get(),
              F = z.Flottenanzahl.get(), T = z.Satellitenanzahl.get(), K = z.Konstruktionsanzahl.get();
    switch (d) {
    case Datei::GAMEDATA:
    case Datei::PUNKTE:
        return 0;
    case Datei::GSCHIRM: // player p, galaxy g
        return (N * (b - eins) + (a - eins)).wert();
    case Datei::SONNE: // galaxy g, sun s
        return (S * (a - eins) + (b - eins)).wert();
    case Datei::PLANET1:
    case Datei::PLANET2: // galaxy g, sun s, planet q
        return (S * P * (a - eins) + P * (b - eins) + (c - eins)).wert();
    case Datei::RAUMER:
    case Datei::RAUMER2:
    case Datei::RAUMER3:
    case Datei::RAUMER4:
        return (F * (a - eins) + (b - eins)).wert();
    case Datei::SATELLIT:
        return (T * (a - eins) + (b - eins)).wert();
    case Datei::KONST:
    case Datei::KONST2:
        return (K * (a - eins) + (b - eins)).wert();
    case Datei::GROSFELD: // sector x, sector y
        return (I32(100) * (b - eins) + (a - eins)).wert();
    case Datei::MUELL: // file m, x, y
        return (I32(250) * (b - eins) + (c - eins)).wert();
    default: // one index n: record n - 1
        return (a - eins).wert();
    }
}

std::string Zugriffsschicht::dateiName(Datei d, std::int32_t m) {
    if (d == Datei::MUELL) return std::string("MUELL") + ZahlText(m) + ".REC";
    return info(d).name;
}

std::string Zugriffsschicht::minenDateiName(std::int32_t m) { return "WR_MINE" + ZahlText(m) + ".REC"; }

std::string Zugriffsschicht::pfad(const std::string& dateiName) const {
    return m_version.Verzeichnis.text() + dateiName;
}

Zugriffsschicht::Slot& Zugriffsschicht::slot(Datei d) {
    return info(d).einByteSlot ? m_einByteSlot : m_slots[static_cast<std::size_t>(d)];
}

bool Zugriffsschicht::fehlgeschlagen(const EaFehler& f) {
    m_fehler = f;
    m_dateiende = false;
    return false;
}

bool Zugriffsschicht::binden(Slot& s, const std::string& name) {
    schliessenSlot(s);
    s.gebunden = true;
    s.offen = s.datei.oeffnen(pfad(name), BinaerDatei::Art::LesenSchreiben);
    if (!s.offen) return fehlgeschlagen(s.datei.fehler());
    return true;
}

bool Zugriffsschicht::schliessenSlot(Slot& s) {
    const bool warOffen = s.offen;
    s.gebunden = false;
    s.offen = false;
    if (warOffen && !s.datei.schliessen()) return fehlgeschlagen(s.datei.fehler());
    return true;
}

bool Zugriffsschicht::zugriff(Datei d, int modus, Index idx, void* puffer, std::size_t groesse) {
    const DateiInfo& inf = info(d);
    Slot& s = slot(d);
    if (modus < kOeffnen || modus > kEinzelSchreiben)
        return fehlgeschlagen(EaFehler{inf.name, "Ungültiger Zugriffsmodus"});
    const bool liest = modus == kLesen || modus == kEinzelLesen;
    const bool schreibt = modus == kSchreiben || modus == kEinzelSchreiben;
    if ((liest || schreibt) && (puffer == nullptr || groesse != static_cast<std::size_t>(inf.satzgroesse)))
        return fehlgeschlagen(EaFehler{inf.name, "Falsche Satzgröße"});

    bool ok = true;
    if (modus == kOeffnen || modus == kEinzelLesen || modus == kEinzelSchreiben) {
        // For MUELL the file number is the first index argument (mode 0 passes it too).
        ok = binden(s, dateiName(d, idx.a));
    }
    if (liest || schreibt) {
        if (!s.offen) {
            ok = s.gebunden ? false : fehlgeschlagen(EaFehler{inf.name, "Datei nicht geöffnet"});
        } else {
            const std::int64_t offset = static_cast<std::int64_t>(satzNummer(d, m_zaehler, idx)) * inf.satzgroesse;
            const bool r = liest ? s.datei.lesen(offset, puffer, groesse) : s.datei.schreiben(offset, puffer, groesse);
            if (!r) {
                ok = fehlgeschlagen(s.datei.fehler());
                if (liest) {
                    const auto laenge = s.datei.groesse();
                    m_dateiende = laenge && offset + static_cast<std::int64_t>(groesse) > *laenge;
                }
            }
        }
    }
    if (modus == kSchliessen || modus == kEinzelLesen || modus == kEinzelSchreiben) {
        if (!schliessenSlot(s)) ok = false;
    }
    return ok;
}

bool Zugriffsschicht::mine(int modus, std::int32_t m, std::int32_t x, std::int32_t y, std::int32_t spieler,
                           std::int32_t menge, TMinenSatz& puffer) {
    Slot& s = m_minenSlot;
    if (modus < kOeffnen || modus > kEinzelSchreiben)
        return fehlgeschlagen(EaFehler{"WR_MINE", "Ungültiger Zugriffsmodus"});
    bool ok = true;
    if (modus == kOeffnen || modus == kEinzelLesen || modus == kEinzelSchreiben) ok = binden(s, minenDateiName(m));

    const bool liest = modus == kLesen || modus == kEinzelLesen;
    const bool schreibt = modus == kSchreiben || modus == kEinzelSchreiben;
    if (liest || schreibt) {
        if (!s.offen) {
            ok = false;
        } else if (auto groesse = s.datei.groesse(); !groesse) {
            ok = fehlgeschlagen(s.datei.fehler());
        } else {
            const std::int64_t anzahl = *groesse / kMinenSatz;
            std::int64_t gefunden = -1;
            TMinenSatz satz{};
            for (std::int64_t r = 0; r < anzahl; ++r) {
                if (!s.datei.lesen(r * kMinenSatz, &satz, sizeof satz)) {
                    ok = fehlgeschlagen(s.datei.fehler());
                    break;
                }
                if (satz.x.get() == x && satz.y.get() == y && satz.spieler.get() == spieler) {
                    gefunden = r;
                    break;
                }
            }
            if (ok && liest) {
                puffer = gefunden >= 0 ? satz : TMinenSatz{};
            } else if (ok && schreibt) {
                if (gefunden >= 0) {
                    satz.menge = menge;
                } else {
                    satz = TMinenSatz{};
                    satz.x = x;
                    satz.y = y;
                    satz.menge = menge;
                    satz.spieler = spieler;
                }
                const std::int64_t ziel = gefunden >= 0 ? gefunden : anzahl;
                if (!s.datei.schreiben(ziel * kMinenSatz, &satz, sizeof satz)) ok = fehlgeschlagen(s.datei.fehler());
                else puffer = satz;
            }
        }
    }
    if (modus == kSchliessen || modus == kEinzelLesen || modus == kEinzelSchreiben) {
        if (!schliessenSlot(s)) ok = false;
    }
    return ok;
}

} // namespace quasaron
