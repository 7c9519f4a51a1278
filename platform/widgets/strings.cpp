/*
 * Builds the list conveniences on the virtual primitives that a concrete list supplies. Assign()
 * and SetText() clear the list and then go through Add() for each text, so an overridden Add()
 * decides the positions.
 */
#include "platform/widgets/strings.h"

#include <QRegularExpression>

int TStrings::Add(const QString& text) {
  const int at = Count();
  Insert(at, text);
  return at;
}

int TStrings::IndexOf(const QString& text) const {
  for (int i = 0; i < Count(); ++i)
    if (Strings(i).compare(text, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// The target counts after the removal: in A, B, C, Move(0, 2) gives B, C, A.
void TStrings::Move(int from, int to) {
  if (from == to || from < 0 || from >= Count()) return;
  const QString text = Strings(from);
  Delete(from);
  Insert(to, text);
}

QString TStrings::Text() const {
  QString text;
  for (int i = 0; i < Count(); ++i) text += Strings(i) + QStringLiteral("\r\n");
  return text;
}

void TStrings::SetText(const QString& text) {
  static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
  QStringList lines = text.split(lineEnd);
  // Text() ends its last line with CR LF too, which leaves one empty piece here. Dropping just
  // that one preserves the line count, and an empty text gives no lines.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  Assign(lines);
}

QStringList TStrings::toStringList() const {
  QStringList list;
  for (int i = 0; i < Count(); ++i) list << Strings(i);
  return list;
}

void TStrings::Assign(const QStringList& list) {
  Clear();
  AddStrings(list);
}

void TStrings::AddStrings(const QStringList& list) {
  for (const QString& text : list) Add(text);
}
