#pragma once
// Where a data command writes its output: standard output, or a file that is written
// whole under its temporary name (TempName), flushed and renamed over the file in one
// step, so that the file holds the old content or the whole new one. Output is
// written as it comes, through a fixed buffer.

#include "daten/Datenergebnis.h"
#include "store/Datei.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quasaron {

class Ausgabe {
public:
    // Standard output.
    Ausgabe() = default;
    ~Ausgabe();
    Ausgabe(const Ausgabe&) = delete;
    Ausgabe& operator=(const Ausgabe&) = delete;

    // Standard output without a path, else the file (its temporary file created now: a
    // leftover removed unopened, the new one created exclusively).
    static Datenergebnis<std::unique_ptr<Ausgabe>> oeffnen(const std::optional<std::string>& pfad);

    // False once a write failed; abschliessen then gives the reason.
    bool schreiben(std::string_view text);
    // Flushes; a file is synced and renamed over its path. Without this call, or when
    // it fails, a file's path keeps what it held and no temporary file is left.
    Datenergebnis<void> abschliessen();

private:
    void verwerfen();

    std::optional<std::string> m_ziel; // the file's path; none for standard output
    BinaerDatei m_datei;
    std::int64_t m_position = 0;
    int m_fehlerNummer = 0; // of a failed write to standard output
    bool m_fehlgeschlagen = false;
    bool m_fertig = false;
};

} // namespace quasaron
