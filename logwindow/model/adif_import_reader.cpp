#include "logwindow/model/adif_import_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include "contest/adif/adif_contest_log.h"
#include "foundation/adif/adif_field_map.h"
#include "foundation/messages/vqmessage.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace {

// Tags the import never lists: the record's end, and what belongs to the
// own station or is no part of a contest contact.
const QStringList adifIgnoredTags = {u"EOR"_s,           u"QSO_DATE_OFF"_s, u"TIME_OFF"_s, u"STATION_CALLSIGN"_s,
                                     u"MY_GRIDSQUARE"_s, u"COMMENT"_s};

// The fields of a file's header, which lead its first record where the
// file has no "<EOH>": no field of a contact.
bool isHeaderField(const QString& name) {
  static const QRegularExpression header(u"^(ADIF_VER|CREATED_TIMESTAMP|PROGRAMID|PROGRAMVERSION|USERDEF\\d+)$"_s);
  return header.match(name).hasMatch();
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

QStringList AdifImportFile::fieldNames() const { return adifFieldNames(contestRec) + adifKindEntries(typ_, contestRec); }

bool AdifImportFile::LadeListeLinks(const QString& Dateiname, QStringList& listelinks, QStringList& listerechts) {
  assigned_ = false;
  cutRecord.clear();
  if (listerechts.isEmpty()) listerechts = fieldNames();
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
  // The tags in the order first met; each is assigned or listed where a
  // record gives it a value: an empty field ("<SRX_STRING:0>") has nothing
  // to import and must not take the field another tag is meant for.
  QStringList tags;
  QSet<QString> seen, withValue;
  for (const AdifRecord& record : *tsadifdatei) {
    for (const QString& name : record.tagNames())
      if (!seen.contains(name)) {
        seen.insert(name);
        tags << name;
      }
    for (const QString& name : record.tagsWithValue()) withValue.insert(name);
  }
  for (const QString& name : tags)
    if (withValue.contains(name) && !isHeaderField(name)) OrdneTagZu(name, listelinks, listerechts);
  return assigned_;
}

void AdifImportFile::OrdneTagZu(const QString& name, QStringList& listelinks, QStringList& listerechts) {
  if (adifIgnoredTags.contains(name)) return;
  const QString bracketed = u'(' + name + u')';
  if (std::any_of(listerechts.begin(), listerechts.end(), [&](const QString& e) { return e.contains(bracketed); }))
    return;
  if (listelinks.contains(name)) return;
  const QString field = adifFieldOfTag(name);
  // Or the log's field that reads it for a part of its kind ("STATE für
  // Kanton"), where no tag is assigned to it yet.
  for (QString& entry : listerechts)
    if (entry.compare(name, Qt::CaseInsensitive) == 0 || entry.compare(field, Qt::CaseInsensitive) == 0 ||
        (adifReadsForPart(entry, name) && !entry.endsWith(u')'))) {
      entry += u" ("_s + name + u')';
      assigned_ = true;
      return;
    }
  listelinks << name;
}

QString LeseADIFWert(const QString& record, const QString& name, const QString& preset, const QStringList* fieldList) {
  return adifFieldValue(AdifRecord(record), AdifFieldMap(fieldList), name, preset);
}

}  // namespace qy
