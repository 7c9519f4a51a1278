#pragma once
// One record of an ADIF file read into the contact it makes in the open
// log, without the log: the assignment of the file's tags to the log's
// fields, the mode, band and period tests, the band and frequency, the
// exchange parts, and the values the import cannot store as the record
// gives them (the doubts, which the closing message names). The import
// types what this read gives into the entry (adif_import.h).
//
//   const AdifFieldMap fields(&assignment);
//   const AdifContact c = readAdifContact(record, fields, rec, entry, checks);
//   if (c.refusal) ...;

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <QHash>
#include <QString>
#include <QStringList>

#include "contest/records/contest_kopf.h"
#include "contest/records/contest_rec.h"
#include "foundation/adif/adif_file.h"
#include "foundation/text/text_place_memo.h"

namespace qy {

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

// The value of field name in a record, read through the assignment; the
// rules of LeseADIFWert.
QString adifFieldValue(const AdifRecord& record, const AdifFieldMap& fieldMap, const QString& name,
                       const QString& preset);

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

// The band and frequency of a record from its BAND and FREQ texts. The
// band is the one BAND names; where it names none, the one the frequency
// lies on. FREQ is read in MHz, or in kHz where only that reading lies on
// a band (or on the band BAND names): other loggers write "144168" and
// "3525". A frequency off the band BAND names is not taken (offBand).
// band is blank where neither tells a band; mhz is 0 where no frequency
// on the band was given.
struct AdifBand {
  QChar band = u' ';
  double mhz = 0;
  bool offBand = false;
};
AdifBand adifBand(const QString& bandName, const QString& freq);

// The exchange parts 2 to 4 of a record from its serial number (SRX or
// STX) and its exchange text (SRX_STRING or STX_STRING), for a log whose
// parts are of the given kinds. The number goes to the first part that
// counts one, where it is one (digits alone; numberIsNone where it is
// not), and the same number again in the text is dropped; the
// words of the text (other loggers part serial, locator and the rest by
// blanks) go to the other parts in the log's order, or each to a part of
// its kind (digits to a serial number, a locator's shape to a locator)
// where that order does not fit. A part whose values may hold blanks (a
// name, a QTH, free text) takes the whole text when it is the only one
// left. A text in the log's own form ("part 2/part 3") stands as it is.
// A log without exchange kinds takes the exchange in part 2. The words
// that fit no part the text leaves are left over.
struct AdifExchange {
  std::array<QString, 3> parts;
  // Which parts the number or the text gave, and which the number.
  std::array<bool, 3> given{};
  std::array<bool, 3> fromNumber{};
  bool numberIsNone = false;
  QStringList leftOver;
};
AdifExchange adifExchange(const QString& number, const QString& text, const std::array<int, 3>& kinds);

// The shapes of exchange values: digits alone (a serial number); a
// locator of four or six characters, its letters and digits in their
// ranges; one of eight or ten, as microwave stations give theirs.
bool adifIsNumber(const QString& value);
bool adifIsLocator(const QString& value);
bool adifIsLongLocator(const QString& value);

// Why a record was not stored.
enum class AdifRefusal : std::uint8_t {
  callfalsch,  // the pre-save check refused it ("Calls doppelt")
  bandfalsch,
  modefalsch,
  zeitfalsch,
  callfehlt,  // the record has no call
};
// The closing message's text of a reason.
QString adifRefusalText(AdifRefusal reason);

// A value of a record that the contact holds otherwise than the record
// gives it, or not at all: the file's field (its tag), the value, and what
// was done instead.
struct AdifDoubt {
  QString field, value, what;
  bool operator==(const AdifDoubt&) const = default;
};

// A part of an exchange as a record gives it: its value and the log's
// field it was read through (a tag, or a part's caption).
struct AdifPart {
  QString value, field;
  bool operator==(const AdifPart&) const = default;
};

// What the entry holds before a record is typed in, where a record that
// gives no value of its own falls back on it.
struct AdifEntry {
  QString mode;
  QChar band = u' ';
  QString freq, date, time;
  // The own station's locator, where the distances are counted from.
  QString ownLocator;
};

// The tests an import runs on every record (each passes everything when
// it is off), and the open log's period the date and time test asks.
struct AdifChecks {
  bool modeBand = false;
  bool dateTime = false;
  AdifPeriod period;
};

// One record read into a contact. Empty values and unset parts are those
// the record does not give: the entry keeps its own there.
struct AdifContact {
  // Why the record is not stored; unset: it goes on to the entry's checks.
  std::optional<AdifRefusal> refusal;
  QString mode;
  // The band, and its frequency (0: the entry's on the band for the mode).
  AdifBand band;
  QString call, date, time;
  QString name, qth;

  // The sent exchange: its report and the parts the record gives, which
  // the save keeps as they were sent.
  QString sentReport;
  std::array<std::optional<QString>, 3> sentParts;

  // The received exchange: its report; the locator parts from GRIDSQUARE,
  // which the entry holds before the call check; then the parts the
  // record's exchange gives.
  QString receivedReport;
  std::array<std::optional<AdifPart>, 3> located;
  std::array<std::optional<AdifPart>, 3> received;
  // Where the received report holds the exchange after it ("599001/B36"):
  // the parts it does not give come from their captions' fields, part 2
  // from SRX where that gives one.
  bool exchangeInReport = false;
  std::optional<AdifPart> serialBesideReport;
  // What the field of each part's caption gives (a DOK in DARC_DOK), for
  // the parts the exchange leaves open.
  std::array<AdifPart, 3> byCaption;

  std::vector<AdifDoubt> doubts;
};

// The contact a record makes in a log of rule record rec.
AdifContact readAdifContact(const AdifRecord& record, const AdifFieldMap& fields, const TContestRec& rec,
                            const AdifEntry& entry, const AdifChecks& checks);

}  // namespace qy
