#pragma once

// The calculation core works on byte strings; the windows hold QStrings. Every text crosses
// between them as UTF-8, in both directions, so a character the user typed comes back unchanged
// when the core quotes it in an error message.

#include <QString>

#include <string>

namespace tipplomat {

inline std::string ToCoreText(const QString &text) {
    return text.toUtf8().toStdString();
}

inline QString FromCoreText(const std::string &text) {
    return QString::fromStdString(text);
}

} // namespace tipplomat
