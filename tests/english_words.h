#pragma once

#include <QRegularExpression>
#include <QStringList>
#include <string>

// The English words in texts, each with its text: runs of two or more Latin
// letters, less the exceptions. A single letter is an access key or the key
// of a shortcut.
inline std::string EnglishWords(const QStringList& texts, const QStringList& exceptions) {
  static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
  std::string found;
  for (const QString& text : texts)
    for (const QRegularExpressionMatch& m : word.globalMatch(text))
      if (!exceptions.contains(m.captured()))
        found += m.captured().toStdString() + " in \"" + text.toStdString() + "\"; ";
  return found;
}
