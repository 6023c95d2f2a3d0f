#pragma once
// One run of the turn-file checker, from the title line to "Prüfung erfolgreich
// beendet", over the contents of the files. The window and the command-line tool both
// call it; reading and writing the files is left to the caller.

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
    Befunde befunde;
    std::optional<std::string> zugdatei; // the rewritten turn file, when it could be read
    std::optional<EaFehler> fehler;      // the run stopped here; the findings are those so far

    // The run found a fault in the orders: an unknown command, a faulty line, or a
    // finding of a repetition, count or quantity check.
    bool fehlerGefunden() const;
};

// Called after each rewriting pass with the new content of the turn file; a failure
// ends the run.
using Zurueckschreiben = std::function<Ergebnis<void>(const std::string& inhalt)>;

Laufergebnis Pruefungslauf(const Laufeingaben& eingaben, const Zurueckschreiben& zurueckschreiben = {});

} // namespace quasaron
