#pragma once
// Fixtures and checks shared by the editor window tests.

#include "support/Fensterumgebung.h"

#include <QString>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quasaron::test {

using Bytes = std::vector<std::uint8_t>;

// Bytes of one record that a save may change: offset, length and the bits allowed.
struct Bereich {
    std::size_t offset;
    std::size_t laenge;
    std::uint8_t bits = 0xFF;
};

// A record of type S whose every byte is non-zero and differs from its neighbours.
template <typename S> S Muster(int saat) {
    S s;
    auto* p = reinterpret_cast<std::uint8_t*>(&s);
    for (std::size_t i = 0; i < sizeof(S); ++i)
        p[i] = static_cast<std::uint8_t>((i * 7 + static_cast<std::size_t>(saat) * 31) % 251 + 1);
    return s;
}

template <typename S> Bytes AlsBytes(const std::vector<S>& saetze) {
    Bytes b(saetze.size() * sizeof(S));
    if (!saetze.empty()) std::memcpy(b.data(), saetze.data(), b.size());
    return b;
}

template <typename S> S SatzAus(const Bytes& datei, std::size_t nr) {
    S s;
    std::memcpy(&s, datei.data() + nr * sizeof(S), sizeof(S));
    return s;
}

// Every byte outside record nr is equal; inside it only the bits the ranges allow differ.
void NurBereicheGeaendert(const Bytes& vorher, const Bytes& nachher, std::size_t satzgroesse, std::size_t nr,
                          const std::vector<Bereich>& bereiche);

// The control of the n-th field with this caption, found as a user finds it: the check
// box that carries the caption, or the control that the label of that text names.
QLineEdit* Textfeld(const QWidget* form, const QString& beschriftung, int n = 0);
QComboBox* Liste(const QWidget* form, const QString& beschriftung, int n = 0);
QCheckBox* Kasten(const QWidget* form, const QString& beschriftung, int n = 0);
// The same among the data fields of an editor, outside its key group (where a search
// field may carry a data field's caption): a QLineEdit, QComboBox or QCheckBox.
template <typename W> W* Datenfeld(const QWidget* editor, const QString& beschriftung, int n = 0);
QPushButton* Knopf(const QWidget* form, const QString& text);

// Opens a form through its menu entry ("Daten" menus enabled first); the newest window.
QWidget* MenueOeffnen(Fensterumgebung& umgebung, const QStringList& pfad);

// Characters that can be typed into the field, or -1 when unlimited.
int EingabeMaximum(const QLineEdit* feld);

// Types text into a field key by key (ASCII only).
void Tippen(QWidget* feld, const QString& text);

} // namespace quasaron::test
