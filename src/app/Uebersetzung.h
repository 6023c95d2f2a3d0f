#pragma once

class QCoreApplication;

namespace quasaron::ui {

// German for Qt's own texts (standard buttons, file dialog) and the German locale.
// False when Qt's German translation is not installed.
bool DeutschLaden(QCoreApplication& app);

} // namespace quasaron::ui
