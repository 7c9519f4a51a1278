#pragma once
// Reading an ADIF file of another log book into the open contest log,
// without the dialog: the file's records and tags, the assignment of tags
// to the log's fields, the value of a field in one record, the mode, band
// and period tests, and the import of each record through the road of a
// typed contact (call check, multiplier test, pre-save check, save).
//
// The reader does not parse ADIF in general: a value is the text between
// a tag and the next "<", trimmed; the declared length and type are not
// used. Tags and values are read in capitals.
//
//   AdifImportFile file(rec);
//   QStringList left, right;
//   file.LadeListeLinks(path, left, right);  // right: field entries
//   ...                                      // the operator assigns
//   AdifImportCounts z = importAdif(model, file.tsadifdatei, right, true, true);
//   oMessages->vqHinweis({}, {}, z.message(), false);

#include <cstdint>

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "contest/records/contest_kopf.h"
#include "contest/records/contest_rec.h"
#include "foundation/text/text_place_memo.h"

namespace qy {

class ContestLogModel;

// The largest ADIF file the import reads.
inline constexpr qint64 adifMaxFileSize = 64 * 1024 * 1024;

// The field names of the log in the order the assignment list shows them:
// the eight fixed ones, the captions of the received exchange parts 2 to 4
// that the contest has, then SRX, SRX_STRING, STX, STX_STRING.
QStringList adifFieldNames(const TContestRec& rec);

// A file read for the import and the assignment of its tags.
class AdifImportFile {
 public:
  explicit AdifImportFile(const TContestRec& rec) : contestRec(rec) {}

  // Reads the file into tsadifdatei, fills listelinks with the tags no
  // field took and listerechts (the field names, when it is empty) with
  // the field entries, assigned ones as "FIELD (TAG)". True when a tag was
  // assigned. A missing file shows "Datei existiert nicht" and reads
  // nothing; so does a file over adifMaxFileSize (with its own text).
  bool LadeListeLinks(const QString& Dateiname, QStringList& listelinks, QStringList& listerechts);

  // The records of the file, one text per record in capitals; empty until
  // a file was read.
  std::optional<QStringList> tsadifdatei;
  // The rule record of the contest the import goes into.
  TContestRec contestRec;

 private:
  // Assigns one tag name to its field or lists it among the unassigned.
  void OrdneTagZu(const QString& name, QStringList& listelinks, QStringList& listerechts);
  bool assigned_ = false;
};

// The records of a file's text: comment and blank lines skipped, a line
// holding "<EOH>" drops everything read before with its own rest, a record
// ends at every "<EOR>" wherever it stands; text after the last "<EOR>" is
// dropped.
QStringList adifRecords(const QString& text);
// The tag names of one record in their order (the part before ":" of
// each tag).
QStringList adifTagNames(const QString& record);

// The assignment list of an import read once: the tag each field reads.
// fieldList: the assignment list (nullptr: none), where a field finds the tag
// it reads; a field not in the list reads the tag of its own name, an
// unassigned one reads nothing. The list must outlive the object.
class AdifFieldMap {
 public:
  explicit AdifFieldMap(const QStringList* fieldList);
  // The tag a field (in capitals) reads; empty: unassigned.
  const QString& tag(const QString& field) const;

  // What a field read by name (in any case) takes from a record: its tag
  // (empty: unassigned) and the form its value is brought into.
  struct Field {
    enum class Form : std::uint8_t { text, date, time };
    QString tag;
    Form form = Form::text;
  };
  // The answer for a name; valid until the next call.
  const Field& field(const QString& name) const;

 private:
  const QStringList* fieldList_;
  // The answers so far: an import reads the same fields in every record.
  mutable QHash<QString, QString> tags_;
  mutable QHash<QString, Field> fieldsByName_;
  // The answers of the names last asked: the import asks by the same
  // literal names record after record, and a hash of the name each time
  // cost more than the read of the value.
  mutable TextPlaceMemo<const Field, 32> recent_;
};

// One record read once into capitals and the places of its tags, so that
// the import reads field after field without scanning the record anew.
class AdifRecord {
 public:
  explicit AdifRecord(const QString& record);
  // The value of the first tag of that name (in capitals): the text after
  // the tag's ">" up to the next "<", trimmed, free of control characters
  // and cut to the largest entry field; empty when there is no such tag.
  QString value(const QString& tag) const;

 private:
  QString upper_;
  // The place after each "<".
  std::vector<qsizetype> tagStarts_;
};

// The value of field name in a record, read through the assignment; the
// rules of LeseADIFWert.
QString adifFieldValue(const AdifRecord& record, const AdifFieldMap& fieldMap, const QString& name,
                       const QString& preset);

// The value of field name in a record. fieldList: the assignment
// list (nullptr: none), where a field finds the tag it reads; a field not
// in the list reads the tag of its own name, an unassigned one reads
// nothing and ignores the default. An empty value takes preset. QSO_DATE
// comes as dd.mm.yy, TIME_ON as hh:mm. The value is in capitals, free of
// control characters.
QString LeseADIFWert(const QString& record, const QString& name, const QString& preset, const QStringList* fieldList);

// The tests of a record; each passes everything when its check is off.
bool ModeErlaubt(const TContestRec& rec, const QString& mode, bool check);
bool BandErlaubt(const TContestRec& rec, const QString& band, const QString& freq, bool check);
// The period of the open log as its header keeps it: day numbers and
// seconds. A day below 1, a start time below 0 and an end time below 1
// are not set, as the log's configuration shows them.
struct AdifPeriod {
  std::int32_t firstDay = 0;
  std::int32_t lastDay = 0;
  std::int32_t startSeconds = -1;
  std::int32_t endSeconds = 0;
};
AdifPeriod logPeriod(const TContestKopf& kopf);
// date dd.mm.yy or dd.mm.yyyy, timeText hh:mm: inside the period, its first
// and last moment included. Without start and end day everything passes;
// with a start day alone nothing does.
bool DatumZeitImZeitraum(const AdifPeriod& period, const QString& date, const QString& timeText, bool check);
// A number with "." or "," as decimal mark; 0 when it is none.
double StrZuZahl(const QString& text);

// What an import did: records stored, and refused by reason.
struct AdifImportCounts {
  int imported = 0;
  int callfalsch = 0;
  int bandfalsch = 0;
  int modefalsch = 0;
  int zeitfalsch = 0;
  // The closing message: the stored records, then each reason that
  // refused some, a line each.
  QString message() const;
};

// Imports one record through the entry of model as a typed contact;
// raises at most one refusal counter, or imported when it was stored.
void ImportEinQSOADIF(ContestLogModel& model, const QString& s, bool modebandcheck, bool datumzeitcheck,
                      AdifImportCounts& counts, const QStringList& tsadiffelder);
// The same with the assignment read once for the whole file.
void ImportEinQSOADIF(ContestLogModel& model, const QString& s, bool modebandcheck, bool datumzeitcheck,
                      AdifImportCounts& counts, const AdifFieldMap& fieldMap);

// Imports every record in file order, with the clock stopped and the call
// checked at once on each change; both are back as before afterwards.
AdifImportCounts importAdif(ContestLogModel& model, const QStringList& records, const QStringList& tsadiffelder,
                            bool modebandcheck, bool datumzeitcheck);

}  // namespace qy
