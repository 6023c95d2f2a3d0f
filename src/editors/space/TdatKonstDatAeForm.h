#pragma once
// "Konstruktionen ändern/anlegen": one construction of one player (KONST.REC and
// KONST2.REC), on the pages "Daten", "Besonderheiten", "Tarnbezeichnung" and
// "Rohstoffe", with a search by name.

#include "editors/Satzeditor.h"

namespace quasaron::ui {

class TdatKonstDatAeForm : public Satzeditor {
    Q_OBJECT

public:
    explicit TdatKonstDatAeForm(Formkontext& kontext, QWidget* eltern = nullptr);

    QLineEdit* suchfeld() const { return m_suche; }

private:
    void suchen();
    void vorUebernehmen() override;

    QLineEdit* m_suche = nullptr;
    QLineEdit* m_name = nullptr;
};

} // namespace quasaron::ui
