#pragma once
// An ADIF file read for the import into the open log, and the assignment
// of its tags (read by foundation/adif) to the log's fields, as the
// import dialog lists them.
//
//   AdifImportFile file(rec, typ);
//   QStringList left, right;
//   file.LadeListeLinks(path, left, right);  // right: field entries
//   ...                                      // the operator assigns

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "contest/records/contest_rec.h"
#include "foundation/adif/adif_file.h"

namespace qy {

// The field names of the log in the order the assignment list shows them:
// the eight fixed ones, the captions of the received exchange parts 2 to 4
// that the contest has, then SRX, SRX_STRING, STX, STX_STRING.
QStringList adifFieldNames(const TContestRec& rec);

// A file read for the import and the assignment of its tags.
class AdifImportFile {
 public:
  // rec: the rule record of the log's contest, of type typ.
  AdifImportFile(const TContestRec& rec, QChar typ) : contestRec(rec), typ_(typ) {}

  // The log's fields as the assignment lists them: adifFieldNames, then
  // those that read the fields of the ADIF description of a part's kind
  // ("STATE für State,ITU,Nr", adifKindEntries).
  QStringList fieldNames() const;
  // Reads the file into tsadifdatei, fills listelinks with the tags no
  // field took and listerechts (the field names, when it is empty) with
  // the field entries, assigned ones as "FIELD (TAG)". True when a tag was
  // assigned. A missing file shows "Datei existiert nicht" and reads
  // nothing; so does a file over adifMaxFileSize or one that cannot be
  // imported (with its own text).
  bool LadeListeLinks(const QString& Dateiname, QStringList& listelinks, QStringList& listerechts);

  // The records of the file; empty until a file was read.
  std::optional<std::vector<AdifRecord>> tsadifdatei;
  // The line naming the record the file is cut inside; empty for a whole
  // file.
  QString cutRecord;
  // The rule record of the contest the import goes into.
  TContestRec contestRec;

 private:
  // Assigns one tag name to its field or lists it among the unassigned: a
  // field of a part's kind (STATE) to the log's field that reads it.
  void OrdneTagZu(const QString& name, QStringList& listelinks, QStringList& listerechts);
  QChar typ_;
  bool assigned_ = false;
};

// The value of field name in a record. fieldList: the assignment
// list (nullptr: none), where a field finds the tag it reads; a field not
// in the list reads the tag of its own name, an unassigned one reads
// nothing and ignores the default. An empty value takes preset. QSO_DATE
// comes as dd.mm.yyyy (dd.mm.yy from six digits), TIME_ON as hh:mm. The value is in capitals, free of
// control characters.
QString LeseADIFWert(const QString& record, const QString& name, const QString& preset, const QStringList* fieldList);

}  // namespace qy
