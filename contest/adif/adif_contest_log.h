#pragma once
// A contest log as an ADIF record is read into it (AdifContestLog): the
// kinds of its exchange's parts, the tests an import runs on each record
// (mode, band, period), and the band and frequency of a record.
//
//   const AdifContestLog log(typ, rec, {modebandcheck, datumzeitcheck, logPeriod(kopf)}, entityOf);
//   const AdifContact c = readAdifContact(record, fields, log, entry);

#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "contest/records/contest_kopf.h"
#include "contest/records/contest_rec.h"
#include "foundation/adif/adif_contact.h"

namespace qy {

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

// The band and frequency of a record from its BAND and FREQ texts, as
// AdifBand says.
AdifBand adifBand(const QString& bandName, const QString& freq);

// The tests an import runs on every record (each passes everything when
// it is off), and the open log's period the date and time test asks.
struct AdifChecks {
  bool modeBand = false;
  bool dateTime = false;
  AdifPeriod period;
};

// The kind of values a part of a contest's exchange (its multiTyp) holds
// in contest type typ: a zone where the type's part names one.
AdifPartKind adifPartKind(QChar typ, int kind);
// The fields of the ADIF description that give a value of the kind of a
// received part (its multiTyp and caption) in contest type typ: ITUZ or
// CQZ for a zone, STATE (and VE_PROV) for a state, province or canton
// (adifSubdivisionFields), ITUZ besides them where a maritime mobile
// station sends its zone in their place (ARRL 10 m), DARC_DOK for a part whose caption names a DOK
// ("DOK", "DOK / lfd.Nr."), AGE for an age ("Alter"), RX_PWR for a power
// class ("Klasse" of the QRP contests, adifTakesPowerClass).
QStringList adifKindFields(QChar typ, int kind, const QString& caption);
// The log's fields through which the import reads those fields for the
// received parts of contest type typ ("STATE für State,ITU,Nr"), which the
// import dialog lists besides adifFieldNames.
QStringList adifKindEntries(QChar typ, const TContestRec& rec);
// Whether a received part of that caption holds a serial number or
// another value by the station's country: the caption names several
// values, parted by "/" or ",", one of them the serial's ("DOK /
// lfd.Nr.", "lfd.Nr. / DOK", "State,ITU,Nr"; not "Nr", not "ITU/HQ").
bool adifTakesSerialToo(const QString& caption);

// A contest log of type typ and rule record rec as a record is read into
// it: the kinds and captions of its exchange's parts, the tests above,
// its zone lists (zoneAccepted), and the subdivisions its parts take from
// a station, whose entity entityOf gives as the log's multiplier tests
// resolve it.
class AdifContestLog final : public AdifLog {
 public:
  using EntityOf = std::function<QString(const QString& call)>;
  AdifContestLog(QChar typ, const TContestRec& rec, const AdifChecks& checks, EntityOf entityOf);
  bool modeAllowed(const QString& mode) const override;
  AdifBand band(const QString& bandName, const QString& freq) const override;
  bool bandAllowed(QChar band) const override;
  QChar bandAt(double mhz) const override;
  bool inPeriod(const QString& date, const QString& time) const override;
  bool zoneOfLog(AdifPartKind kind, const QString& word) const override;
  AdifKindFit ofPartKind(std::size_t i, const QString& field, const QString& value,
                         const QString& call) const override;
  QString partValue(std::size_t i, const QString& field, const QString& value) const override;

 private:
  QChar typ_;
  const TContestRec& rec_;
  AdifChecks checks_;
  EntityOf entityOf_;
};

}  // namespace qy
