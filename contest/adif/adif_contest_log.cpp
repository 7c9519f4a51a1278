/*
 * Decides whether one ADIF record fits an open contest log and how its fields map onto the log's
 * exchange. The free functions hold the rules: tests for mode, band and period, the band and
 * frequency reading, and the mapping from a part's kind and caption to ADIF fields. AdifContestLog
 * ties them to one rule record: its constructor works out the exchange parts for the AdifLog base,
 * and its overrides answer later questions from the stored type, rules and checks. Band and date
 * lookups go through the shared oBaender and oDates objects. Received and sent parts are handled
 * as arrays of three whose index names the same part throughout.
 */
#include "contest/adif/adif_contest_log.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <utility>

#include "contest/adif/adif_power_classes.h"
#include "contest/adif/adif_subdivisions.h"
#include "contest/log/cont_log_alle.h"
#include "contest/records/exchange_numbers.h"
#include "contest/records/multi_typ.h"
#include "foundation/adif/adif_field_map.h"
#include "foundation/adif/adif_values.h"
#include "foundation/dates/vqdates.h"
#include "refdata/bands/baender.h"

namespace qy {

using namespace Qt::StringLiterals;

bool ModeErlaubt(const TContestRec& rec, const QString& mode, bool check) {
  if (!check) return true;
  // Everything outside these four names counts as digital, so RTTY passes under a DIGITAL or MGM
  // entry even when it is not listed itself. The comparison is exact, so mode must arrive in upper
  // case.
  const bool digital = !QStringList{u"CW"_s, u"SSB"_s, u"FM"_s, u"AM"_s}.contains(mode);
  return std::any_of(rec.ModeArray.begin(), rec.ModeArray.end(), [&](const QString& e) {
    return e == mode || ((e == u"DIGITAL" || e == u"MGM") && digital);
  });
}

// Either text is enough: a frequency on an allowed band passes whatever the band name says, and
// the reverse. With the check on and both texts empty, nothing matches and the record is refused.
bool BandErlaubt(const TContestRec& rec, const QString& band, const QString& freq, bool check) {
  if (!check) return true;
  const QChar fromFreq = freq.isEmpty() ? QChar() : oBaender->Freq2Code(StrZuZahl(freq));
  const QChar fromBand = band.isEmpty() ? QChar() : oBaender->BandName2Code(band);
  const auto namedAs = [&](QChar e, bool adif) {
    return band.compare(oBaender->Code2BandName(e, adif), Qt::CaseInsensitive) == 0;
  };
  return std::any_of(rec.BandArray.begin(), rec.BandArray.end(), [&](QChar e) {
    // Empty array entries are skipped first, because a lookup that finds no band may yield the
    // same null code and would then match them.
    if (e.isNull()) return false;
    if (!freq.isEmpty() && fromFreq == e) return true;
    return !band.isEmpty() && (fromBand == e || namedAs(e, true) || namedAs(e, false));
  });
}

// The braces fill AdifPeriod by position, so this order must follow the order of its fields.
AdifPeriod logPeriod(const TContestKopf& kopf) { return {kopf.DatumVon, kopf.DatumBis, kopf.ZeitVon, kopf.ZeitBis}; }

bool DatumZeitImZeitraum(const AdifPeriod& period, const QString& date, const QString& timeText, bool check) {
  const bool hasStart = period.firstDay >= 1;
  const bool hasEnd = period.lastDay >= 1;
  if (!check || (!hasStart && !hasEnd)) return true;
  QString d = date;
  // Widens a two-digit year before parsing: 14.06.25 becomes 14.06.2025.
  if (d.size() == 8) d.insert(6, u"20"_s);
  const std::int32_t day = oDates->DateStringToDate(d, DefaultDatePicture);
  // A contact without a valid date lies in no period.
  if (day == BadDate) return false;
  const std::int32_t seconds = oDates->TimeStringToTime(timeText, u"hh:mm:ss"_s);
  // The start time counts only on the first day itself; later days pass at any hour. Without a
  // start day this test is skipped, which leaves the period open towards the past.
  if (hasStart &&
      (day < period.firstDay || (day == period.firstDay && period.startSeconds >= 0 && seconds < period.startSeconds)))
    return false;
  if (!hasEnd) return false;
  // The end second still belongs to the period: with an end of 50400, 50400 passes on the last day
  // and 50401 does not. An end time of 0 lets the whole last day through.
  return !(day > period.lastDay || (day == period.lastDay && period.endSeconds >= 1 && seconds > period.endSeconds));
}

namespace {

// No band has two forms here, the null code and the blank that adifBand starts from.
bool isBand(QChar code) { return !code.isNull() && code != u' '; }

}  // namespace

AdifBand adifBand(const QString& bandName, const QString& freq) {
  AdifBand result;
  const QChar named = bandName.isEmpty() ? QChar(u' ') : oBaender->BandName2Code(bandName);
  const double value = StrZuZahl(freq);
  double mhz = 0;
  QChar onBand = u' ';
  if (value > 0) {
    // The reading in MHz first, the one in kHz where that lies on no band
    // or on the band named where the MHz reading does not.
    const QChar asMHz = oBaender->Freq2Code(value), asKHz = oBaender->Freq2Code(value / 1000);
    // With BAND 30m, FREQ 10120 reads as 10.12 MHz, because 10120 MHz would lie on the 3 cm band
    // and not on the named one. Without a band name the same text stays 10120 MHz, as the MHz
    // reading is preferred wherever it hits a band.
    const bool kHz = isBand(asKHz) && (!isBand(asMHz) || (asMHz != named && asKHz == named));
    mhz = kHz ? value / 1000 : value;
    onBand = kHz ? asKHz : asMHz;
  }
  // An unknown band name is treated like a missing one: the frequency alone gives the band, and a
  // frequency on no band is dropped.
  if (!isBand(named)) {
    result.band = onBand;
    if (isBand(onBand)) result.mhz = mhz;
    return result;
  }
  // The named band wins over the frequency. BAND 20m with FREQ 7.030 keeps 20 m, leaves mhz unset
  // and reports offBand; a missing or zero frequency is not reported.
  result.band = named;
  if (onBand == named)
    result.mhz = mhz;
  else
    result.offBand = value > 0;
  return result;
}

AdifPartKind adifPartKind(QChar typ, int kind) {
  namespace mt = multiTyp;
  // The contest type is asked before the kind, since the same kind can be a zone or plain number
  // in one contest and something else in another.
  const ExchangeNumber number = exchangeNumber(typ, kind);
  switch (number.zone) {
    case ExchangeNumber::Zone::itu: return AdifPartKind::ituZone;
    case ExchangeNumber::Zone::cq: return AdifPartKind::cqZone;
    case ExchangeNumber::Zone::none: break;
  }
  if (number.form == ExchangeNumber::Form::number) return AdifPartKind::number;
  switch (kind) {
    case mt::none: return AdifPartKind::none;
    case mt::locator4: return AdifPartKind::locator4;
    case mt::locator6: return AdifPartKind::locator6;
    case mt::dok:
    case mt::area:
    case mt::ldk:
    case mt::district:
    case mt::anyDistrictText:
    case mt::usState: return AdifPartKind::letters;
    case mt::name: return AdifPartKind::name;
    case mt::qth:
    case mt::freeText: return AdifPartKind::text;
    default: return mt::isSerial(kind) ? AdifPartKind::serial : AdifPartKind::other;
  }
}

namespace {

// ARRL 10 m's part of states, provinces and serials takes the ITU zone of
// a maritime mobile station, as the log's multiplier test counts it.
bool zoneOfMaritimeMobile(QChar typ, int kind) { return typ.unicode() == 15 && kind == multiTyp::memberOrZone; }

}  // namespace

QStringList adifKindFields(QChar typ, int kind, const QString& caption) {
  switch (exchangeNumber(typ, kind).zone) {
    case ExchangeNumber::Zone::itu: return {u"ITUZ"_s};
    case ExchangeNumber::Zone::cq: return {u"CQZ"_s};
    case ExchangeNumber::Zone::none: break;
  }
  if (kind == multiTyp::none) return {};
  // Subdivisions come before the caption tests below, so a caption is consulted only for kinds
  // that have none.
  if (QStringList subdivisions = adifSubdivisionFields(typ, kind); !subdivisions.isEmpty())
    return zoneOfMaritimeMobile(typ, kind) ? subdivisions << u"ITUZ"_s : subdivisions;
  const QStringList names = caption.split(u'/');
  if (std::any_of(names.begin(), names.end(), [](const QString& n) { return n.trimmed() == u"DOK"; }))
    return {u"DARC_DOK"_s};
  // "Name, Alter" holds the name with the age: the age alone is not its
  // value.
  if (caption == u"Alter") return {u"AGE"_s};
  if (adifTakesPowerClass(typ, caption)) return {u"RX_PWR"_s};
  return {};
}

bool adifTakesSerialToo(const QString& caption) {
  static const QRegularExpression separators(u"[/,]"_s);
  const QStringList names = caption.split(separators);
  // Traced: "State,ITU,Nr" gives three names, the last being the serial's, so true; "Nr" alone is
  // one name, so false. "Nr" must match whole, while "lfd.Nr" may carry an ending such as a dot.
  const bool serial = std::any_of(names.begin(), names.end(), [](const QString& name) {
    const QString n = name.trimmed();
    return n.compare(u"Nr"_s, Qt::CaseInsensitive) == 0 || n.startsWith(u"lfd.Nr"_s, Qt::CaseInsensitive);
  });
  return serial && names.size() > 1;
}

namespace {

// The order second, third, fourth part is the index used by logParts, its captions and ofPartKind;
// change them together.
std::array<int, 3> receivedKinds(const TContestRec& rec) { return {rec.ZweitRSTr, rec.DrittRSTr, rec.ViertRSTr}; }
std::array<int, 3> sentKinds(const TContestRec& rec) { return {rec.ZweitRSTs, rec.DrittRSTs, rec.ViertRSTs}; }

AdifLogParts logParts(QChar typ, const TContestRec& rec) {
  AdifLogParts parts;
  parts.received = {adifPartKind(typ, rec.ZweitRSTr), adifPartKind(typ, rec.DrittRSTr),
                    adifPartKind(typ, rec.ViertRSTr)};
  parts.sent = {adifPartKind(typ, rec.ZweitRSTs), adifPartKind(typ, rec.DrittRSTs), adifPartKind(typ, rec.ViertRSTs)};
  parts.captions = {rec.RST2caption, rec.RST3caption, rec.RST4caption};
  const std::array<int, 3> kinds = receivedKinds(rec);
  for (std::size_t i = 0; i < parts.captions.size(); ++i) {
    parts.serialToo[i] = adifTakesSerialToo(parts.captions[i]);
    parts.fields[i] = adifKindFields(typ, kinds[i], parts.captions[i]);
  }
  return parts;
}

}  // namespace

QStringList adifKindEntries(QChar typ, const TContestRec& rec) {
  const AdifLogParts parts = logParts(typ, rec);
  QStringList entries;
  for (std::size_t i = 0; i < parts.fields.size(); ++i)
    for (const QString& field : parts.fields[i])
      // A part's own field ("DOK") is listed as its caption already.
      if (const QString entry = adifKindEntry(field, parts.captions[i]); entry != parts.captions[i]) entries << entry;
  return entries;
}

// The base is built before the members, so logParts works on the parameters. rec is kept by
// reference and must outlive this object, while the checks are copied.
AdifContestLog::AdifContestLog(QChar typ, const TContestRec& rec, const AdifChecks& checks, EntityOf entityOf)
    : AdifLog(logParts(typ, rec)), typ_(typ), rec_(rec), checks_(checks), entityOf_(std::move(entityOf)) {}

bool AdifContestLog::modeAllowed(const QString& mode) const { return ModeErlaubt(rec_, mode, checks_.modeBand); }

AdifBand AdifContestLog::band(const QString& bandName, const QString& freq) const { return adifBand(bandName, freq); }

bool AdifContestLog::bandAllowed(QChar band) const {
  return BandErlaubt(rec_, oBaender->Code2BandName(band, true), {}, checks_.modeBand);
}

QChar AdifContestLog::bandAt(double mhz) const { return oBaender->Freq2Code(mhz); }

bool AdifContestLog::inPeriod(const QString& date, const QString& time) const {
  return DatumZeitImZeitraum(checks_.period, date, time, checks_.dateTime);
}

// The first part of that kind decides, received parts before sent ones; a later part with another
// list is not tried. Without such a part the answer is false.
bool AdifContestLog::zoneOfLog(AdifPartKind kind, const QString& word) const {
  // The list of the log's part of that kind, for the zone in its stored
  // form ("8", "008" and "#8" are "08").
  for (const std::array<int, 3>& kinds : {receivedKinds(rec_), sentKinds(rec_)})
    for (const int k : kinds)
      if (adifPartKind(typ_, k) == kind) return zoneAccepted(typ_, k, storedNumber(typ_, k, word, {}));
  return false;
}

// i must be 0 to 2, as it indexes the received kinds unchecked. The entity lookup is handed over
// as a function, so it runs only if the subdivision test asks for it.
AdifKindFit AdifContestLog::ofPartKind(std::size_t i, const QString& field, const QString& value,
                                       const QString& call) const {
  const int kind = receivedKinds(rec_)[i];
  if (field == u"RX_PWR") return adifPowerClass(typ_, value).isEmpty() ? AdifKindFit::refuses : AdifKindFit::takes;
  if (field == u"ITUZ" && zoneOfMaritimeMobile(typ_, kind)) {
    // A station without /MM in its call does not send a zone for this part, which is reported
    // apart from a wrong zone.
    if (!call.contains(u"/MM")) return AdifKindFit::notSent;
    return TContLogAlle::IstITUZone(value) ? AdifKindFit::takes : AdifKindFit::refuses;
  }
  return adifTakesSubdivision(typ_, kind, field, value, [&] { return entityOf_(call); }) ? AdifKindFit::takes
                                                                                          : AdifKindFit::refuses;
}

// A power becomes its class, other values pass unchanged. A power that ofPartKind refuses would
// come out empty here, so ask that first.
QString AdifContestLog::partValue(std::size_t, const QString& field, const QString& value) const {
  return field == u"RX_PWR" ? adifPowerClass(typ_, value) : value;
}

}  // namespace qy
