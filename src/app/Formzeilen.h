#pragma once
// Rows that several windows share: a labelled file-name field with its "..." button,
// and a right-aligned row of buttons.

#include <QString>

#include <initializer_list>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quasaron::ui {

struct Dateizeile {
    QHBoxLayout* layout;
    QLineEdit* feld;    // the label's buddy
    QPushButton* knopf; // "..."
};

Dateizeile DateizeileAufbauen(QWidget* form, const QString& label);
QHBoxLayout* KnopfzeileAufbauen(std::initializer_list<QPushButton*> knoepfe);

} // namespace quasaron::ui
