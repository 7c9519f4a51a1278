#pragma once
// What an ADIF import did, and the closing message that tells it: the
// records read and stored, those refused by reason, those stored with a
// value the file gave otherwise, and those whose serial number another
// contact of the log was sent too.

#include <QString>
#include <vector>

#include "foundation/adif/adif_contact.h"

namespace qy {

// The closing message's text of a reason.
QString adifRefusalText(AdifRefusal reason);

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
    // The value is stored in another spelling of the same meaning (5NN as
    // 599): named after the changes that lose or alter something.
    bool note = false;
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
  // and the record the file was cut inside. Then the refused records by
  // their reason, and the records stored with a change grouped by the
  // file's field and what was done, each group with its count and the
  // value the file gave where all its records gave the same (else each
  // record's), the changes that lose or alter something before those
  // that only spell a value otherwise. Last the records whose number
  // another contact was sent too. Each group names its first records by
  // number and call and counts the others, so that a long file's message
  // stays short; the trace (protokoll.dat) names every one.
  QString message() const;
};

}  // namespace qy
