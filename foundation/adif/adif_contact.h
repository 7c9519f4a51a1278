#pragma once
// One record of an ADIF file read into the contact it makes in a log,
// without the log: the mode, band and period tests, the band and
// frequency, the exchange parts, and the values the import cannot store
// as the record gives them (the doubts, which the closing message names).
// The log is what its exchange's parts are and what its tests say
// (AdifLog, which the log window gives from the contest's rules); the
// import types what this read gives into the entry.
//
//   const AdifFieldMap fields(&assignment);
//   const AdifContact c = readAdifContact(record, fields, log, entry);
//   if (c.refusal) ...;

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/adif/adif_exchange.h"
#include "foundation/adif/adif_field_map.h"

namespace qy {

// Why a record was not stored.
enum class AdifRefusal : std::uint8_t {
  callfalsch,  // the pre-save check refused it ("Calls doppelt")
  bandfalsch,
  modefalsch,
  zeitfalsch,
  callfehlt,  // the record has no call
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

// The parts 2 to 4 of a log's exchange: the kinds of the received and the
// sent ones, the captions of the received ones (the log's fields a
// record's tags are assigned to: "DOK", "LOC", "DOK / lfd.Nr."), and the
// received ones that take a serial number besides their own kind, from a
// station of another country ("DOK / lfd.Nr.", "State,ITU,Nr").
// fields: for each received part, the fields of the ADIF description that
// give a value of its kind (ITUZ an ITU zone, CQZ a CQ zone, DARC_DOK a
// DOK, STATE and VE_PROV a state, province or canton, AGE an age, RX_PWR
// a power class), read
// after the exchange's texts and the field of the part's caption, each
// through its entry of the assignment (adifKindEntry).
struct AdifLogParts {
  std::array<AdifPartKind, 3> received{}, sent{};
  std::array<QString, 3> captions;
  std::array<bool, 3> serialToo{};
  std::array<QStringList, 3> fields;
};

// What a received part makes of a value a field of its kind gives for a
// station.
enum class AdifKindFit : std::uint8_t {
  takes,
  // None of the part's values from that station (Berlin's STATE "BE" for
  // a canton): named, not stored.
  refuses,
  // A field the station sends nothing in for the part: loggers fill ITUZ
  // from their lookups for every station, where a contest takes the zone
  // from a maritime mobile station alone. Not read.
  notSent,
};

// The log a record is read into: its exchange's parts, and the tests it
// runs on every record (each passes everything when the import has it
// off).
class AdifLog {
 public:
  explicit AdifLog(AdifLogParts parts) : parts(std::move(parts)) {}
  virtual ~AdifLog() = default;
  AdifLog(const AdifLog&) = delete;
  AdifLog& operator=(const AdifLog&) = delete;

  const AdifLogParts parts;

  virtual bool modeAllowed(const QString& mode) const = 0;
  // The band and frequency BAND and FREQ give, as AdifBand says.
  virtual AdifBand band(const QString& bandName, const QString& freq) const = 0;
  // Whether the log takes contacts on a band (its code).
  virtual bool bandAllowed(QChar band) const = 0;
  // The band (its code) a frequency in MHz lies on; blank: none.
  virtual QChar bandAt(double mhz) const = 0;
  // date dd.mm.yy or dd.mm.yyyy, time hh:mm: inside the log's period.
  virtual bool inPeriod(const QString& date, const QString& time) const = 0;
  // Whether word names a zone of the log's list of that kind (ituZone,
  // cqZone), as the log's entry takes it (AdifZones).
  virtual bool zoneOfLog(AdifPartKind kind, const QString& word) const = 0;
  // What received part i makes of value, given in field (one of
  // parts.fields[i]) for the station call: STATE names a subdivision of
  // the station's country, which a part of US states takes only from a
  // station of the USA. Takes every value by default.
  virtual AdifKindFit ofPartKind(std::size_t i, const QString& field, const QString& value,
                                 const QString& call) const;
  // The value received part i stores for value, which it takes from
  // field: the class a power in RX_PWR falls in ("5" is "QRP"). value
  // itself by default.
  virtual QString partValue(std::size_t i, const QString& field, const QString& value) const;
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
  // which the entry holds before the call check; then every part the
  // record gives, from the report's rest, SRX, SRX_STRING, the fields of
  // the parts' captions, the fields of the parts' kinds (ITUZ or CQZ for a
  // zone, DARC_DOK, STATE) with a value the part takes from the station,
  // or GRIDSQUARE.
  QString receivedReport;
  std::array<std::optional<AdifPart>, 3> located;
  std::array<std::optional<AdifPart>, 3> received;
  // Whether its report holds the exchange ("599001/B36"): the parts the
  // record gives nothing for are then emptied. Otherwise they are emptied
  // only where neither the record nor the call check gives a part 2, and
  // keep what the call check found for the station.
  bool exchangeInReport = false;

  std::vector<AdifDoubt> doubts;
};

// The contact a record makes in log.
AdifContact readAdifContact(const AdifRecord& record, const AdifFieldMap& fields, const AdifLog& log,
                            const AdifEntry& entry);

}  // namespace qy
