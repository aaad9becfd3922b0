#pragma once

#include <QString>
#include <string>
#include <string_view>

// The platform's text is UTF-8 in std::string; Qt's is QString. Controls
// convert at their edge and nowhere else.
inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string ToText(const QString& text) { return text.toStdString(); }
