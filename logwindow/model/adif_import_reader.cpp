// The ADIF file read for the import and the assignment of its tags to the
// log's fields, and the value of a field in one record.

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "foundation/dates/vqdates.h"
#include "foundation/messages/vqmessage.h"
#include "logwindow/model/adif_import.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace {

// Tags the import never lists: the record's end, and what belongs to the
// own station or is no part of a contest contact.
const QStringList adifIgnoredTags = {u"EOR"_s,           u"QSO_DATE_OFF"_s, u"TIME_OFF"_s, u"STATION_CALLSIGN"_s,
                                     u"MY_GRIDSQUARE"_s, u"COMMENT"_s};

// Whether an assignment entry is that field's: the field name alone, or
// followed by " (".
bool entryIsField(const QString& entry, const QString& field) {
  if (!entry.startsWith(field, Qt::CaseInsensitive)) return false;
  const QStringView rest = QStringView(entry).mid(field.size());
  return rest.isEmpty() || rest.startsWith(u" (");
}

// The tag an entry "FIELD (TAG)" assigns; empty for an unassigned field.
QString assignedTag(const QString& entry) {
  const qsizetype open = entry.indexOf(u'(');
  if (open < 0) return {};
  const qsizetype close = entry.indexOf(u')', open);
  return entry.mid(open + 1, close < 0 ? -1 : close - open - 1);
}

}  // namespace

QStringList adifFieldNames(const TContestRec& rec) {
  QStringList names = {u"CALL"_s,     u"QSO_DATE"_s, u"TIME_ON"_s, u"RST_SENT"_s,
                       u"RST_RCVD"_s, u"BAND"_s,     u"FREQ"_s,    u"MODE"_s};
  for (const QString& caption : {rec.RST2caption, rec.RST3caption, rec.RST4caption})
    if (!caption.isEmpty()) names << caption;
  names << u"SRX"_s << u"SRX_STRING"_s << u"STX"_s << u"STX_STRING"_s;
  return names;
}

bool AdifImportFile::LadeListeLinks(const QString& Dateiname, QStringList& listelinks, QStringList& listerechts) {
  assigned_ = false;
  cutRecord.clear();
  if (listerechts.isEmpty()) listerechts = adifFieldNames(contestRec);
  listelinks.clear();
  QFile file(Dateiname);
  if (Dateiname.isEmpty() || !QFileInfo(Dateiname).isFile() || !file.open(QIODevice::ReadOnly)) {
    oMessages->vqHinweis(QString(), QString(), u"Datei existiert nicht"_s, false);
    return false;
  }
  if (file.size() > adifMaxFileSize) {
    oMessages->vqHinweis(QString(), QString(),
                         u"Die Datei ist zu groß für den Import (höchstens %1 MB)."_s.arg(adifMaxFileSize >> 20),
                         false);
    return false;
  }
  AdifFileContents contents = readAdifFile(file.readAll());
  if (!contents.fault.isEmpty()) {
    tsadifdatei.reset();
    oMessages->vqHinweis(QString(), QString(), contents.fault, false);
    return false;
  }
  tsadifdatei = std::move(contents.records);
  cutRecord = contents.cutRecord;
  // A tag is assigned or listed when it is first met; every record repeats
  // the same few.
  QSet<QString> seen;
  for (const AdifRecord& record : *tsadifdatei)
    for (const QString& name : record.tagNames())
      if (!seen.contains(name)) {
        seen.insert(name);
        OrdneTagZu(name, listelinks, listerechts);
      }
  return assigned_;
}

void AdifImportFile::OrdneTagZu(const QString& name, QStringList& listelinks, QStringList& listerechts) {
  if (adifIgnoredTags.contains(name)) return;
  const QString bracketed = u'(' + name + u')';
  if (std::any_of(listerechts.begin(), listerechts.end(), [&](const QString& e) { return e.contains(bracketed); }))
    return;
  if (listelinks.contains(name)) return;
  const QString field = name == u"DARC_DOK" ? u"DOK"_s : name == u"GRIDSQUARE" ? u"LOC"_s : name;
  for (QString& entry : listerechts)
    if (entry.compare(name, Qt::CaseInsensitive) == 0 || entry.compare(field, Qt::CaseInsensitive) == 0) {
      entry += u" ("_s + name + u')';
      assigned_ = true;
      return;
    }
  listelinks << name;
}

AdifFieldMap::AdifFieldMap(const QStringList* fieldList) : fieldList_(fieldList) {}

const QString& AdifFieldMap::tag(const QString& field) const {
  auto it = tags_.constFind(field);
  if (it != tags_.cend()) return *it;
  QString tag = field;
  if (fieldList_) {
    const auto entry =
        std::find_if(fieldList_->begin(), fieldList_->end(), [&](const QString& e) { return entryIsField(e, field); });
    if (entry != fieldList_->end()) tag = assignedTag(*entry).trimmed().toUpper();
  }
  return *tags_.insert(field, tag);
}

const AdifFieldMap::Field& AdifFieldMap::field(const QString& name) const {
  if (const Field* recent = recent_.find(name)) return *recent;
  auto it = fieldsByName_.constFind(name);
  if (it == fieldsByName_.cend()) {
    const QString upper = name.toUpper();
    const Field::Form form = upper == u"QSO_DATE"  ? Field::Form::date
                             : upper == u"TIME_ON" ? Field::Form::time
                                                   : Field::Form::text;
    it = fieldsByName_.insert(name, Field{tag(upper), form});
    // The insert may have moved the answers kept so far.
    recent_.forget();
  }
  recent_.keep(name, &*it);
  return *it;
}

QString adifFieldValue(const AdifRecord& record, const AdifFieldMap& fieldMap, const QString& name,
                       const QString& preset) {
  if (name.isEmpty()) return {};
  const AdifFieldMap::Field& field = fieldMap.field(name);
  // An unassigned field reads nothing, not even its default.
  if (field.tag.isEmpty()) return {};
  QString value = record.value(field.tag);
  if (value.isEmpty()) value = adifValueText(preset);
  if (field.form == AdifFieldMap::Field::Form::date) {
    // Eight digits keep their century: the entry takes the date as it
    // stands, without reading the clock for one.
    if (value.size() == 8)
      value = value.mid(6, 2) + u'.' + value.mid(4, 2) + u'.' + value.left(4);
    else if (value.size() == 6)
      value = value.mid(4, 2) + u'.' + value.mid(2, 2) + u'.' + value.left(2);
  } else if (field.form == AdifFieldMap::Field::Form::time && (value.size() == 4 || value.size() == 6)) {
    value = value.left(2) + u':' + value.mid(2, 2);
  }
  return value;
}

QString LeseADIFWert(const QString& record, const QString& name, const QString& preset, const QStringList* fieldList) {
  return adifFieldValue(AdifRecord(record), AdifFieldMap(fieldList), name, preset);
}

}  // namespace qy
