#include "daten/Export.h"

#include "daten/Blockleser.h"
#include "daten/Satzdatei.h"
#include "records/Schluesselraum.h"
#include "store/TMinenSatz.h"
#include "store/Zahlen.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>

namespace quasaron {

namespace {

// The CSV text of a value of a one-byte field (at most 31 bytes), its length in the last byte.
using Tafeleintrag = std::array<char, 32>;

// How a column's value is read: integers, most of the columns, and short strings as
// Ganzzahl and Text read them (little-endian in their width; a length byte and at most n
// characters), a field of one byte for CSV from the text of each of its 256 values, made
// once by its kind (no digits to work out, no branch on their number), any other through
// its kind.
enum class Lesart : std::uint8_t { Tafel, Text, U8, S8, U16, S16, U32, S32, Ganzzahl, Sonst };

// A field's place in the records of a row, taken out of the description once.
struct Spalte {
    const Feldbeschreibung* feld;
    std::size_t satz;
    std::size_t offset; // of element 1
    int je;             // the key the field repeats per, or -1
    std::size_t schritt;
    Lesart lesart = Lesart::Sonst;
    std::vector<Tafeleintrag> tafel; // Lesart::Tafel: by the byte's value

    static Spalte von(const Feldbeschreibung& f, const Csvwerte* csv, bool roh) {
        Spalte s{&f, static_cast<std::size_t>(f.satz), f.offset, f.jeSchluessel, f.schritt, Lesart::Sonst,
                 {}};
        const Ganzzahl* g = std::get_if<Ganzzahl>(&f.art);
        if (csv && f.bytes() == 1 && s.tafelMachen(*csv, roh)) {
            s.lesart = Lesart::Tafel;
        } else if (g) {
            s.lesart = g->breite == 1   ? (g->vorzeichen ? Lesart::S8 : Lesart::U8)
                       : g->breite == 2 ? (g->vorzeichen ? Lesart::S16 : Lesart::U16)
                       : g->breite == 4 ? (g->vorzeichen ? Lesart::S32 : Lesart::U32)
                                        : Lesart::Ganzzahl;
        } else if (std::holds_alternative<Text>(f.art)) {
            s.lesart = Lesart::Text;
        }
        return s;
    }
    bool tafelMachen(const Csvwerte& csv, bool roh) {
        std::vector<Tafeleintrag> t(256);
        char text[Csvwerte::kRealBytes];
        for (int b = 0; b < 256; ++b) {
            const auto byte = static_cast<std::uint8_t>(b);
            const Inhalt w = FeldInhalt(feld->art, &byte);
            const auto n = static_cast<std::size_t>(csv.wert(text, FeldwertVon(w, roh)) - text);
            if (n >= sizeof(Tafeleintrag)) return false;
            std::copy_n(text, n, t[static_cast<std::size_t>(b)].begin());
            t[static_cast<std::size_t>(b)].back() = static_cast<char>(n);
        }
        tafel = std::move(t);
        return true;
    }
    // A short string as Text reads it, trimmed as the tools show it.
    Feldwert kurztext(const std::uint8_t* p) const {
        Feldwert w;
        w.art = Feldwert::Art::Satztext;
        const std::size_t laenge =
            std::min<std::size_t>(p[0], static_cast<std::size_t>(std::get<Text>(feld->art).n));
        w.text = Getrimmt(std::string_view(reinterpret_cast<const char*>(p + 1), laenge));
        return w;
    }
    static std::uint32_t u16(const std::uint8_t* p) { return static_cast<std::uint32_t>(p[0] | p[1] << 8); }
    static std::uint32_t u32(const std::uint8_t* p) {
        return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    }
};

// A read that stopped: the system's error, or the end of a file that shrank meanwhile.
Abbruch Lesefehler(const Lesedatei& l, const Blockleser& leser) {
    if (leser.dateiende()) return Abbruch{"Die Datei „" + l.pfad + "“ wurde während des Lesens kürzer."};
    return AbbruchWegen(l.datei.fehler());
}

Datenergebnis<void> Minen(const Schluesselraum& raum, Lesedatei& l, const Exportwahl& wahl,
                          Tabelle& tabelle) {
    if (!l.datei.offen()) return {};
    const Dateibeschreibung& d = raum.datei();
    Blockleser leser(l.datei, sizeof(TMinenSatz));
    const std::int64_t eintraege = l.groesse / static_cast<std::int64_t>(sizeof(TMinenSatz));
    for (std::int64_t r = 0; r < eintraege && tabelle.ok(); ++r) {
        const std::uint8_t* p = leser.satz(r);
        if (!p) return Lesefehler(l, leser);
        tabelle.zahl(raum.von(0));
        for (int k = 1; k < raum.schluesselAnzahl(); ++k)
            tabelle.zahl(ZahlHolen(p + d.suchschluesselOffset(k), 4, true));
        for (const Feldbeschreibung& f : d.felder()) {
            const Inhalt w = FeldInhalt(f.art, p + f.offset);
            tabelle.wert(FeldwertVon(w, wahl.roh));
        }
        tabelle.zeileEnde();
    }
    return {};
}

// Bytes the CSV text of a field takes at most.
std::size_t CsvBytes(const Feldart& art) {
    const auto liste = [](std::span<const char* const> eintraege) {
        std::size_t n = Csvwerte::kZahlBytes;
        for (const char* e : eintraege)
            n = std::max(n, Csvwerte::textBytes(std::string_view(e).size()));
        return n;
    };
    return std::visit(
        [&](const auto& a) -> std::size_t {
            using A = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<A, Real>)
                return Csvwerte::kRealBytes;
            else if constexpr (std::is_same_v<A, Text> || std::is_same_v<A, Textauswahl>)
                return Csvwerte::textBytes(static_cast<std::size_t>(a.n));
            else if constexpr (std::is_same_v<A, Auswahl> || std::is_same_v<A, Bitauswahl>)
                return liste(a.eintraege);
            else
                return Csvwerte::kZahlBytes;
        },
        art);
}

// The cells of a CSV row, written straight into the table's buffer.
// Each cell is followed by the separator; the row's line end takes the place of the last.
// Taken and given back by value, so that the write position stays in a register while
// the bytes go out.
struct Csvzellen {
    const Csvwerte* csv;
    char* z;
    char trenner;
    void zahl(std::int64_t w) {
        z = Csvwerte::zahl(z, w);
        *z++ = trenner;
    }
    void wert(const Feldwert& w) {
        z = csv->wert(z, w);
        *z++ = trenner;
    }
    void tafel(const Tafeleintrag& e) {
        std::memcpy(z, e.data(), e.size());
        z += e.back();
        *z++ = trenner;
    }
    void zeilenende() {
        z[-1] = '\r';
        *z++ = '\n';
    }
};

// The cells of a row of any format, through the table.
struct Tabellenzellen {
    Tabelle* tabelle;
    void zahl(std::int64_t w) { tabelle->zahl(w); }
    void wert(const Feldwert& w) { tabelle->wert(w); }
    void tafel(const Tafeleintrag&) {} // tables are made for CSV only
    void zeilenende() { tabelle->zeileEnde(); }
};

template <typename Zellen>
Zellen Zeile(Zellen zellen, const Schluesselwerte& k, const std::vector<Spalte>& spalten,
             const std::vector<const std::uint8_t*>& satz, bool roh) {
    for (const std::int32_t wert : k)
        zellen.zahl(wert);
    for (const Spalte& s : spalten) {
        const std::uint8_t* p = satz[s.satz] + s.offset;
        if (s.je >= 0) p += static_cast<std::size_t>(k[static_cast<std::size_t>(s.je)] - 1) * s.schritt;
        switch (s.lesart) {
        case Lesart::Tafel:
            zellen.tafel(s.tafel[*p]);
            break;
        case Lesart::Text:
            zellen.wert(s.kurztext(p));
            break;
        case Lesart::U8:
            zellen.zahl(p[0]);
            break;
        case Lesart::S8:
            zellen.zahl(static_cast<std::int8_t>(p[0]));
            break;
        case Lesart::U16:
            zellen.zahl(Spalte::u16(p));
            break;
        case Lesart::S16:
            zellen.zahl(static_cast<std::int16_t>(Spalte::u16(p)));
            break;
        case Lesart::U32:
            zellen.zahl(Spalte::u32(p));
            break;
        case Lesart::S32:
            zellen.zahl(static_cast<std::int32_t>(Spalte::u32(p)));
            break;
        case Lesart::Ganzzahl: {
            const Ganzzahl& g = std::get<Ganzzahl>(s.feld->art);
            zellen.zahl(ZahlHolen(p, g.breite, g.vorzeichen));
            break;
        }
        case Lesart::Sonst: {
            const Inhalt w = FeldInhalt(s.feld->art, p);
            zellen.wert(FeldwertVon(w, roh));
            break;
        }
        }
    }
    zellen.zeilenende();
    return zellen;
}

Datenergebnis<void> Zeilen(const Schluesselraum& raum, Lesedatei& l, const Exportwahl& wahl,
                           Tabelle& tabelle) {
    const Dateibeschreibung& d = raum.datei();
    // One reader per record selection, each in its own record order.
    std::vector<std::unique_ptr<Blockleser>> leser;
    for (int s = 0; s < raum.saetze(); ++s)
        leser.push_back(std::make_unique<Blockleser>(l.datei, d.satzgroesse()));
    std::vector<const std::uint8_t*> satz(static_cast<std::size_t>(raum.saetze()));
    std::vector<Spalte> spalten;
    std::size_t zeilenBytes = 2 + d.schluessel().size() * (1 + Csvwerte::kZahlBytes);
    const bool csv = tabelle.format() == Tabellenformat::Csv;
    for (const Feldbeschreibung& f : d.felder()) {
        spalten.push_back(Spalte::von(f, csv ? &tabelle.csv() : nullptr, wahl.roh));
        zeilenBytes += 1 + std::max(CsvBytes(f.art), sizeof(Tafeleintrag));
    }
    Schluesselwerte k;
    for (bool weiter = raum.erste(k); weiter && tabelle.ok(); weiter = raum.naechste(k)) {
        for (int s = 0; s < raum.saetze(); ++s) {
            auto& p = satz[static_cast<std::size_t>(s)];
            p = leser[static_cast<std::size_t>(s)]->satz(raum.satz(s, k));
            if (!p) return Lesefehler(l, *leser[static_cast<std::size_t>(s)]);
        }
        if (csv) {
            const Csvzellen zellen{&tabelle.csv(), tabelle.csvZeile(zeilenBytes), tabelle.csv().trenner()};
            tabelle.csvZeileEnde(Zeile(zellen, k, spalten, satz, wahl.roh).z);
        } else {
            Zeile(Tabellenzellen{&tabelle}, k, spalten, satz, wahl.roh);
        }
    }
    return {};
}

} // namespace

std::vector<std::string> Exportspalten(const Dateibeschreibung& d) {
    std::vector<std::string> spalten;
    for (const Schluessel& s : d.schluessel())
        spalten.emplace_back(s.spaltenname());
    for (const Feldbeschreibung& f : d.felder())
        spalten.push_back(f.name);
    return spalten;
}

Datenergebnis<void> Exportieren(const std::string& verzeichnis, const TSpieldaten& zaehler,
                                const Beschriebene& b, const Exportwahl& wahl, Ausgabe& ausgabe) {
    if (auto grund = ZaehlerUnbrauchbar(*b.beschreibung, zaehler)) return *grund;
    const Schluesselraum raum(*b.beschreibung, b.galaxie, zaehler);
    auto datei = LesedateiOeffnen(verzeichnis, b, raum, zaehler);
    if (!datei) return Abbruch{datei.grund()};
    Tabelle tabelle(ausgabe, wahl.format, wahl.trennzeichen, Exportspalten(*b.beschreibung));
    const Datenergebnis<void> r = b.beschreibung->zugang() == Zugang::Suche
                                      ? Minen(raum, datei.wert(), wahl, tabelle)
                                      : Zeilen(raum, datei.wert(), wahl, tabelle);
    if (!r) return r;
    return tabelle.abschliessen();
}

} // namespace quasaron
