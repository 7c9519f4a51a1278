// One record of an ADIF file read into the contact it makes in the open
// log: each value the record gives, the reason it is refused, and what of
// it cannot be stored as the record gives it.

#include "logwindow/model/adif_contact.h"

#include <algorithm>

#include <QRegularExpression>

#include "contest/records/multi_typ.h"
#include "refdata/bands/baender.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace {

namespace mt = multiTyp;

// Whether two locators name one place: the shorter (of four characters
// at least) begins the longer, a long one counting by its first six.
bool samePlace(const QString& a, const QString& b) {
  const QString x = a.trimmed().toUpper().left(6), y = b.trimmed().toUpper().left(6);
  const qsizetype n = std::min(x.size(), y.size());
  return n >= 4 && x.left(n) == y.left(n);
}

// Reads the values of one record through the assignment, and notes what
// of them the contact cannot hold as they are.
class RecordReader {
 public:
  RecordReader(const AdifRecord& record, const AdifFieldMap& fields, AdifContact& contact)
      : record_(record), fields_(fields), contact_(contact) {}

  // The value of a field; an empty one takes preset. An unassigned field
  // reads nothing.
  QString value(const QString& name, const QString& preset = {}) {
    if (!name.isEmpty() && !read_.contains(name)) read_ << name;
    return adifFieldValue(record_, fields_, name, preset);
  }
  bool assigned(const QString& name) const { return !fields_.field(name).tag.isEmpty(); }
  // Notes a value the contact holds otherwise than the record gives it;
  // once, where several parts read it.
  void doubt(const QString& field, const QString& value, const QString& what) {
    AdifDoubt d{fields_.field(field).tag, value, what};
    if (std::find(contact_.doubts.begin(), contact_.doubts.end(), d) == contact_.doubts.end())
      contact_.doubts.push_back(std::move(d));
  }

  // A value as a part of its kind holds it: a serial number takes digits
  // alone, a locator part a locator, of which one of eight or ten
  // characters (a microwave station's) is cut to the six the log holds and
  // scores. Any other value is left out. Each change is named.
  std::optional<AdifPart> fitted(int kind, AdifPart part) {
    if (part.value.isEmpty()) return part;
    if (mt::isSerial(kind) && !adifIsNumber(part.value)) {
      doubt(part.field, part.value, u"keine Nummer, ohne Nummer gespeichert"_s);
      return std::nullopt;
    }
    if (mt::isLocator(kind) && adifIsLongLocator(part.value)) {
      doubt(part.field, part.value, u"länger als sechs Zeichen, mit den ersten sechs gespeichert"_s);
      part.value.truncate(6);
    } else if (mt::isLocator(kind) && !adifIsLocator(part.value)) {
      doubt(part.field, part.value, u"kein gültiger Locator, ohne Locator gespeichert"_s);
      return std::nullopt;
    }
    return part;
  }

  // A report as the entry takes it: digits, with a sign in decibels; any
  // other leaves the entry's own report, and is named.
  QString report(const QString& field) {
    const QString given = value(field);
    static const QRegularExpression shape(u"^[+-]?[0-9]{1,3}$"_s);
    if (given.isEmpty() || (given.size() <= 3 && shape.match(given).hasMatch())) return given;
    doubt(field, given, u"kein gültiger Rapport, mit dem Rapport der Eingabe gespeichert"_s);
    return {};
  }

  // Names the values read that the contact does not hold as the file
  // meant them: a second value of a field in the record, which is not
  // read; and the values of a record written in another encoding than the
  // rest of its file, which are read in its own.
  void nameValuesNotTaken() {
    QStringList tags;
    for (const QString& name : read_) {
      const QString& tag = fields_.field(name).tag;
      if (tag.isEmpty() || tags.contains(tag)) continue;
      tags << tag;
      const QStringList values = record_.values(tag);
      for (const QString& second : values.mid(1))
        if (second != values[0]) doubt(name, second, u"ein zweiter Wert im Datensatz, nicht übernommen"_s);
      const QString v = values.value(0);
      if (!record_.otherEncoding.isEmpty() &&
          std::any_of(v.begin(), v.end(), [](QChar ch) { return ch.unicode() >= 0x80; }))
        doubt(name, v, u"als "_s + record_.otherEncoding + u" gelesen, anders als die übrigen Datensätze"_s);
    }
  }

  // The exchange parts of a serial number and an exchange text for parts
  // of the given kinds; a text that does not fit them is named.
  AdifExchange exchange(const QString& numberField, const QString& textField, const std::array<int, 3>& kinds) {
    const QString text = value(textField);
    const QString number = value(numberField);
    AdifExchange x = adifExchange(number, text, kinds);
    if (x.numberIsNone) doubt(numberField, number, u"keine Nummer, ohne Nummer gespeichert"_s);
    if (!x.leftOver.isEmpty())
      doubt(textField, x.leftOver.join(u' '), u"passt nicht zum Austausch des Logs, nicht übernommen"_s);
    return x;
  }

 private:
  const AdifRecord& record_;
  const AdifFieldMap& fields_;
  AdifContact& contact_;
  // The fields read, in the order first read.
  QStringList read_;
};

// The parts of an exchange text in the log's own form: without "/" all
// goes to the first; the second "/" divides the rest between the other
// two.
std::array<std::optional<QString>, 3> slashParts(const QString& text) {
  std::array<std::optional<QString>, 3> parts;
  const qsizetype first = text.indexOf(u'/');
  parts[0] = text.left(first);
  if (first < 0) return parts;
  const QString rest = text.mid(first + 1);
  const qsizetype second = rest.indexOf(u'/');
  parts[1] = rest.left(second);
  if (second >= 0) parts[2] = rest.mid(second + 1);
  return parts;
}

void readSent(RecordReader& r, const TContestRec& rec, AdifContact& c) {
  const std::array<int, 3> kinds{rec.ZweitRSTs, rec.DrittRSTs, rec.ViertRSTs};
  const QString report = r.value(u"RST_SENT"_s);
  if (report.size() > 3) {
    // The report with the exchange after it.
    c.sentReport = report.left(3);
    const std::array<std::optional<QString>, 3> parts = slashParts(report.mid(3));
    for (std::size_t i = 0; i < parts.size(); ++i)
      if (parts[i])
        if (const std::optional<AdifPart> p = r.fitted(kinds[i], {*parts[i], u"RST_SENT"_s})) c.sentParts[i] = p->value;
    return;
  }
  c.sentReport = r.report(u"RST_SENT"_s);
  const AdifExchange x = r.exchange(u"STX"_s, u"STX_STRING"_s, kinds);
  for (std::size_t i = 0; i < x.parts.size(); ++i)
    if (x.given[i])
      if (const std::optional<AdifPart> p = r.fitted(kinds[i], {x.parts[i], u"STX_STRING"_s})) c.sentParts[i] = p->value;
}

void readReceived(RecordReader& r, const TContestRec& rec, AdifContact& c) {
  const std::array<int, 3> kinds{rec.ZweitRSTr, rec.DrittRSTr, rec.ViertRSTr};
  const QString gridsquare = r.value(u"GRIDSQUARE"_s);
  // An unassigned GRIDSQUARE leaves the locator parts empty.
  std::optional<AdifPart> located;
  for (std::size_t i = 0; i < kinds.size(); ++i)
    if (mt::isLocator(kinds[i]) && (!gridsquare.isEmpty() || !r.assigned(u"GRIDSQUARE"_s)))
      c.located[i] = located = r.fitted(kinds[i], {gridsquare, u"GRIDSQUARE"_s});

  const QString captions[] = {rec.RST2caption, rec.RST3caption, rec.RST4caption};
  const QString report = r.value(u"RST_RCVD"_s);
  if (report.size() > 3) {
    // The report with the exchange after it; the parts it leaves open come
    // from the fields of their captions, part 2 also from SRX.
    c.exchangeInReport = true;
    c.receivedReport = report.left(3);
    const QString rest = report.mid(3);
    const qsizetype slash = rest.indexOf(u'/');
    c.received[0] = r.fitted(kinds[0], {rest.left(slash), u"RST_RCVD"_s});
    if (slash >= 0) c.received[1] = r.fitted(kinds[1], {rest.mid(slash + 1), u"RST_RCVD"_s});
    for (std::size_t i = 0; i < 3; ++i)
      c.byCaption[i] = r.fitted(kinds[i], {r.value(captions[i]), captions[i]}).value_or(AdifPart{{}, captions[i]});
    if (const QString serial = r.value(u"SRX"_s); !serial.isEmpty() || !r.assigned(u"SRX"_s))
      c.serialBesideReport = AdifPart{serial, u"SRX"_s};
    return;
  }
  c.receivedReport = r.report(u"RST_RCVD"_s);
  const AdifExchange x = r.exchange(u"SRX"_s, u"SRX_STRING"_s, kinds);
  for (std::size_t i = 0; i < x.parts.size(); ++i) {
    if (!x.given[i]) continue;
    c.received[i] = r.fitted(kinds[i], {x.parts[i], x.fromNumber[i] ? u"SRX"_s : u"SRX_STRING"_s});
    // The locator received stands over the station's GRIDSQUARE, which is
    // named where it says otherwise.
    if (mt::isLocator(kinds[i]) && located && !located->value.isEmpty() && c.received[i] &&
        located->value != c.received[i]->value)
      r.doubt(u"GRIDSQUARE"_s, gridsquare, u"anders als in SRX_STRING, nicht übernommen"_s);
  }
  // The parts the exchange leaves open from the fields of their captions
  // (a DOK in DARC_DOK): a caption "A / B" reads A, or B when A gives
  // nothing.
  for (std::size_t i = 0; i < 3; ++i) {
    if (x.given[i]) continue;
    QString field = captions[i].section(u'/', 0, 0).trimmed();
    QString given = r.value(field);
    if (given.isEmpty() && captions[i].contains(u'/')) {
      field = captions[i].section(u'/', 1).trimmed();
      given = r.value(field);
    }
    c.byCaption[i] = r.fitted(kinds[i], {given, field}).value_or(AdifPart{{}, field});
  }
}

}  // namespace

AdifContact readAdifContact(const AdifRecord& record, const AdifFieldMap& fields, const TContestRec& rec,
                            const AdifEntry& entry, const AdifChecks& checks) {
  AdifContact c;
  RecordReader r(record, fields, c);
  c.call = r.value(u"CALL"_s);
  c.mode = r.value(u"MODE"_s, entry.mode);
  if (!ModeErlaubt(rec, c.mode, checks.modeBand)) {
    c.refusal = AdifRefusal::modefalsch;
    return c;
  }

  // The band is the one the record names, or the one its frequency lies
  // on; a record that gives neither takes the entry's band, as a typed
  // contact does. One whose band cannot be told is not stored: a contact
  // without a band counts nowhere.
  const QString bandName = r.value(u"BAND"_s), freq = r.value(u"FREQ"_s);
  const double entryMhz = StrZuZahl(entry.freq);
  c.band = bandName.isEmpty() && freq.isEmpty() ? AdifBand{entry.band, entryMhz} : adifBand(bandName, freq);
  if (c.band.band.isNull() || c.band.band == u' ' ||
      !BandErlaubt(rec, oBaender->Code2BandName(c.band.band, true), {}, checks.modeBand)) {
    c.refusal = AdifRefusal::bandfalsch;
    return c;
  }
  // Without a frequency the record takes the entry's, where that lies on
  // the band; else (and for a frequency off the band) the entry's on the
  // band for the mode.
  if (c.band.mhz <= 0 && !c.band.offBand && oBaender->Freq2Code(entryMhz) == c.band.band) c.band.mhz = entryMhz;
  if (c.band.offBand) r.doubt(u"FREQ"_s, freq, u"nicht auf dem Band aus BAND, mit der Bandfrequenz gespeichert"_s);

  // A record without a call is no contact; it takes no call from the
  // entry.
  if (c.call.isEmpty()) {
    c.refusal = AdifRefusal::callfehlt;
    return c;
  }
  c.date = r.value(u"QSO_DATE"_s, entry.date);
  c.time = r.value(u"TIME_ON"_s, entry.time);
  if (!DatumZeitImZeitraum(checks.period, c.date, c.time, checks.dateTime)) {
    c.refusal = AdifRefusal::zeitfalsch;
    return c;
  }
  c.name = r.value(u"NAME"_s);
  c.qth = r.value(u"QTH"_s);
  readSent(r, rec, c);
  readReceived(r, rec, c);
  // A log of locators counts every distance from the own station's
  // locator: a contact the record says was made from another place is
  // named.
  const bool locators = mt::isLocator(rec.ZweitRSTr) || mt::isLocator(rec.DrittRSTr) || mt::isLocator(rec.ViertRSTr);
  if (const QString own = locators ? r.value(u"MY_GRIDSQUARE"_s) : QString();
      !own.isEmpty() && !samePlace(own, entry.ownLocator))
    r.doubt(u"MY_GRIDSQUARE"_s, own, u"anders als der eigene Locator, nicht übernommen"_s);
  r.nameValuesNotTaken();
  return c;
}

}  // namespace qy
