#include "logwindow/model/adif_import_message.h"

#include <QSet>
#include <algorithm>

namespace qy {

using namespace Qt::StringLiterals;
namespace {

// A noun after its count, in the singular for one: "1 QSO", "2 QSOs".
QString counted(qsizetype count, const QString& one, const QString& many) {
  return QString::number(count) + u' ' + (count == 1 ? one : many);
}

// The reasons of a refusal in the order the closing message gives them.
constexpr AdifRefusal refusalOrder[] = {AdifRefusal::callfalsch, AdifRefusal::bandfalsch, AdifRefusal::modefalsch,
                                        AdifRefusal::zeitfalsch, AdifRefusal::callfehlt};

// A record as the closing message names it: its number in the file and
// its call.
QString recordName(int record, const QString& call) {
  return call.isEmpty() ? QString::number(record) : u"%1 (%2)"_s.arg(record).arg(call);
}

// The records a group names by number and call; the others it counts.
constexpr qsizetype namedPerGroup = 5;

// Records named under headings, the headings in the order they first
// come, the records of each in file order.
class NamedRecords {
 public:
  void add(const QString& heading, const QString& name) {
    auto group = std::find_if(groups_.begin(), groups_.end(), [&](const auto& g) { return g.first == heading; });
    if (group == groups_.end()) group = groups_.insert(groups_.end(), {heading, {}});
    group->second << name;
  }

  // Each heading on its line, then its records.
  QString lines() const {
    QString text;
    for (const auto& [heading, names] : groups_) text += u"\r\n"_s + heading + recordLines(names);
    return text;
  }

  // The first records of names after "Datensatz" (or "Datensätze"), as
  // many to a line as fit the hint's width without a break, and how many
  // follow them.
  static QString recordLines(const QStringList& names) {
    constexpr qsizetype lineLength = 70;
    const qsizetype shown = std::min(names.size(), namedPerGroup);
    QString text;
    QString line = names.size() == 1 ? u"Datensatz"_s : u"Datensätze"_s;
    const auto put = [&](const QString& word) {
      if (line.size() + 1 + word.size() > lineLength) {
        text += u"\r\n"_s + line;
        line = word;
      } else {
        line += u' ' + word;
      }
    };
    for (qsizetype i = 0; i < shown; ++i) put(i + 1 < shown ? names[i] + u',' : names[i]);
    if (names.size() > shown) put(u"und %1 weitere"_s.arg(names.size() - shown));
    return text + u"\r\n"_s + line;
  }

 private:
  std::vector<std::pair<QString, QStringList>> groups_;
};

// The closing message's lines of the refused records, by reason.
QString refusedLines(const std::vector<AdifImportCounts::Refused>& refused) {
  NamedRecords named;
  for (const AdifRefusal reason : refusalOrder)
    for (const AdifImportCounts::Refused& r : refused)
      if (r.reason == reason) named.add(adifRefusalText(reason) + u':', recordName(r.record, r.call));
  return u"\r\nNicht gespeichert:"_s + named.lines();
}

// A value as the closing message shows it: a long one cut (the trace
// holds it whole).
QString shownValue(const QString& value) {
  constexpr qsizetype valueShown = 24;
  return value.size() > valueShown ? value.left(valueShown - 1) + u'…' : value;
}

// The closing message's lines of the records stored with a change: how
// many, then a group for each field and what was done, with its count,
// the value the file gave where all its records gave the same, and its
// first records (with their own values where those differ).
QString changeLines(const std::vector<AdifImportCounts::Change>& changed) {
  struct Group {
    QString field, what;
    bool note = false;
    std::vector<const AdifImportCounts::Change*> changes;
  };
  std::vector<Group> groups;
  QSet<int> records;
  for (const AdifImportCounts::Change& c : changed) {
    records.insert(c.record);
    auto g = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.field == c.field && g.what == c.what; });
    if (g == groups.end()) g = groups.insert(groups.end(), {c.field, c.what, c.note, {}});
    g->changes.push_back(&c);
  }
  std::stable_partition(groups.begin(), groups.end(), [](const Group& g) { return !g.note; });
  QString text = u"\r\n"_s + counted(records.size(), u"QSO"_s, u"QSOs"_s) + u" mit geänderten Angaben gespeichert:"_s;
  for (const Group& g : groups) {
    const QString& first = g.changes.front()->value;
    const bool oneValue = std::all_of(g.changes.begin(), g.changes.end(), [&](const auto* c) { return c->value == first; });
    const QString value = oneValue && !first.isEmpty() ? u" „"_s + shownValue(first) + u'“' : QString();
    text += u"\r\n"_s + g.field + value + u": "_s +
            counted(qsizetype(g.changes.size()), u"Datensatz"_s, u"Datensätze"_s) + u", "_s + g.what;
    QStringList names;
    for (const AdifImportCounts::Change* c : g.changes)
      names << recordName(c->record, c->call) + (oneValue || c->value.isEmpty() ? QString() : u" „"_s + shownValue(c->value) + u'“');
    text += NamedRecords::recordLines(names);
  }
  return text;
}

// The closing message's lines of the records whose sent number another
// contact was sent too: the first a line each, then how many follow.
QString sentTwiceLines(const std::vector<AdifImportCounts::SentTwice>& sentTwice) {
  QString text = u"\r\n"_s + counted(qsizetype(sentTwice.size()), u"QSO"_s, u"QSOs"_s) +
                 u" mit einer Nummer gespeichert, die schon ein anderes QSO bekam (beide behalten sie):"_s;
  const qsizetype shown = std::min(qsizetype(sentTwice.size()), namedPerGroup);
  for (qsizetype i = 0; i < shown; ++i) text += u"\r\n"_s + sentTwice[std::size_t(i)].line();
  if (qsizetype(sentTwice.size()) > shown) text += u"\r\nund %1 weitere"_s.arg(qsizetype(sentTwice.size()) - shown);
  return text;
}

}  // namespace

QString adifRefusalText(AdifRefusal reason) {
  switch (reason) {
    case AdifRefusal::callfalsch: return u"Calls doppelt"_s;
    case AdifRefusal::bandfalsch: return u"fehlende oder falsche Bandangaben"_s;
    case AdifRefusal::modefalsch: return u"fehlende oder falsche Modeangaben"_s;
    case AdifRefusal::zeitfalsch: return u"fehlende oder falsche Zeitangaben"_s;
    case AdifRefusal::callfehlt: return u"fehlende Rufzeichen"_s;
  }
  return {};
}

QString AdifImportCounts::Change::line() const {
  if (value.isEmpty()) return u"Datensatz %1 (%2): %3: %4"_s.arg(record).arg(call, field, what);
  return u"Datensatz %1 (%2): %3 „%4“: %5"_s.arg(record).arg(call, field, value, what);
}

QString AdifImportCounts::SentTwice::line() const {
  return u"Datensatz %1: Nummer %2 auch an %3"_s.arg(recordName(record, call), number, other);
}

QString AdifImportCounts::Refused::line() const {
  return u"Datensatz "_s + recordName(record, call) + u" nicht gespeichert: "_s + adifRefusalText(reason);
}

void AdifImportCounts::refuse(AdifRefusal reason, const QString& call) {
  refused.push_back({read, call, reason});
  int* counters[] = {&callfalsch, &bandfalsch, &modefalsch, &zeitfalsch, &callfehlt};
  ++*counters[int(reason)];
}

QString AdifImportCounts::message() const {
  QString text = counted(read, u"Datensatz"_s, u"Datensätze"_s) + u" importiert"_s;
  const int counters[] = {callfalsch, bandfalsch, modefalsch, zeitfalsch, callfehlt};
  for (const AdifRefusal reason : refusalOrder)
    if (const int count = counters[int(reason)]; count > 0)
      text += u"\r\n"_s + QString::number(count) + u' ' + adifRefusalText(reason);
  text += u"\r\n"_s + counted(imported, u"QSO"_s, u"QSOs"_s) + u" gespeichert"_s;
  if (cancelledOf > 0)
    text += u"\r\nImport nach %1 von %2 Datensätzen abgebrochen"_s.arg(read).arg(cancelledOf);
  if (!cutRecord.isEmpty()) text += u"\r\n"_s + cutRecord;
  if (!refused.empty()) text += refusedLines(refused);
  if (!changed.empty()) text += changeLines(changed);
  if (!sentTwice.empty()) text += sentTwiceLines(sentTwice);
  return text;
}

}  // namespace qy
