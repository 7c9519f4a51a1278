#pragma once
// A member list of a contest: a text file in the contest folder, one
// station a line, columns separated by ";". It is read once and may grow in
// memory; it is never written back.
//
// Column 1 is the text before the first ";"; column n (n >= 2) is the text
// after the (n - 1)-th ";" up to the next one or the end of the line. Every
// column is read trimmed.

#include <QString>
#include <QStringList>

namespace qy {

class MemberList {
 public:
  // Reads the file name of the folder (the name compared without regard to
  // case when no file has it exactly). A missing or unreadable file leaves
  // the list empty.
  void load(const QString& folder, const QString& name);

  int size() const { return int(lines_.size()); }
  const QStringList& lines() const { return lines_; }

  // Index (from 0) of the first line whose column n equals value; -1 when
  // there is none.
  int find(int n, const QString& value) const;
  // Column n of line index; empty for a line or column that does not exist.
  QString column(int n, int index) const;
  // Appends a line whose column 1 is first and whose column n is value
  // (columns between them empty).
  void append(const QString& first, int n, const QString& value);

 private:
  QStringList lines_;
};

}  // namespace qy
