/*
 * Maps each record file to a slot, binds and opens the file there, and reads or writes one record
 * at satzNummer times the record size. Files whose table entry sets einByteSlot share one slot,
 * and mine files have their own; every other file has the slot at its enum value. Binding a slot
 * first closes whatever file it held. Modes 0 and 1 only open and close, modes 2 and 3 need an
 * earlier open of the same slot, and modes 4 and 5 do all three in one call. The slot keeps a
 * failed open's error, so later reads and writes report it.
 */
#include "store/Zugriffsschicht.h"

#include "store/Minensuche.h"
#include "store/Zahlen.h"

#include <cerrno>
#include <cstring>

namespace quasaron {

namespace {

// 32-bit signed arithmetic with wrap-around, without undefined behaviour.
struct I32 {
    // Holds the raw bits. Unsigned addition, subtraction and multiplication wrap modulo 2^32
    // without undefined behaviour.
    std::uint32_t v;
    I32(std::int32_t x) : v(static_cast<std::uint32_t>(x)) {}
    // The unused int tag separates construction from raw bits from the signed-value constructor,
    // which converts.
    I32(std::uint32_t x, int) : v(x) {}
    friend I32 operator+(I32 l, I32 r) { return {l.v + r.v, 0}; }
    friend I32 operator-(I32 l, I32 r) { return {l.v - r.v, 0}; }
    friend I32 operator*(I32 l, I32 r) { return {l.v * r.v, 0}; }
    std::int32_t wert() const { return static_cast<std::int32_t>(v); }
};

// Kept as a 64-bit value so that entry index times record size is computed without 32-bit
// overflow.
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
        // Galaxy is outermost. With N = 4, player 2 in galaxy 3 is record 4 * 2 + 1 = 9.
        return (N * (b - eins) + (a - eins)).wert();
    case Datei::SONNE: // galaxy g, sun s
        return (S * (a - eins) + (b - eins)).wert();
    case Datei::PLANET1:
    case Datei::PLANET2: // galaxy g, sun s, planet q
        // With S = 10 and P = 5, galaxy 2, sun 3, planet 4 is record 50 * 1 + 5 * 2 + 3 = 63.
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
        // The first index only chooses the file, through dateiName, and takes no part in the
        // record number. b steps by 250 records and c by one.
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

Ergebnis<void> Zugriffsschicht::binden(Slot& s, const std::string& name) {
    const Ergebnis<void> zu = schliessenSlot(s);
    // gebunden is set even when the open fails; s.fehler then keeps the error for the reads and
    // writes that follow.
    s.gebunden = true;
    s.nurLesen.reset();
    s.fehler.reset();
    const std::string p = pfad(name);
    s.offen = s.datei.oeffnen(p, BinaerDatei::Art::LesenSchreiben);
    if (!s.offen) {
        // errno is taken before the second open, which may change it.
        const int nummer = errno;
        const EaFehler f = s.datei.fehler();
        // A file that may only be read still serves the reads.
        if ((nummer == EACCES || nummer == EROFS || nummer == EPERM) &&
            s.datei.oeffnen(p, BinaerDatei::Art::NurLesen)) {
            s.offen = true;
            // The read-write error is kept so that writes through this slot fail with it while
            // reads go on.
            s.nurLesen = f;
        } else {
            s.fehler = f;
            return f;
        }
    }
    // After a successful open the result is that of closing the slot's previous file, so a failed
    // close is still reported.
    return zu;
}

Ergebnis<void> Zugriffsschicht::schliessenSlot(Slot& s) {
    // State is cleared before the close, so the slot counts as closed even when schliessen fails.
    // A close error is returned only for a slot that was open.
    const bool warOffen = s.offen;
    s.gebunden = false;
    s.offen = false;
    s.nurLesen.reset();
    s.fehler.reset();
    if (warOffen && !s.datei.schliessen()) return s.datei.fehler();
    return {};
}

Ergebnis<void> Zugriffsschicht::oeffnen(Datei d, std::int32_t m) {
    return ohneLesung(zugriff(d, Modus::Oeffnen, Index{m, 0, 0}, {}));
}

Ergebnis<void> Zugriffsschicht::schliessen(Datei d) {
    return ohneLesung(zugriff(d, Modus::Schliessen, Index{}, {}));
}

Ergebnis<Satzlesung> Zugriffsschicht::zugriff(Datei d, Modus modus, Index idx, std::span<std::uint8_t> puffer) {
    const DateiInfo& inf = info(d);
    Slot& s = slot(d);
    const bool liest = modus == Modus::Lesen || modus == Modus::EinzelLesen;
    const bool schreibt = modus == Modus::Schreiben || modus == Modus::EinzelSchreiben;
    // Modes 0 and 1 pass an empty buffer and skip this check.
    if ((liest || schreibt) && puffer.size() != static_cast<std::size_t>(inf.satzgroesse))
        return EaFehler{inf.name, "Falsche Satzgröße"};

    std::optional<EaFehler> fehler;
    Satzlesung lesung;
    if (modus == Modus::Oeffnen || modus == Modus::EinzelLesen || modus == Modus::EinzelSchreiben) {
        // For MUELL the file number is the first index argument (mode 0 passes it too).
        if (Ergebnis<void> e = binden(s, dateiName(d, idx.a)); !e) fehler = e.fehler();
    }
    if ((liest || schreibt) && !fehler) {
        if (!s.offen) {
            fehler = s.fehler ? *s.fehler : EaFehler{inf.name, "Datei nicht geöffnet"};
        } else if (schreibt && s.nurLesen) {
            fehler = *s.nurLesen;
        } else {
            // The record number is 32-bit and the offset 64-bit. For example, record 63 of
            // 200-byte records starts at byte 12600.
            const std::int64_t offset = static_cast<std::int64_t>(satzNummer(d, m_zaehler, idx)) * inf.satzgroesse;
            if (schreibt) {
                if (!s.datei.schreiben(offset, puffer.data(), puffer.size())) fehler = s.datei.fehler();
            } else if (const auto n = s.datei.lesenBis(offset, puffer.data(), puffer.size()); !n) {
                fehler = s.datei.fehler();
            } else if (*n < puffer.size()) {
                // lesenBis wrote the bytes before the end straight into the buffer.
                lesung.dateiende = true;
                lesung.bytes = *n;
            } else {
                lesung.bytes = *n;
            }
        }
    }
    if (modus == Modus::Schliessen || modus == Modus::EinzelLesen || modus == Modus::EinzelSchreiben) {
        // Closing runs even after an error. Its own error counts only when nothing failed before.
        if (Ergebnis<void> e = schliessenSlot(s); !e && !fehler) fehler = e.fehler();
    }
    if (fehler) return *fehler;
    return lesung;
}

Ergebnis<void> Zugriffsschicht::schreibbar(Datei d, Index idx) {
    Slot& s = slot(d);
    Ergebnis<void> e = binden(s, dateiName(d, idx.a));
    // A file open only for reading counts as not writable, with the error of the read-write open.
    if (e && s.nurLesen) e = *s.nurLesen;
    const Ergebnis<void> zu = schliessenSlot(s);
    // The slot is closed in every case, and an open error takes precedence over a close error.
    if (!e) return e;
    return zu;
}

Ergebnis<void> Zugriffsschicht::mineSchreibbar(std::int32_t m) {
    Slot& s = m_minenSlot;
    Ergebnis<void> e = binden(s, minenDateiName(m));
    if (e && s.nurLesen) e = *s.nurLesen;
    const Ergebnis<void> zu = schliessenSlot(s);
    if (!e) return e;
    return zu;
}

Ergebnis<void> Zugriffsschicht::mine(Modus modus, std::int32_t m, std::int32_t x, std::int32_t y,
                                     std::int32_t spieler, std::int32_t menge, TMinenSatz& puffer) {
    Slot& s = m_minenSlot;
    std::optional<EaFehler> fehler;
    if (modus == Modus::Oeffnen || modus == Modus::EinzelLesen || modus == Modus::EinzelSchreiben)
        if (Ergebnis<void> e = binden(s, minenDateiName(m)); !e) fehler = e.fehler();

    const bool liest = modus == Modus::Lesen || modus == Modus::EinzelLesen;
    const bool schreibt = modus == Modus::Schreiben || modus == Modus::EinzelSchreiben;
    if ((liest || schreibt) && !fehler) {
        if (!s.offen) {
            fehler = s.fehler ? *s.fehler : EaFehler{minenDateiName(m), "Datei nicht geöffnet"};
        } else if (schreibt && s.nurLesen) {
            fehler = *s.nurLesen;
        } else if (Minenfund fund; !MineSuchen(s.datei, x, y, spieler, fund)) {
            fehler = s.datei.fehler();
        } else if (liest) {
            puffer = fund.satz;
        } else {
            // A match gets the amount in place; otherwise a new entry goes behind the last
            // whole entry (over a torn tail).
            TMinenSatz satz = fund.satz;
            if (fund.treffer < 0) {
                satz.x = x;
                satz.y = y;
                satz.spieler = spieler;
            }
            satz.menge = menge;
            const std::int64_t ziel = fund.treffer >= 0 ? fund.treffer : fund.eintraege;
            if (!s.datei.schreiben(ziel * kMinenSatz, &satz, sizeof satz))
                fehler = s.datei.fehler();
            else
                puffer = satz;
        }
    }
    if (modus == Modus::Schliessen || modus == Modus::EinzelLesen || modus == Modus::EinzelSchreiben) {
        if (Ergebnis<void> e = schliessenSlot(s); !e && !fehler) fehler = e.fehler();
    }
    if (fehler) return *fehler;
    return {};
}

} // namespace quasaron
