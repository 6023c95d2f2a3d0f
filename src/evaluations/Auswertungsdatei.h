#pragma once
// Reading an evaluation file whole, as bytes.

#include "store/Ergebnis.h"

#include <optional>
#include <string>

namespace quasaron {

// Nothing when the file cannot be opened; the input/output error when reading fails.
std::optional<Ergebnis<std::string>> AuswertungLesen(const std::string& pfad);

} // namespace quasaron
