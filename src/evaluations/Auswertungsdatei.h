#pragma once
// Reading an evaluation file whole, as bytes.

#include "store/Ergebnis.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quasaron {

// Evaluations are a few MB; larger files are refused before they are read, so that the
// window neither freezes nor runs out of memory.
inline constexpr std::int64_t kAuswertungHoechstens = std::int64_t{256} << 20;

// Nothing when the file cannot be opened or is no regular file (a pipe, a device, a
// directory); the input/output error when reading fails, and, without reading, when the
// file is larger than grenze (also when it grows beyond while it is read).
std::optional<Ergebnis<std::string>> AuswertungLesen(const std::string& pfad,
                                                     std::int64_t grenze = kAuswertungHoechstens);

} // namespace quasaron
