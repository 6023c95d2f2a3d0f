/*
 * Builds layout rows shared by several windows. The widgets get the form as parent, but the
 * returned layouts have none, so the caller must add each layout to the form's own layout.
 */
#include "app/Formzeilen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quasaron::ui {

Dateizeile DateizeileAufbauen(QWidget* form, const QString& label) {
    Dateizeile z{new QHBoxLayout, new QLineEdit(form), new QPushButton(QStringLiteral("..."), form)};
    auto* beschriftung = new QLabel(label, form);
    // Makes the label's "&" mnemonic move focus to the field.
    beschriftung->setBuddy(z.feld);
    z.feld->setMinimumWidth(320);
    z.layout->addWidget(beschriftung);
    z.layout->addWidget(z.feld, 1);
    z.layout->addWidget(z.knopf);
    return z;
}

QHBoxLayout* KnopfzeileAufbauen(std::initializer_list<QPushButton*> knoepfe) {
    auto* reihe = new QHBoxLayout;
    reihe->addStretch(1);
    for (QPushButton* k : knoepfe) reihe->addWidget(k);
    return reihe;
}

} // namespace quasaron::ui
