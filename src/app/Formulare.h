#pragma once

namespace quasaron::ui {

class TsysMainForm;

// Wires every window of the program to its menu entries.
void FormulareRegistrieren(TsysMainForm& haupt);

} // namespace quasaron::ui
