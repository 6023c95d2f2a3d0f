#pragma once
// One run of the turn-file checker, from the title line to "Prüfung erfolgreich
// beendet", over the contents of the files. The window and the command-line tool both
// call it; reading and writing the files is left to the caller. Every pass works on the
// lines in memory (the working copy); the turn file is replaced once, after the last.

#include "checker/Befund.h"
#include "checker/Parameterart.h"
#include "checker/Textpruefungen.h"
#include "store/Ergebnis.h"

#include <functional>
#include <optional>
#include <string>

namespace quasaron {

struct Laufeingaben {
    std::optional<std::string> zugdatei;  // the turn file's bytes; nothing when it cannot be opened
    std::optional<std::string> syntaxDef; // the bytes of SYNTAX.DEF; nothing when it is missing
    Pruefkontext kontext;
    std::string zugdateiPfad; // for error reports
    Groessengrenze grenze;
};

struct Laufergebnis {
    Befunde befunde;                     // the findings, when the run had no target for them
    std::optional<std::string> zugdatei; // the rewritten turn file, once it replaced the old
    std::optional<EaFehler> fehler;      // the run stopped here; the findings are those so far
    std::int64_t fehlerbefunde = 0;      // findings of faults in the orders (a line counting more: one)

    // The run found a fault in the orders: an unknown command, a faulty line, or a
    // finding of a repetition, count or quantity check.
    bool fehlerGefunden() const { return fehlerbefunde > 0; }
};

// Called once, when every pass has run, with the new content of the turn file; a
// failure ends the run. A run that stops before never calls it.
using Zurueckschreiben = std::function<Ergebnis<void>(const std::string& inhalt)>;

// ziel takes the findings as they are made (the memo, standard output); without it they
// are collected in Laufergebnis::befunde.
Laufergebnis Pruefungslauf(const Laufeingaben& eingaben, const Zurueckschreiben& zurueckschreiben = {},
                           const Befundziel& ziel = {});

} // namespace quasaron
