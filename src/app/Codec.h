#pragma once
// Conversion between the bytes the core keeps and the text the screen shows.

#include <QString>

#include <string>
#include <string_view>

namespace quasaron::ui {

// Windows-1252 record text to screen text.
QString Text(std::string_view windows1252);
// Screen text to Windows-1252 bytes; characters it cannot hold become "?".
std::string Bytes(const QString& text);

// A path as the file system's bytes to screen text, and back. Separators are the
// platform's own.
QString PfadText(std::string_view bytes);
std::string PfadBytes(const QString& pfad);

} // namespace quasaron::ui
