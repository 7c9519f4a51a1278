#pragma once
// One record of an ADIF file read into the contact it makes in the open
// log, without the log: the mode, band and period tests, the band and
// frequency, the exchange parts, and the values the import cannot store
// as the record gives them (the doubts, which the closing message names).
// The import types what this read gives into the entry (adif_import.h).
//
//   const AdifFieldMap fields(&assignment);
//   const AdifContact c = readAdifContact(record, fields, rec, entry, checks);
//   if (c.refusal) ...;

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "contest/records/contest_rec.h"
#include "foundation/adif/adif_field_map.h"
#include "logwindow/model/adif_exchange.h"
#include "logwindow/model/adif_record_tests.h"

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
  // which the entry holds before the call check; then every part the
  // record gives, from the report's rest, SRX, SRX_STRING, the fields of
  // the parts' captions (a DOK in DARC_DOK) or GRIDSQUARE.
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

// The contact a record makes in a log of rule record rec.
AdifContact readAdifContact(const AdifRecord& record, const AdifFieldMap& fields, const TContestRec& rec,
                            const AdifEntry& entry, const AdifChecks& checks);

}  // namespace qy
