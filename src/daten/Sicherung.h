#pragma once
// sichern: a version folder copied whole into a backup folder, as
// <Sicherungsordner>/JJJJ-MM-TT_hh-mm-ss/. The default backup folder lies beside the
// version folder and is named after it ("…/spiel17/" → "…/spiel17.sicherung/").
// The copy is made under the temporary name "<name>.tmp", every file and folder of it
// flushed to the device, and then renamed to its name in one step: a backup is whole
// or absent, and a folder left by an interrupted run keeps its temporary name and
// never counts as a backup. A second backup of the same second is named "<name>_2",
// then "_3" …; the rename never replaces a folder, so backups never collide.

#include "daten/Datenergebnis.h"

#include <compare>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace quasaron {

class Sicherung {
public:
    static constexpr const char* kEndung = ".sicherung";
    static constexpr const char* kTempEndung = ".tmp";

    // The second and the sequence number (1 for the first) a backup's name tells.
    struct Stempel {
        std::string sekunde; // "2026-12-13_18-05-00"
        int folge = 1;
        auto operator<=>(const Stempel&) const = default;
    };

    // The backup folder beside a version folder, as an absolute path ending with the separator.
    static std::string ordnerNeben(const std::string& versionsverzeichnis);
    // "2026-12-13_18-05-00" for folge 1, "2026-12-13_18-05-00_2" for folge 2 …
    static std::string name(const std::tm& zeit, int folge);
    // The stamp of a finished backup's folder name; nothing for every other name,
    // temporary folders among them.
    static std::optional<Stempel> stempel(std::string_view name);

    // Copies the version folder (files byte for byte, subfolders with theirs) into a
    // new backup inside ordner, which is created when it is missing; zeitpunkt names
    // it (local time). Returns the backup's path, ending with the separator. Refused
    // before anything is written: a missing version folder, a backup folder inside the
    // version folder, anything in it that is neither a regular file nor a folder (a
    // pipe, a device; a folder under a record file's name). On a failure while copying
    // nothing of the backup is left, nor the backup folder when this run created it.
    static Datenergebnis<std::string> anlegen(const std::string& versionsverzeichnis,
                                              const std::string& ordner, std::time_t zeitpunkt);

    // The newest finished backup in ordner (by the stamp of its name), ending with the
    // separator; nothing when there is none or ordner cannot be read.
    static std::optional<std::string> neueste(const std::string& ordner);
    // The newest finished backup in the backup folder beside a version folder.
    static std::optional<std::string> neuesteDerVersion(const std::string& versionsverzeichnis) {
        return neueste(ordnerNeben(versionsverzeichnis));
    }
};

} // namespace quasaron
