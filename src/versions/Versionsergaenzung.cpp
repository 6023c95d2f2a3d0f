/*
 * Turns the check of a version directory into a verdict for the version selection, and completes a
 * version that was left incomplete. VersionsdateienPruefen runs Versionsbestand::pruefen, finds
 * the counts confirmed by whole files, and rejects the counts when a file would exceed 32-bit
 * record numbers (SatzzahlenFehler) or when short files contradict them. Otherwise it lists the
 * missing or short files with the bytes and the question to ask. VersionErgaenzen then checks the
 * free space (PlatzReicht) and rewrites those files through Satzschreiber, reporting progress per
 * file.
 */
#include "versions/Versionsergaenzung.h"

#include "store/Datei.h"
#include "store/TVersionSatz.h"
#include "store/Zahlen.h"
#include "store/Zugriffsschicht.h"
#include "versions/Satzschreiber.h"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

namespace quasaron {

namespace {

constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
// Bit i of a count mask stands for kZaehlernamen[i] and for the i-th field in Zaehlerwert; both
// tables must keep this order.
constexpr int kZaehler = 7;
constexpr const char* kZaehlernamen[kZaehler] = {"Spieleranzahl",      "Galaxieanzahl", "Sonnenanzahl",
                                                 "Planetenanzahl",     "Flottenanzahl", "Satellitenanzahl",
                                                 "Konstruktionsanzahl"};
// Files named in a question before "und … weitere".
constexpr std::size_t kGenannt = 8;

std::int32_t Zaehlerwert(const TSpieldaten& z, int i) {
    const Int32LE* felder[kZaehler] = {&z.Spieleranzahl,      &z.Galaxieanzahl, &z.Sonnenanzahl,
                                       &z.Planetenanzahl,     &z.Flottenanzahl, &z.Satellitenanzahl,
                                       &z.Konstruktionsanzahl};
    return felder[i]->get();
}

// Saturating sum, so totals over absurd sizes stop at kMax instead of wrapping.
std::uint64_t Plus(std::uint64_t a, std::uint64_t b) {
    return b > kMax - a ? kMax : a + b;
}

std::uint64_t Mal(std::uint64_t a, std::uint64_t b) {
    return a != 0 && b > kMax / a ? kMax : a * b;
}

// "A", "A und B", "A, B und C".
std::string Aufzaehlung(const std::vector<std::string>& teile) {
    std::string text;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        // With three parts the separators are ", " then " und ", giving "A, B und C"; a single
        // part stands alone.
        if (i > 0) text += i + 1 == teile.size() ? " und " : ", ";
        text += teile[i];
    }
    return text;
}

// "der Spieleranzahl 1.000" for each count of the mask.
std::vector<std::string> Zaehlertexte(const TSpieldaten& z, unsigned maske) {
    std::vector<std::string> texte;
    for (int i = 0; i < kZaehler; ++i)
        if (maske & (1u << i))
            texte.push_back(std::string("der ") + kZaehlernamen[i] + " " +
                            (Zaehlerwert(z, i) < 0 ? "-" : "") +
                            TausenderText(static_cast<std::uint64_t>(
                                std::abs(static_cast<std::int64_t>(Zaehlerwert(z, i))))));
    return texte;
}

// "1.129,4 MB"
std::string Megabytes(std::uint64_t bytes) {
    // Tenths of a MiB, rounded half up: 0x80000 is half a MiB. For 1,572,864 bytes: 1 × 10 +
    // ((524,288 × 10 + 524,288) >> 20) = 10 + 5, giving "1,5 MB". A remainder that rounds to 10
    // carries into the whole part.
    const std::uint64_t zehntel = (bytes >> 20) * 10 + (((bytes & 0xFFFFF) * 10 + 0x80000) >> 20);
    return TausenderText(zehntel / 10) + "," + std::to_string(zehntel % 10) + " MB";
}

std::string Dateiname(const Bestandsbefund& b) {
    return b.bisDatei.empty() ? b.datei : b.datei + " bis " + b.bisDatei;
}

// A missing range needs each file's full size times the number of files; a short file needs only
// the difference; other findings need nothing.
std::uint64_t Fehlende(const Bestandsbefund& b) {
    if (b.art == Bestandsart::Fehlt) return Mal(b.erwartet, b.dateien);
    return b.erwartet > b.ist ? b.erwartet - b.ist : 0;
}

// "a, b, c" and, when more were not named, " und 12 weitere".
std::string Liste(const std::vector<std::string>& genannt, std::uint64_t weitere) {
    std::string text;
    for (std::size_t i = 0; i < genannt.size(); ++i)
        text += (i > 0 ? ", " : "") + genannt[i];
    return weitere > 0 ? text + " und " + TausenderText(weitere) + " weitere" : text;
}

// Names at most kGenannt missing entries and kGenannt short files; the rest are only counted.
std::string Frage(const std::vector<Bestandsbefund>& ergaenzen, std::uint64_t benoetigt) {
    std::vector<std::string> fehlt, kurz;
    std::uint64_t fehlende = 0, fehlendeGenannt = 0, kurze = 0;
    for (const Bestandsbefund& b : ergaenzen) {
        if (b.art == Bestandsart::Fehlt) {
            fehlende += b.dateien;
            // A range counts with all its files. Example: findings of 1, 5 and 1 files give
            // fehlende 7; with the name cap reached, later files go only into the "weitere"
            // number.
            if (fehlt.size() == kGenannt) continue;
            fehlt.push_back(Dateiname(b));
            fehlendeGenannt += b.dateien;
        } else {
            ++kurze;
            if (kurz.size() == kGenannt) continue;
            kurz.push_back(b.datei + " (" + TausenderText(b.ist) + " statt " + TausenderText(b.erwartet) +
                           " Bytes)");
        }
    }
    std::string text = "Die Version ist unvollständig; vermutlich wurde ihre Erstellung abgebrochen.";
    // fehlende 1 can only come from a single finding of one file, so fehlt has a first entry.
    if (fehlende == 1)
        text += "\rEs fehlt eine Datei: " + fehlt.front() + ".";
    else if (fehlende > 1)
        text += "\rEs fehlen " + TausenderText(fehlende) +
                " Dateien: " + Liste(fehlt, fehlende - fehlendeGenannt) + ".";
    if (kurze > 0)
        text += std::string(kurze == 1 ? "\rZu kurz ist " : "\rZu kurz sind ") +
                Liste(kurz, kurze - kurz.size()) + ".";
    text += "\rSollen die fehlenden Datensätze ergänzt werden (" + Megabytes(benoetigt) +
            ")? Was die Dateien schon enthalten, bleibt erhalten.";
    return text;
}

} // namespace

// Checks each access-layer file in order and reports the first whose record count exceeds the
// int32 maximum.
std::optional<std::string> SatzzahlenFehler(const TSpieldaten& zaehler, unsigned bestaetigt) {
    constexpr auto kGrenze = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    for (int i = 0; i < static_cast<int>(Datei::Anzahl); ++i) {
        const auto d = static_cast<Datei>(i);
        const std::uint64_t saetze = Satzschreiber::satzAnzahl(d, zaehler);
        if (saetze <= kGrenze) continue;
        const unsigned alle = Satzschreiber::zaehlerVon(d);
        // Example: a file following counts 0b011 with 0b001 confirmed names only count bit 1; if
        // every count of the file is confirmed, all of them are named.
        const unsigned verdaechtig = (alle & ~bestaetigt) != 0 ? alle & ~bestaetigt : alle;
        return "Die Spieldaten der Version sind beschädigt: Mit " +
               Aufzaehlung(Zaehlertexte(zaehler, verdaechtig)) + " hätte " + Zugriffsschicht::dateiName(d) +
               " " + (saetze == kMax ? "über " : "") + TausenderText(saetze) +
               " Datensätze, mehr als eine Datei fassen kann (" + TausenderText(kGrenze) +
               ").\rDie Version kann nicht ausgewählt werden.";
    }
    return std::nullopt;
}

Dateilage VersionsdateienPruefen(const std::string& verzeichnis, const TSpieldaten& zaehler) {
    Dateilage lage;
    const Versionsbestand bestand(zaehler);
    const Bestandsbericht bericht = bestand.pruefen(verzeichnis);
    if (bericht.fehler) {
        lage.fehler = bericht.fehler;
        return lage;
    }

    // Counts confirmed by a whole file: one that follows them and is as long as they make it.
    std::set<std::string> unvollstaendig;
    // Laenger and Angerissen are left out, so a file that is longer than expected still confirms
    // its counts.
    for (const Bestandsbefund& b : bericht.befunde)
        if (b.art == Bestandsart::Fehlt || b.art == Bestandsart::KeineDatei || b.art == Bestandsart::Kuerzer)
            unvollstaendig.insert(b.datei);
    unsigned bestaetigt = 0;
    // Only files of m_dateien with a non-zero expected size confirm; an expected size of 0 says
    // nothing about the counts.
    for (const Solldatei& s : bestand.dateien())
        if (s.groesse > 0 && unvollstaendig.count(s.name) == 0) bestaetigt |= s.zaehler;
    if (auto text = SatzzahlenFehler(zaehler, bestaetigt)) {
        lage.art = Dateilage::Art::Beschaedigt;
        lage.text = std::move(*text);
        return lage;
    }
    // Short files a killed creation does not explain (not the last ones it wrote), each
    // with the counts no whole file confirms. A count that is the only one of a file is
    // damaged; a file with several is explained by one of those, or else names them all.
    std::vector<std::pair<const Bestandsbefund*, unsigned>> kurz;
    // The last file present is excluded because a killed creation explains its shortness. A short
    // file whose counts are all confirmed is a damaged file and is left for completion.
    for (const Bestandsbefund& b : bericht.befunde)
        if (b.art == Bestandsart::Kuerzer && b.soll.reihenfolge != bericht.letzteVorhandene &&
            (b.soll.zaehler & ~bestaetigt) != 0)
            kurz.push_back({&b, b.soll.zaehler & ~bestaetigt});
    unsigned beschaedigt = 0;
    // First pass: a short file with a single unconfirmed count makes that count damaged.
    for (const auto& [b, zaehlerBits] : kurz)
        if ((zaehlerBits & (zaehlerBits - 1)) == 0) beschaedigt |= zaehlerBits;
    // Second pass: a file not explained by a count marked so far marks all its unconfirmed counts.
    // Example: file A {Sonnen} and file B {Sonnen, Planeten} mark only Sonnen; a lone file C
    // {Flotten, Satelliten} marks both.
    for (const auto& [b, zaehlerBits] : kurz)
        if ((zaehlerBits & beschaedigt) == 0) beschaedigt |= zaehlerBits;
    if (beschaedigt != 0) {
        std::string text = "Die Spieldaten der Version passen nicht zu ihren Dateien: ";
        bool erste = true;
        for (int i = 0; i < kZaehler; ++i) {
            if (!(beschaedigt & (1u << i))) continue;
            // Every bit of beschaedigt came from some entry of kurz, so find_if always finds one;
            // the first such file serves as the example.
            const Bestandsbefund* beispiel = std::find_if(kurz.begin(), kurz.end(), [&](const auto& k) {
                                                 return k.second & (1u << i);
                                             })->first;
            text += std::string(erste ? "Nach " : "; nach ") + Zaehlertexte(zaehler, 1u << i).front() +
                    " müsste " + beispiel->datei + " " + TausenderText(beispiel->erwartet) +
                    " Bytes haben, es sind " + TausenderText(beispiel->ist);
            erste = false;
        }
        lage.art = Dateilage::Art::Beschaedigt;
        lage.text = text +
                    ".\rDie Spieldaten (GAMEDATA.REC) sind vermutlich beschädigt; die Version kann nicht "
                    "ausgewählt werden.";
        return lage;
    }

    // Reached only when no count is damaged. This includes short files with confirmed counts and
    // the last file a killed creation left.
    lage.ergaenzen = bericht.fehlendOderKuerzer();
    if (lage.ergaenzen.empty()) return lage;
    for (const Bestandsbefund& b : lage.ergaenzen)
        lage.benoetigt = Plus(lage.benoetigt, Fehlende(b));
    lage.art = Dateilage::Art::Unvollstaendig;
    lage.text = Frage(lage.ergaenzen, lage.benoetigt);
    return lage;
}

Ergebnis<void> VersionErgaenzen(const std::string& verzeichnis, const TSpieldaten& zaehler,
                                const std::vector<Bestandsbefund>& ergaenzen,
                                const Ergaenzungsfortschritt& fortschritt) {
    std::uint64_t benoetigt = 0, alle = 0;
    for (const Bestandsbefund& b : ergaenzen) {
        benoetigt = Plus(benoetigt, Fehlende(b));
        alle = Plus(alle, b.dateien);
    }
    // Checked before anything is written: a refusal leaves every file untouched.
    const std::optional<std::uint64_t> frei = FreierPlatz(verzeichnis);
    if (!PlatzReicht(benoetigt, frei)) return EaFehler{verzeichnis, PlatzText(benoetigt, frei)};

    // The version record exists only to bind the access layer to the directory; no other field of
    // it is set.
    TVersionSatz version{};
    version.Verzeichnis.setzen(verzeichnis);
    Zugriffsschicht daten(version, zaehler);
    Satzschreiber schreiber(daten, zaehler);
    std::uint64_t fertig = 0;
    const auto weiter = [&] {
        if (fortschritt) fortschritt(++fertig, alle);
    };
    for (const Bestandsbefund& b : ergaenzen) {
        const Solldatei& s = b.soll;
        // GAMEDATA must already exist, since its counts were read from it, so it is never
        // rewritten here.
        if (s.datei == Datei::GAMEDATA) continue; // read already: it is there
        if (s.datei == Datei::MUELL) {
            // A range covers files nummer to nummer + dateien − 1; each one is a progress step.
            for (std::uint64_t i = 0; i < b.dateien; ++i) {
                if (auto r = schreiber.ergaenzen(Datei::MUELL, s.nummer + static_cast<std::int32_t>(i)); !r)
                    return r;
                weiter();
            }
            continue;
        }
        // A troop-type file is rewritten by its type number; every other file goes through its
        // access-layer entry.
        auto r = s.datei == Datei::Anzahl ? schreiber.truppentypenErgaenzen(s.nummer)
                                          : schreiber.ergaenzen(s.datei);
        if (!r) return r;
        weiter();
    }
    return {};
}

std::string PlatzText(std::uint64_t benoetigt, std::optional<std::uint64_t> frei) {
    return "Auf dem Datenträger ist nicht genug Platz.\rBenötigt: " + Megabytes(benoetigt) +
           ", frei: " + Megabytes(frei.value_or(0)) + "; ein Zehntel des freien Platzes bleibt frei.";
}

// Example: 1,000 bytes free keeps 100 in reserve and allows at most 900. When the free space is
// unknown, the answer is yes. *frei − reserve cannot underflow.
bool PlatzReicht(std::uint64_t benoetigt, std::optional<std::uint64_t> frei) {
    if (!frei) return true;
    const std::uint64_t reserve = *frei / 10;
    return benoetigt <= *frei - reserve;
}

} // namespace quasaron
