#pragma once
// Creating a version: the registry record and the game data from the entered texts,
// the checks before anything is written, and the writing of every record file with
// zeroed records. The position advances by 3 after each step, 29 steps in all.

#include "app/Programmzustand.h"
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

    // Called after each file with the position (0 … 87) and the file just written.
    using Fortschritt = std::function<void(int position, const std::string& datei)>;

    Versionserstellung(Programmzustand& zustand, const Versionsangaben& angaben);

    const TVersionSatz& satz() const { return m_satz; }
    const TSpieldaten& spieldaten() const { return m_spieldaten; }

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

private:
    using Melden = std::function<void(const std::string& datei, bool schritt)>;
    Ergebnis<void> dateienSchreiben(const Melden& melden);

    Programmzustand& m_zustand;
    std::string m_verzeichnis;
    TVersionSatz m_satz{};
    TSpieldaten m_spieldaten{};
};

} // namespace quasaron
