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

// Records named under headings, the headings in the order they first
// come, the records of each in file order.
class NamedRecords {
 public:
  void add(const QString& heading, const QString& name) {
    auto group = std::find_if(groups_.begin(), groups_.end(), [&](const auto& g) { return g.first == heading; });
    if (group == groups_.end()) group = groups_.insert(groups_.end(), {heading, {}});
    group->second << name;
  }

  // Each heading on its line, then its records after "Datensatz" (or
  // "Datensätze"), as many to a line as fit the hint's width without a
  // break: a long file's hundreds of records take a few dozen lines, and
  // none is left out.
  QString lines() const {
    constexpr qsizetype lineLength = 70;
    QString text;
    for (const auto& [heading, names] : groups_) {
      text += u"\r\n"_s + heading;
      QString line = names.size() == 1 ? u"Datensatz"_s : u"Datensätze"_s;
      for (qsizetype i = 0; i < names.size(); ++i) {
        const QString name = i + 1 < names.size() ? names[i] + u',' : names[i];
        if (i > 0 && line.size() + 1 + name.size() > lineLength) {
          text += u"\r\n"_s + line;
          line = name;
        } else {
          line += u' ' + name;
        }
      }
      text += u"\r\n"_s + line;
    }
    return text;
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

// The closing message's lines of the records stored with a change: how
// many, then by field and what was done, each record with the value the
// file gave (a long one cut; the trace holds it whole).
QString changeLines(const std::vector<AdifImportCounts::Change>& changed) {
  QSet<int> records;
  NamedRecords named;
  constexpr qsizetype valueShown = 24;
  for (const AdifImportCounts::Change& c : changed) {
    records.insert(c.record);
    const QString value = c.value.size() > valueShown ? c.value.left(valueShown - 1) + u'…' : c.value;
    named.add(c.field + u": "_s + c.what + u':',
              recordName(c.record, c.call) + (value.isEmpty() ? QString() : u" „"_s + value + u'“'));
  }
  return u"\r\n"_s + counted(records.size(), u"QSO"_s, u"QSOs"_s) + u" mit geänderten Angaben gespeichert:"_s +
         named.lines();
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
  if (!sentTwice.empty()) {
    text += u"\r\n"_s + counted(qsizetype(sentTwice.size()), u"QSO"_s, u"QSOs"_s) +
            u" mit einer Nummer gespeichert, die schon ein anderes QSO bekam (beide behalten sie):"_s;
    for (const SentTwice& t : sentTwice) text += u"\r\n"_s + t.line();
  }
  return text;
}

}  // namespace qy
