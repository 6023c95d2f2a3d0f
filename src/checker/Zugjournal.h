#pragma once
// The journal of a turn file rewritten in place (a file with several links, or in a
// folder that takes no new file), where a kill would leave it half new, half old.
// Before the first byte changes, the file's content is kept in ZUGDATEI.JNL in the
// settings directory together with the path it belongs to; the journal is removed once
// the new content is complete and flushed. The next check (window or command line) or
// program start that finds a journal puts the old content back first.
//
// ZUGDATEI.JNL: "QZJ1", the path (length as 8 bytes little-endian, then its bytes), the
// content (the same), and an FNV-1a hash of everything before it (8 bytes). It is
// written whole under its temporary name and renamed, so it exists only complete.

#include "store/Datei.h"
#include "store/Ergebnis.h"

#include <optional>
#include <string>
#include <string_view>

namespace quasaron {

inline constexpr const char* kZugjournal = "ZUGDATEI.JNL";

// The backup for InhaltErsetzen: keeps the old content in the journal of the settings
// directory and removes the journal afterwards. A journal that is still there (of a
// run that could not be put back) refuses the rewrite in place, so it is never overwritten.
AnOrtSicherung Zugjournal(const std::string& einstellungsVerzeichnis);

struct Journalbericht {
    enum class Art {
        Wiederhergestellt, // the turn file has its old content again; the journal is gone
        Gescheitert,       // the turn file could not be written; the journal stays
        Beschaedigt,       // the journal could not be read as one; it was removed
    };
    Art art = Art::Wiederhergestellt;
    std::string zugdatei; // the turn file the journal belongs to (empty when damaged)
    std::string journal;  // the journal's path
    std::optional<EaFehler> fehler;

    // What the user is told (UTF-8; lines separated by a carriage return).
    std::string text() const;
};

// Puts the turn file of a journal back and removes the journal. Nothing when there is no
// journal, or when the file already holds its old content (then the journal just goes).
std::optional<Journalbericht> ZugjournalWiederherstellen(const std::string& einstellungsVerzeichnis);

} // namespace quasaron
