#pragma once
// The table of all editors for the shared parameterised suite (EditorSuiteTest.cpp).
// Each editor's test file registers its case:
//
//   const bool kRegistriert = EditorfallRegistrieren([] { Editorfall f; ...; return f; });
//
// The suite checks for every case: menu path and title, keys in and out of range, a save
// without change leaves every file byte for byte, a failed write shows the error and no
// success, and the field table copied from the data model (each control shows the bytes
// at its offset; a distinct value saved into every control lands at its own offset and
// nothing else changes).

#include "EditorTestHilfe.h"
#include "Feldzeile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace quasaron::ui {
class Satzeditor;
}

namespace quasaron::test {

struct Falldatei {
    std::string name;
    std::size_t satzgroesse;
};

struct Editorfall {
    std::string name; // form class
    QStringList menue;
    QString titel;
    Spielmasse masse;
    int spielerNr = 1;                               // current player of the version
    std::vector<Falldatei> dateien;                  // every file the editor reads or writes
    std::function<void(const std::string&)> fixture; // writes the files (distinct non-zero bytes)
    std::vector<QStringList> imBereich;              // key texts (list keys: item position + 1)
    std::vector<QStringList> ausserBereich;          // key texts a save must not write with
    QString meldungTitel;                            // save message caption, empty for none
    QString meldungText;
    std::string kaputt;            // file replaced by a directory for the failed write
    QStringList feldSchluessel;    // keys of the field table test
    std::vector<Feldzeile> felder; // every control bound to a record field
    // Adjusts a control before the field table save and the failed-write save (e.g. a
    // value the field cannot hold, a choice a load cannot make); empty for none.
    std::function<void(ui::Satzeditor&)> vorSpeichern;
};

inline void PrintTo(const Editorfall& f, std::ostream* os) {
    *os << f.name;
}

bool EditorfallRegistrieren(std::function<Editorfall()> fall);
const std::vector<Editorfall>& Editorfaelle();

// Writes key texts into the editor's keys in order (drop-down keys: position + 1).
void SchluesselSetzen(ui::Satzeditor& form, const QStringList& werte);

// Bytes of pattern saat of n bytes: every byte non-zero and different from its neighbours.
Bytes Musterbytes(std::size_t n, int saat);

} // namespace quasaron::test
