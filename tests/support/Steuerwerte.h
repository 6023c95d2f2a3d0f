#pragma once
// A control's value as a test hands it to a field kind or a save: typed text, a list
// position, a tick.

#include "records/Feldart.h"

#include <string>

namespace quasaron::test {

inline Steuerwert Getippt(std::string text) {
    Steuerwert w;
    w.text = std::move(text);
    return w;
}

inline Steuerwert Gewaehlt(int position) {
    Steuerwert w;
    w.position = position;
    return w;
}

inline Steuerwert Angehakt(bool an) {
    Steuerwert w;
    w.gesetzt = an;
    return w;
}

} // namespace quasaron::test
