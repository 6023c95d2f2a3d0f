#pragma once
// Limits the characters that can be typed into a text field, without cutting a longer
// text that the program shows: a stored value wider than the field's input limit is
// shown whole and saved back unchanged. QLineEdit::setMaxLength would cut it.

#include <QValidator>

namespace quasaron::ui {

class Eingabegrenze : public QValidator {
    Q_OBJECT

public:
    Eingabegrenze(int maximum, QObject* eltern) : QValidator(eltern), m_maximum(maximum) {}

    // Typing is refused once the text would grow beyond the limit; setText is not checked.
    State validate(QString& text, int&) const override { return text.size() > m_maximum ? Invalid : Acceptable; }
    int maximum() const { return m_maximum; }

private:
    int m_maximum;
};

} // namespace quasaron::ui
