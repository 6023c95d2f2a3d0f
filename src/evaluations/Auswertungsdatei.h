#pragma once
// Reading an evaluation file whole, as bytes.

#include "store/Ergebnis.h"

#include <optional>
#include <string>

namespace quasaron {

// Nothing when the file cannot be opened or is no regular file (a pipe, a device, a
// directory); the input/output error when reading fails.
std::optional<Ergebnis<std::string>> AuswertungLesen(const std::string& pfad);

} // namespace quasaron
