/*
 * Converts between the core's Windows-1252 text and Qt strings by way of UTF-8. Paths go through
 * QFile's file-name encoding instead.
 */
#include "app/Codec.h"

#include "store/Windows1252.h"

#include <QDir>
#include <QFile>

namespace quasaron::ui {

QString Text(std::string_view windows1252) {
    const std::string utf8 = Windows1252NachUtf8(windows1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string Bytes(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Utf8NachWindows1252(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QString PfadText(std::string_view bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string PfadBytes(const QString& pfad) {
    // Separators become the platform's own before encoding, so a path typed with "/" reaches the
    // core as the platform writes it.
    const QByteArray b = QFile::encodeName(QDir::toNativeSeparators(pfad));
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

} // namespace quasaron::ui
