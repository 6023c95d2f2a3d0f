#pragma once
// Creating a version: the registry record and the game data from the entered texts,
// the checks before anything is written, and the writing of every record file with
// zeroed records. The position advances by 3 after each step, 29 steps in all.

#include "store/Programmzustand.h"
#include "store/Ergebnis.h"
#include "store/TSpieldaten.h"
#include "store/TVersionSatz.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quasaron {

// The texts of the creation window's fields, trimmed or not.
struct Versionsangaben {
    std::string verzeichnis; // file-system bytes, ending with the separator
    std::string spielNr;
    std::string spielerNr;
    std::string volk; // Windows-1252
    // Players, galaxies, suns, planets, fleets, satellites, constructions.
    std::array<std::string, 7> anzahlen;
};

class Versionserstellung {
public:
    static constexpr int kSchritt = 3;
    static constexpr int kSchritte = 29;
    static constexpr std::size_t kVerzeichnisMax = 250;

    enum class Pruefung {
        Ok,
        VerzeichnisZuLang, // the directory does not fit the registry's 250 characters
        ZuVieleSaetze,     // a file would hold more records than its numbering reaches
        ZuWenigPlatz,      // the files would not fit on the disk
    };

    // A count field that is no whole number, or below its least value.
    struct Anzahlfehler {
        enum class Art { KeineZahl, ZuKlein };
        int feld; // 0 … 6 in the order of Versionsangaben::anzahlen
        Art art;
        std::int32_t mindestens;
    };
    // The labels of the seven count fields.
    static constexpr const char* kAnzahlLabels[7] = {
        "Spieleranzahl", "Galaxieanzahl",    "Sonnenanzahl",       "Planetenanzahl",
        "Flottenanzahl", "Satellitenanzahl", "Konstruktionsanzahl"};

    // Called after each file with the position (0 … 87) and the file just written.
    using Fortschritt = std::function<void(int position, const std::string& datei)>;

    Versionserstellung(Programmzustand& zustand, const Versionsangaben& angaben);

    const TVersionSatz& satz() const { return m_satz; }
    const TSpieldaten& spieldaten() const { return m_spieldaten; }

    // The directory, trimmed and ending with the separator.
    const std::string& verzeichnis() const { return m_verzeichnis; }

    // Every count must be a whole number (blanks around it allowed, hexadecimal after
    // "$" or "0x"); players, galaxies, suns and planets at least 1, the others at least 0.
    // The first field that breaks this, in the order of the fields.
    static std::optional<Anzahlfehler> anzahlenPruefen(const Versionsangaben& angaben);
    // "„Galaxieanzahl“ muss mindestens 1 sein." (UTF-8)
    static std::string anzahlfehlerText(const Anzahlfehler& fehler);
    // "Spieleranzahl 8, Galaxieanzahl 3, …" (UTF-8)
    static std::string anzahlenText(const TSpieldaten& spieldaten);

    // The registry line (from 0) that names this directory, or -1.
    int eingetrageneZeile() const;
    // The game data of a version the directory already holds: nothing when it has no
    // GAMEDATA.REC, an error when that cannot be read whole.
    std::optional<Ergebnis<TSpieldaten>> vorhandeneSpieldaten() const;

    // Tests made before anything is written.
    Pruefung pruefen() const;

    // The tests of pruefen that the conversion makes too. Record numbers are 32-bit:
    // ZuVieleSaetze when a file of these counts would hold more records than that reaches.
    static Pruefung satzzahlenPruefen(const TSpieldaten& zaehler);
    // ZuWenigPlatz when the bytes do not fit the free space where the directory lies
    // (a free space that cannot be told passes).
    static Pruefung platzPruefen(const std::string& verzeichnis, std::uint64_t benoetigt);
    // The file number m of "MUELL" + m + ".REC" when 1 <= m <= galaxien, else 0.
    static std::int32_t muellNummer(const std::string& name, std::int32_t galaxien);
    // The message of a failed test (UTF-8), for the creation window and the conversion.
    static std::string pruefungsText(Pruefung p, std::uint64_t benoetigt, std::optional<std::uint64_t> frei);
    // Bytes the files still need beyond what the directory already holds.
    std::uint64_t benoetigteBytes() const;
    std::optional<std::uint64_t> freieBytes() const;

    // Creates the directory, appends the registry record (it becomes AktVersion),
    // writes GAMEDATA.REC (it becomes AktSpieldaten) and every record file. Stops at
    // the first failure and returns it; a failed creation leaves no registry record and
    // the former AktVersion and AktSpieldaten.
    Ergebnis<void> ausfuehren(const Fortschritt& fortschritt);
    // Registers the version the directory already holds as it is: the registry record
    // of the entered directory, game, player and people name, with the game data found
    // there. Both become current; nothing is written into the directory.
    Ergebnis<void> uebernehmen(const TSpieldaten& vorhandene);

private:
    using Melden = std::function<void(const std::string& datei, bool schritt)>;
    Ergebnis<void> dateienSchreiben(const Melden& melden);

    Programmzustand& m_zustand;
    std::string m_verzeichnis;
    TVersionSatz m_satz{};
    TSpieldaten m_spieldaten{};
};

} // namespace quasaron
