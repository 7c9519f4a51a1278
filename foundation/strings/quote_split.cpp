// SQL quoting, splitting and joining, reading text files into lists.

#include <QFile>

#include "foundation/errors.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/text/text_file_coding.h"

QString ToStrings::QuotedStr(const QString& s) {
  if (s.contains(QChar(u'\0')))
    throw qy::ConversionError(QStringLiteral("A text with a NUL character cannot be an SQL literal"));
  QString r;
  r.reserve(s.size() + 2);
  r += u'\'';
  for (QChar c : s) {
    // Doubling keeps an inner quote from ending the literal early: it's becomes 'it''s'.
    if (c == u'\'') r += u'\'';
    r += c;
  }
  r += u'\'';
  return r;
}

QString ToStrings::strCombine(const QString& op, const QString& s1, const QString& s2) {
  if (s1.isEmpty()) return s2;
  if (s2.isEmpty()) return s1;
  return s1 + u' ' + op + u' ' + s2;
}

void ToStrings::explode(const QString& trenner, const QString& s, QStringList* ts) {
  if (!ts) return;
  ts->clear();
  qsizetype from = 0;
  // An empty trenner would match at from again and again without moving it, so the loop is skipped
  // and s becomes the single entry.
  if (!trenner.isEmpty()) {
    // With ";" the text ";a;;b" loses its empty first part, adds "a", then adds an empty entry
    // because ts already holds one, and leaves "b" as the rest.
    for (qsizetype at; (at = s.indexOf(trenner, from)) >= 0; from = at + trenner.size()) {
      if (at > from || !ts->isEmpty()) ts->append(s.mid(from, at - from));
    }
  }
  // This runs for an empty s too, so ts ends with at least one entry; a text ending in trenner
  // gets an empty last one.
  ts->append(s.mid(from));
}

QString ToStrings::implode(const QString& trenner, const QStringList& ts) {
  QString r;
  for (const QString& line : ts) r += line + trenner;
  return r;
}

void ToStrings::LoadIntoStringsReadOnly(const QString& aFileName, QStringList& aStrings) {
  QFile file(aFileName);
  if (!file.open(QIODevice::ReadOnly))
    throw qy::ConversionError(QStringLiteral("Cannot open \"%1\": %2").arg(aFileName, file.errorString()));
  const QByteArray bytes = file.readAll();
  // readAll has no failure result of its own, so the error state is asked afterwards. aStrings is
  // assigned only after this check and keeps its old lines on a throw.
  if (file.error() != QFileDevice::NoError)
    throw qy::ConversionError(QStringLiteral("Cannot read \"%1\": %2").arg(aFileName, file.errorString()));

  aStrings = qy::textfile::splitLines(qy::textfile::decode(bytes));
}
