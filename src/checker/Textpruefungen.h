#pragma once
// The text passes of a check run. The three rewriting passes change the lines in
// place; they work on whole lines, however long, so that no text is lost.

#include "checker/Syntaxtabelle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quasaron {

// Commands whose parameters carry free text; only their code is upper-cased.
inline constexpr std::string_view kOhneGrossschreibung[] = {"GPN", "FLN", "NAA", "NAI", "GTN", "GAG", "FLT"};

// Upper-cases "a" to "z" and the Windows-1252 "ä", "ö", "ü"; returns the count.
std::int64_t Grossschreibung(std::vector<std::string>& zeilen);

// One repetition of the space pass: a space followed by a space, by a carriage return
// or by the end of the line is deleted, and the character moving into its place is
// not examined in this repetition. Returns the count.
std::int64_t LeerzeichenEntfernen(std::vector<std::string>& zeilen);

// The repeat-marker pass: a line with a parameter field "*n" is cut before the
// separator of its first "*" and written n times.
struct Mehrfachergebnis {
    std::vector<std::string> zeilen;   // the new lines
    std::vector<std::string> markiert; // the lines that carried a marker, as they stood
    bool zuGross = false;              // stopped: the result would pass the limits
};
// Limits of the rewritten file, against markers like "*2000000000"; an input that is
// larger already sets its own size as the limit.
struct Groessengrenze {
    std::size_t zeilen = 1'000'000;
    std::size_t bytes = std::size_t{64} << 20;
};
Mehrfachergebnis Mehrfachbefehle(const std::vector<std::string>& zeilen, const Groessengrenze& grenze);

// The lines whose code is not in the syntax table (first 250 characters each).
std::vector<std::string_view> UnbekannteBefehle(const std::vector<std::string>& zeilen,
                                                const Syntaxtabelle& tabelle);

} // namespace quasaron
