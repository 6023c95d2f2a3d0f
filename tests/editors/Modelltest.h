#pragma once
// Checks an editor window against its data model (rows of Feldmodelle.h): fixtures of
// distinct non-zero bytes in every file the model names, every control shows its own
// bytes, and a distinct value saved into every control lands at its own offset with
// nothing else of any file changed.

#include "Editorfaelle.h"
#include "editors/Feldmodelle.h"

#include <QList>
#include <QString>

#include <map>
#include <string>
#include <vector>

class QWidget;

namespace quasaron::test {

using Dateibytes = std::map<std::string, std::vector<std::uint8_t>>;

// The control of a row: the n-th check box with the caption as text, or the control
// the n-th label of that text names.
QWidget* ModellSteuerelement(QWidget* form, const Feldzeile& f);

// Writes a file of satzanzahl records of distinct non-zero bytes for every file of the
// model (saat counting up per file), then puts readable values into the rows that need
// them: a short text into Text rows, alternately 0 and 1 into Kasten rows (and into the
// bit of Bit rows), code 2 into Liste rows. Returns the files as written.
Dateibytes ModellFixtur(const std::string& verzeichnis, const std::vector<Feldzeile>& modell,
                        const std::map<std::string, std::size_t>& satzanzahl);

// Every control shows the bytes of its row as the files hold them.
void ModellAnzeigePruefen(QWidget* form, const std::vector<Feldzeile>& modell,
                          const std::string& verzeichnis);

// Puts a distinct value into every control (numbers, texts, ticks alternating, an item
// other than the shown one) and returns the files as they must be after a save: the
// files before, with each row's value at its own place.
Dateibytes ModellWerteEingeben(QWidget* form, const std::vector<Feldzeile>& modell,
                               const Dateibytes& vorher);

// Reads the files of the model from disk.
Dateibytes ModellDateien(const std::string& verzeichnis, const std::vector<Feldzeile>& modell);

// Tab leads from the first widget through the others in this order (widgets that take
// no focus by Tab are passed over).
void TabReihenfolgePruefen(const QList<QWidget*>& erwartet);

// Every file is, byte for byte, as expected.
void DateienPruefen(const std::string& verzeichnis, const Dateibytes& erwartet);

} // namespace quasaron::test
