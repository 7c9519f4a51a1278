#pragma once
// Reading an ADIF file of another log book into the open contest log,
// without the dialog: the assignment of the file's tags (read by
// foundation/adif) to the log's fields, the value of a field in one
// record, the mode, band and period tests, and the import of each record
// through the road of a typed contact (call check, multiplier test,
// pre-save check, save). A file that cannot be imported whole is refused
// with its reason before anything is stored.
//
//   AdifImportFile file(rec);
//   QStringList left, right;
//   file.LadeListeLinks(path, left, right);  // right: field entries
//   ...                                      // the operator assigns
//   AdifImportCounts z = importAdif(model, *file.tsadifdatei, right, true, true);
//   oMessages->vqHinweis({}, {}, z.message(), false);

#include <functional>

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "contest/records/contest_rec.h"
#include "logwindow/model/adif_contact.h"

namespace qy {

class ContestLogModel;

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
  // Assigns one tag name to its field or lists it among the unassigned.
  void OrdneTagZu(const QString& name, QStringList& listelinks, QStringList& listerechts);
  bool assigned_ = false;
};

// The value of field name in a record. fieldList: the assignment
// list (nullptr: none), where a field finds the tag it reads; a field not
// in the list reads the tag of its own name, an unassigned one reads
// nothing and ignores the default. An empty value takes preset. QSO_DATE
// comes as dd.mm.yyyy (dd.mm.yy from six digits), TIME_ON as hh:mm. The value is in capitals, free of
// control characters.
QString LeseADIFWert(const QString& record, const QString& name, const QString& preset, const QStringList* fieldList);

// What an import did: records read and stored, and refused by reason.
struct AdifImportCounts {
  // Records read, refused ones included.
  int read = 0;
  // Records stored.
  int imported = 0;
  int callfalsch = 0;
  int bandfalsch = 0;
  int modefalsch = 0;
  int zeitfalsch = 0;
  int callfehlt = 0;
  // A refused record: its number in the file (from 1), its call (empty
  // when it has none) and why it was not stored.
  struct Refused {
    int record = 0;
    QString call;
    AdifRefusal reason = AdifRefusal::callfalsch;
    bool operator==(const Refused&) const = default;
    // "Datensatz 6 (DL3CCC) nicht gespeichert: Calls doppelt"
    QString line() const;
  };
  std::vector<Refused> refused;
  // The file's records, when the operator stopped the import before its
  // end; 0 when it ran to the end.
  int cancelledOf = 0;
  // The line naming the record the file was cut inside, which was not
  // read; empty for a whole file.
  QString cutRecord;
  // A value of a stored record that the entry would not take, or that
  // the log has no place for: which record (its number in the file, from
  // 1, and its call), which field of the file with its value, and what
  // was done instead.
  struct Change {
    int record = 0;
    QString call, field, value, what;
    // "Datensatz 3 (SP6KBL): GRIDSQUARE „JZ12AB“: kein gültiger Locator, ..."
    QString line() const;
  };
  std::vector<Change> changed;
  // A stored record whose sent serial number another contact of the log
  // was sent already (both keep it, as sent): which record (its number in
  // the file, from 1, and its call), the number, and the other contact by
  // its call, time and number in the log.
  struct SentTwice {
    int record = 0;
    QString call, number, other;
    // "Datensatz 2 (G4IMB): Nummer 062 auch an SP9TB um 08:02 (Nr 62)"
    QString line() const;
  };
  std::vector<SentTwice> sentTwice;
  // Counts a refused record, the one read last.
  void refuse(AdifRefusal reason, const QString& call);
  // The closing message: the records read, each reason that refused some,
  // a line each, then the records stored, where the import was stopped,
  // and the record the file was cut inside. Then every refused record by
  // its reason, and every record stored with a change by the file's
  // field and what was done, with the value the file gave: each by its
  // number and call, several to a line, so that the operator finds every
  // one in the log or the file. Last every record whose number another
  // contact was sent too, a line each.
  QString message() const;
};

// Imports one record through the entry of model as a typed contact;
// raises read and at most one refusal counter, or imported when it was
// stored. A refused record leaves nothing in the entry for the next one:
// the entry is cleared on the band, mode and frequency it had before.
void ImportEinQSOADIF(ContestLogModel& model, const QString& s, bool modebandcheck, bool datumzeitcheck,
                      AdifImportCounts& counts, const QStringList& tsadiffelder);
// The same with the record read and the assignment read once for the
// whole file.
void ImportEinQSOADIF(ContestLogModel& model, const AdifRecord& s, bool modebandcheck, bool datumzeitcheck,
                      AdifImportCounts& counts, const AdifFieldMap& fieldMap);

// Told after each record of an import: the records done and the file's
// records. False stops the import there; what was stored stays.
using AdifProgress = std::function<bool(int done, int total)>;

// Imports every record in file order, with the clock stopped and the call
// checked at once on each change; both are back as before afterwards.
AdifImportCounts importAdif(ContestLogModel& model, const std::vector<AdifRecord>& records,
                            const QStringList& tsadiffelder, bool modebandcheck, bool datumzeitcheck,
                            const AdifProgress& progress = {});

}  // namespace qy
