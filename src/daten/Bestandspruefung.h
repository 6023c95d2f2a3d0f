#pragma once
// pruefen: a version folder against what its game data says it holds (Versionsbestand):
// every file creation writes, present as a regular file of the size the counts give, a
// whole number of records; mine files a whole number of 16-byte entries; no temporary
// file of a replacement left behind; the game data readable and its counts plausible
// (players, galaxies, suns and planets at least 1, the others at least 0, no file with
// more records than 32-bit numbers reach, no count the files contradict). One line per
// problem, naming the file and the expected and actual size. Nothing is written.

#include "daten/Datenergebnis.h"

#include <string>
#include <vector>

namespace quasaron {

// The problems found, one text (UTF-8) each; none when the version is in order. The
// reason when the folder cannot be read.
Datenergebnis<std::vector<std::string>> BestandPruefen(const std::string& verzeichnis);

} // namespace quasaron
