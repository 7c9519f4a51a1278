#pragma once
// Readers of the files the organisers' robots take, written from the
// formats' public descriptions rather than from our writers: Cabrillo 3.0,
// STF1, REG1TEST (EDI), ADIF, semicolon-separated CSV and fixed-column text
// lists. Each notes, besides what it read, every fault a strict robot would
// refuse the file for, so a test reads a written file back and checks both.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "foundation/text/cp1252.h"

namespace qy::test::readers {

// The lines of a Windows-1252 file whose lines all end with CR LF; a lone CR
// or LF, or a last line without its end, is a fault.
inline QStringList fileLines(const QByteArray& bytes, QStringList& faults) {
  QStringList lines = cp1252::decode(bytes).split(QStringLiteral("\r\n"));
  if (lines.takeLast() != QString()) faults << QStringLiteral("the last line has no CR LF");
  for (const QString& line : lines)
    if (line.contains(u'\r') || line.contains(u'\n')) faults << QStringLiteral("a line break inside: ") + line;
  return lines;
}

inline QStringList words(const QString& s) {
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  return s.split(blanks, Qt::SkipEmptyParts);
}

// ---- Cabrillo 3.0: "TAG: data" lines from "START-OF-LOG: 3.0" to
// "END-OF-LOG:"; a "QSO:" line holds blank-separated fields (frequency,
// mode, date, time, sent call and exchange, received call and exchange).

struct Cabrillo {
  QList<std::pair<QString, QString>> tags;  // in order, without the QSO lines
  QList<QStringList> qsos;
  QStringList faults;
  QString tag(const QString& name) const {
    for (const auto& [t, v] : tags)
      if (t == name) return v;
    return QString();
  }
};

inline Cabrillo readCabrillo(const QByteArray& bytes) {
  Cabrillo log;
  const QStringList lines = fileLines(bytes, log.faults);
  static const QRegularExpression tagName(QStringLiteral("^[A-Z][A-Z0-9-]*$"));
  bool ended = false;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    if (ended) log.faults << QStringLiteral("a line after END-OF-LOG: ") + line;
    const qsizetype colon = line.indexOf(u':');
    const QString tag = line.left(colon);
    if (colon < 1 || !tagName.match(tag).hasMatch()) {
      log.faults << QStringLiteral("not a tag line: ") + line;
      continue;
    }
    const QString data = line.mid(colon + 1).trimmed();
    if (i == 0 && (tag != u"START-OF-LOG" || data != u"3.0"))
      log.faults << QStringLiteral("the log does not start with START-OF-LOG: 3.0");
    if (tag == u"QSO")
      log.qsos << words(data);
    else if (tag == u"END-OF-LOG")
      ended = true;
    else
      log.tags.append({tag, data});
  }
  if (!ended) log.faults << QStringLiteral("no END-OF-LOG:");
  return log;
}

// ---- STF1: "STF1", a header of keyword lines from "Header" to "EndHeader"
// whose "QsoOrder" names the columns, and blank-separated contact lines
// from "QsoList" to "EndQsoList"; "#" starts a comment line. Keywords are
// read without regard to case. Whether each contact has the columns of
// "QsoOrder" is for the test to judge.

struct Stf {
  QMap<QString, QString> header;  // keyword in capitals: value
  QStringList order;              // the columns of the contact lines
  QList<QStringList> qsos;
  QStringList faults;
};

inline Stf readStf(const QByteArray& bytes) {
  Stf log;
  const QStringList lines = fileLines(bytes, log.faults);
  enum { start, beforeHeader, header, beforeList, list, done } part = start;
  for (const QString& line : lines) {
    const QString upper = line.trimmed().toUpper();
    if (part == start) {
      if (upper != u"STF1") log.faults << QStringLiteral("the file does not start with STF1");
      part = beforeHeader;
    } else if (upper.startsWith(u'#') && part != list) {
      continue;
    } else if (part == beforeHeader) {
      if (upper == u"HEADER") part = header;
      else log.faults << QStringLiteral("before the header: ") + line;
    } else if (part == header) {
      if (upper == u"ENDHEADER") {
        part = beforeList;
        continue;
      }
      const QString keyword = upper.section(u' ', 0, 0);
      if (!log.header.contains(keyword)) log.header.insert(keyword, line.trimmed().section(u' ', 1).trimmed());
    } else if (part == beforeList) {
      if (upper == u"QSOLIST") part = list;
      else if (!upper.isEmpty()) log.faults << QStringLiteral("before the contacts: ") + line;
    } else if (part == list) {
      if (upper == u"ENDQSOLIST") part = done;
      else log.qsos << words(line);
    } else if (!upper.isEmpty()) {
      log.faults << QStringLiteral("after EndQsoList: ") + line;
    }
  }
  if (part != done) log.faults << QStringLiteral("no EndQsoList");
  log.order = words(log.header.value(QStringLiteral("QSOORDER")));
  return log;
}

// ---- REG1TEST (EDI): "[REG1TEST;1]", "key=value" lines, "[Remarks]" with
// free lines, "[QSORecords;n]" and n contact lines of 15 ";"-separated
// fields: date, time, call, mode code, sent report and number, received
// report and number, received exchange, locator, points, three new-marks
// and the duplicate mark "D".

struct Edi {
  QMap<QString, QString> head;
  QStringList remarks;
  int declared = -1;  // the count of [QSORecords;n]
  QList<QStringList> records;
  QStringList faults;
  // The points of the contact lines, field 11.
  qint64 pointSum() const {
    qint64 sum = 0;
    for (const QStringList& r : records) sum += r.value(10).toLongLong();
    return sum;
  }
};

inline Edi readEdi(const QByteArray& bytes) {
  Edi log;
  const QStringList lines = fileLines(bytes, log.faults);
  static const QRegularExpression records(QStringLiteral("^\\[QSORecords;(\\d+)\\]$"));
  enum { head, remarks, contacts } part = head;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    if (i == 0) {
      if (line != u"[REG1TEST;1]") log.faults << QStringLiteral("the file does not start with [REG1TEST;1]");
      continue;
    }
    if (const QRegularExpressionMatch m = records.match(line); m.hasMatch() && part != contacts) {
      log.declared = m.captured(1).toInt();
      part = contacts;
    } else if (part == head && line == u"[Remarks]") {
      part = remarks;
    } else if (part == head) {
      const qsizetype eq = line.indexOf(u'=');
      if (eq < 1) log.faults << QStringLiteral("not a key=value line: ") + line;
      else log.head.insert(line.left(eq), line.mid(eq + 1));
    } else if (part == remarks) {
      log.remarks << line;
    } else {
      const QStringList fields = line.split(u';');
      if (fields.size() != 15) log.faults << QStringLiteral("a contact of %1 fields: ").arg(fields.size()) + line;
      log.records << fields;
    }
  }
  if (log.declared != log.records.size())
    log.faults << QStringLiteral("[QSORecords;%1] over %2 contact lines").arg(log.declared).arg(log.records.size());
  return log;
}

// ---- ADIF: a header up to "<EOH>", then records of data specifiers
// "<NAME:length[:type]>" followed by that many characters of data, each
// record ended by "<EOR>"; text between specifiers is not data.

struct Adif {
  using Record = QList<std::pair<QString, QString>>;  // upper-cased name, data
  QList<Record> records;
  QStringList faults;
  static QString value(const Record& r, const QString& name) {
    for (const auto& [n, v] : r)
      if (n == name) return v;
    return QString();
  }
};

inline Adif readAdif(const QByteArray& bytes) {
  Adif log;
  const QString text = cp1252::decode(bytes);
  qsizetype at = 0;
  if (!text.startsWith(u'<')) {
    const qsizetype eoh = text.indexOf(QStringLiteral("<EOH>"), 0, Qt::CaseInsensitive);
    if (eoh < 0) {
      log.faults << QStringLiteral("no <EOH>");
      return log;
    }
    at = eoh + 5;
  }
  static const QRegularExpression specifier(QStringLiteral("<([A-Za-z0-9_]+)(?::(\\d+)(?::[A-Za-z])?)?>"));
  Adif::Record record;
  for (QRegularExpressionMatch m = specifier.match(text, at); m.hasMatch(); m = specifier.match(text, at)) {
    const QString name = m.captured(1).toUpper();
    at = m.capturedEnd();
    if (name == u"EOR") {
      log.records << record;
      record.clear();
      continue;
    }
    if (m.captured(2).isEmpty()) {
      log.faults << QStringLiteral("a specifier without length: ") + m.captured();
      continue;
    }
    const qsizetype length = m.captured(2).toLongLong();
    if (at + length > text.size()) log.faults << QStringLiteral("data beyond the end: ") + m.captured();
    record.append({name, text.mid(at, length)});
    at += length;
  }
  if (!record.isEmpty()) log.faults << QStringLiteral("a record without <EOR>");
  return log;
}

// ---- CSV: records of ";"-separated fields ended by CR LF; a field in
// double quotes may hold ";", line breaks and doubled double quotes.

inline QList<QStringList> readCsv(const QByteArray& bytes) {
  const QString text = cp1252::decode(bytes);
  QList<QStringList> records;
  QStringList fields(1);
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c != u'"') fields.last() += c;
      else if (i + 1 < text.size() && text[i + 1] == u'"') fields.last() += text[++i];
      else quoted = false;
    } else if (c == u'"') {
      quoted = true;
    } else if (c == u';') {
      fields.append(QString());
    } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      records << fields;
      fields = QStringList(1);
      ++i;
    } else {
      fields.last() += c;
    }
  }
  if (fields != QStringList(1)) records << fields;
  return records;
}

// ---- The cover sheet (SUM): the final score is the figure after the last
// "=" of its line "Endergebnis:" ("Final Score:"), else that line's first
// figure; the VHF contest's sheet gives its total points in its head
// instead.

inline QString coverSheetScore(const QByteArray& bytes) {
  static const QRegularExpression number(QStringLiteral("(\\d+)"));
  for (const QString& line : QString::fromLatin1(bytes).split(QStringLiteral("\r\n"))) {
    if (const qsizetype total = line.indexOf(QStringLiteral("Gesamtpunktzahl    : ")); total >= 0)
      return line.mid(total + 21);
    const qsizetype at =
        std::max(line.indexOf(QStringLiteral("Endergebnis:")), line.indexOf(QStringLiteral("Final Score:")));
    if (at < 0) continue;
    const QString rest = line.mid(at + 12);
    return number.match(rest.contains(u'=') ? rest.section(u'=', -1) : rest).captured(1);
  }
  return QString();
}

// ---- A fixed-column text table: a head of captions over rows of values,
// the columns parted by gutters, positions that are blank in every line;
// values set right (numbers) under a caption set left belong to the
// caption's column. A value that ran into the next column would close the
// gutter between them, so two captions would read as one.

struct Table {
  QStringList captions;
  QList<QStringList> rows;
};

inline Table readColumns(const QString& head, const QStringList& rows) {
  QList<bool> used(head.size(), false);
  const auto mark = [&](const QString& line) {
    if (line.size() > used.size()) used.resize(line.size(), false);
    for (qsizetype i = 0; i < line.size(); ++i)
      if (line[i] != u' ') used[i] = true;
  };
  mark(head);
  for (const QString& r : rows) mark(r);
  QList<std::pair<qsizetype, qsizetype>> columns;  // start, width
  for (qsizetype i = 0; i < used.size(); ++i) {
    if (!used[i]) continue;
    if (i == 0 || !used[i - 1]) columns.append({i, 0});
    columns.last().second = i + 1 - columns.last().first;
  }
  for (qsizetype c = columns.size() - 1; c > 0; --c) {
    const auto [from, width] = columns[c];
    if (!head.mid(from, width).trimmed().isEmpty()) continue;
    columns[c - 1].second = from + width - columns[c - 1].first;
    columns.removeAt(c);
  }
  const auto cut = [&](const QString& line) {
    QStringList values;
    for (const auto& [from, width] : columns) values << line.mid(from, width).trimmed();
    return values;
  };
  Table table;
  table.captions = cut(head);
  for (const QString& r : rows) table.rows << cut(r);
  return table;
}

}  // namespace qy::test::readers
