#pragma once
// A complete version directory for tests: every file creation writes for the counts,
// in its size, zero-filled, and GAMEDATA.REC with the counts.

#include "store/TSpieldaten.h"

#include <string>

namespace quasaron::test {

void VersionsdateienSchreiben(const std::string& verzeichnis, const TSpieldaten& zaehler);

} // namespace quasaron::test
