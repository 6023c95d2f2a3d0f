#pragma once
// The main window's menu tree as data: captions exactly as shown ("&&" shows "&"),
// which form an entry opens, which entries are created disabled.

#include <vector>

namespace quasaron::ui {

struct Menueeintrag {
    const char* text;                 // UTF-8 caption; "-" is a separator
    const char* form = nullptr;       // form class the entry opens
    bool deaktiviert = false;         // created disabled, never enabled
    std::vector<Menueeintrag> unter;  // sub-entries
    bool endeEintrag = false;         // "Programmende"
};

struct Hauptmenue {
    const char* text;
    bool datenMenue; // disabled until a version is selected
    std::vector<Menueeintrag> eintraege;
};

const std::vector<Hauptmenue>& Menuebaum();

} // namespace quasaron::ui
