#pragma once
// "Sonstige Objekte ändern": one record of KOMET.REC (comets, wormholes, storms,
// trading posts, outposts ...). "Rohstoffart" lists raw materials, or for trading posts
// and outposts the owners; its items follow "Objektart".

#include "editors/Satzeditor.h"

class QComboBox;

namespace quasaron::ui {

class TdatSonstigeObjekteAeForm : public Satzeditor {
    Q_OBJECT

public:
    explicit TdatSonstigeObjekteAeForm(Formkontext& kontext, QWidget* eltern = nullptr);

private:
    // Empties "Rohstoffart" and fills it with the items of the selected kind.
    void rohstoffartAufbauen();

    QComboBox* m_objektart = nullptr;
    QComboBox* m_rohstoffart = nullptr;
};

} // namespace quasaron::ui
