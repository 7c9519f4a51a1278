// One record of an ADIF file read into the contact it makes in a log:
// each value the record gives, the reason it is refused, and what of it
// cannot be stored as the record gives it.

#include "foundation/adif/adif_contact.h"

#include <QRegularExpression>
#include <algorithm>

#include "foundation/adif/adif_values.h"
#include "foundation/strings/stored_report.h"
#include "foundation/text/cp1252.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace {

// Reads the values of one record through the assignment, and notes what
// of them the contact cannot hold as they are.
class RecordReader {
 public:
  RecordReader(const AdifRecord& record, const AdifFieldMap& fields, AdifContact& contact)
      : record_(record), fields_(fields), contact_(contact) {}

  // The contact's mode, whose form the entry stores a report in.
  QString mode;

  // The value of a field; an empty one takes preset. An unassigned field
  // reads nothing.
  QString value(const QString& name, const QString& preset = {}) {
    if (!name.isEmpty() && !read_.contains(name)) read_ << name;
    return adifFieldValue(record_, fields_, name, preset);
  }
  // The value of a field with the tag it stands in.
  AdifPart part(const QString& name) { return {value(name), tag(name)}; }
  const QString& tag(const QString& name) const { return fields_.field(name).tag; }
  bool assigned(const QString& name) const { return !tag(name).isEmpty(); }
  // Notes a value the contact holds otherwise than the record gives it;
  // once, where several parts read it.
  void doubt(AdifDoubt d) {
    if (std::find(contact_.doubts.begin(), contact_.doubts.end(), d) == contact_.doubts.end())
      contact_.doubts.push_back(std::move(d));
  }
  void doubt(const QString& field, const QString& value, const QString& what) { doubt({tag(field), value, what}); }

  // A report as the entry stores it: digits, with a sign in decibels,
  // one written in cut letters (5NN) in its digits, in the form of the
  // contact's mode (storedReport: "59" on CW is "599"). A report stored
  // otherwise than given is named; any other value leaves the entry's own
  // report, and is named. tag: the file's field.
  QString report(const QString& tag, const QString& given) {
    static const QRegularExpression shape(u"^[+-]?[0-9]{1,3}$"_s);
    if (given.isEmpty()) return given;
    QString stored = shape.match(given).hasMatch() ? given : adifReportDigits(given);
    if (stored.isEmpty()) {
      doubt({tag, given, u"kein gültiger Rapport, mit dem Rapport der Eingabe gespeichert"_s});
      return {};
    }
    stored = storedReport(stored, mode).trimmed();
    if (stored != given) doubt({tag, given, u"als "_s + stored + u" gespeichert"_s, -1, true});
    return stored;
  }

  // The parts of an exchange once every field is read; each value not
  // taken as given named. A report the exchange's texts led with is the
  // contact's report where its report field gives none.
  std::array<std::optional<AdifPart>, 3> parts(AdifExchange& x, QString& report) {
    AdifExchange::Result result = x.finish();
    for (AdifDoubt& d : result.doubts) doubt(std::move(d));
    if (report.isEmpty() && result.report) report = this->report(result.report->field, result.report->value);
    return result.parts;
  }

  // Names the values read that the contact does not hold as the file
  // meant them: a second value of a field in the record, which is not
  // read; the values of a record written in another encoding than the
  // rest of its file, which are read in its own; and letters the stored
  // records' Windows-1252 has not ("Владимир", "📻"), stored as "?".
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
      if (const QString stored = cp1252::decode(cp1252::encode(v)); stored != v)
        doubt(name, v, u"Zeichen, die das Log nicht speichern kann, als „"_s + stored + u"“ gespeichert"_s);
    }
  }

 private:
  const AdifRecord& record_;
  const AdifFieldMap& fields_;
  AdifContact& contact_;
  // The fields read, in the order first read.
  QStringList read_;
};

// The exchange of a report field (RST_SENT, RST_RCVD) with the serial
// number field and the exchange text beside it: the report, and the
// exchange the report's rest, the number and the text give, in that
// order over one another; a text in the log's own form ("001/B36") stands
// over the number.
AdifExchange reportAndExchange(RecordReader& r, const AdifLog& log, const std::array<AdifPartKind, 3>& kinds,
                               const std::array<bool, 3>& serialToo, const QString& reportField,
                               const QString& numberField, const QString& textField, QString& report, bool& inReport) {
  const AdifReport given = adifReport(r.value(reportField));
  report = r.report(r.tag(reportField), given.report);
  inReport = !given.rest.isEmpty();
  AdifExchange x(kinds, serialToo, [&log](AdifPartKind kind, const QString& word) { return log.zoneOfLog(kind, word); });
  x.takeReport({report, r.tag(reportField)});
  x.takeText({given.rest, r.tag(reportField)});
  const AdifPart text = r.part(textField);
  const bool ownForm = text.value.contains(u'/');
  if (ownForm) x.takeText(text);
  x.takeNumber(r.part(numberField));
  if (!ownForm) x.takeText(text);
  return x;
}

void readSent(RecordReader& r, const AdifLog& log, AdifContact& c) {
  bool inReport = false;
  AdifExchange x =
      reportAndExchange(r, log, log.parts.sent, {}, u"RST_SENT"_s, u"STX"_s, u"STX_STRING"_s, c.sentReport, inReport);
  const std::array<std::optional<AdifPart>, 3> parts = r.parts(x, c.sentReport);
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (parts[i]) c.sentParts[i] = parts[i]->value;
}

void readReceived(RecordReader& r, const AdifLog& log, AdifContact& c) {
  const std::array<AdifPartKind, 3>& kinds = log.parts.received;
  // The locator parts the entry holds before the call check: GRIDSQUARE
  // where it is a locator; an unassigned GRIDSQUARE empties them.
  const AdifPart gridsquare = r.part(u"GRIDSQUARE"_s);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (!adifIsLocatorKind(kinds[i]) || (gridsquare.value.isEmpty() && r.assigned(u"GRIDSQUARE"_s))) continue;
    if (gridsquare.value.isEmpty())
      c.located[i] = gridsquare;
    else if (const std::optional<QString> locator = AdifExchange::fitted(kinds[i], gridsquare.value))
      c.located[i] = AdifPart{*locator, gridsquare.field};
  }

  const std::array<QString, 3>& captions = log.parts.captions;
  bool inReport = false;
  AdifExchange x = reportAndExchange(r, log, kinds, log.parts.serialToo, u"RST_RCVD"_s, u"SRX"_s, u"SRX_STRING"_s,
                                     c.receivedReport, inReport);
  // Then the field of each part's caption (a DOK in DARC_DOK): a caption
  // "A / B" reads A, or B where A gives nothing; then the fields of the
  // part's kind (ITUZ for an ITU zone, STATE for a state) with a value the
  // part takes from the station, another named; GRIDSQUARE for the
  // locator parts.
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    AdifPart byCaption = r.part(captions[i].section(u'/', 0, 0).trimmed());
    if (byCaption.value.isEmpty() && captions[i].contains(u'/'))
      byCaption = r.part(captions[i].section(u'/', 1).trimmed());
    x.take(i, byCaption);
    for (const QString& field : log.parts.fields[i]) {
      const AdifPart ofKind = r.part(adifKindEntry(field, captions[i]));
      if (ofKind.value.isEmpty()) continue;
      switch (log.ofPartKind(i, field, ofKind.value, c.call)) {
        case AdifKindFit::takes: x.take(i, {log.partValue(i, field, ofKind.value), ofKind.field}); break;
        case AdifKindFit::refuses: {
          const QString part = captions[i].isEmpty() ? u"Teil %1 des Austauschs"_s.arg(i + 2) : captions[i];
          x.refuse(i, ofKind, u"passt nicht zu „"_s + part + u"“ der Station"_s);
          break;
        }
        case AdifKindFit::notSent: break;
      }
    }
    if (adifIsLocatorKind(kinds[i])) x.take(i, gridsquare);
  }
  c.received = r.parts(x, c.receivedReport);
  c.exchangeInReport = inReport;
}

}  // namespace

AdifKindFit AdifLog::ofPartKind(std::size_t, const QString&, const QString&, const QString&) const {
  return AdifKindFit::takes;
}

QString AdifLog::partValue(std::size_t, const QString&, const QString& value) const { return value; }

AdifContact readAdifContact(const AdifRecord& record, const AdifFieldMap& fields, const AdifLog& log,
                            const AdifEntry& entry) {
  AdifContact c;
  RecordReader r(record, fields, c);
  c.call = r.value(u"CALL"_s);
  c.mode = r.value(u"MODE"_s, entry.mode);
  r.mode = c.mode;
  if (!log.modeAllowed(c.mode)) {
    c.refusal = AdifRefusal::modefalsch;
    return c;
  }

  // The band is the one the record names, or the one its frequency lies
  // on; a record that gives neither takes the entry's band, as a typed
  // contact does. One whose band cannot be told is not stored: a contact
  // without a band counts nowhere.
  const QString bandName = r.value(u"BAND"_s), freq = r.value(u"FREQ"_s);
  const double entryMhz = StrZuZahl(entry.freq);
  c.band = bandName.isEmpty() && freq.isEmpty() ? AdifBand{entry.band, entryMhz} : log.band(bandName, freq);
  if (c.band.band.isNull() || c.band.band == u' ' || !log.bandAllowed(c.band.band)) {
    c.refusal = AdifRefusal::bandfalsch;
    return c;
  }
  // Without a frequency the record takes the entry's, where that lies on
  // the band; else (and for a frequency off the band) the entry's on the
  // band for the mode.
  if (c.band.mhz <= 0 && !c.band.offBand && log.bandAt(entryMhz) == c.band.band) c.band.mhz = entryMhz;
  if (c.band.offBand) r.doubt(u"FREQ"_s, freq, u"nicht auf dem Band aus BAND, mit der Bandfrequenz gespeichert"_s);

  // A record without a call is no contact; it takes no call from the
  // entry.
  if (c.call.isEmpty()) {
    c.refusal = AdifRefusal::callfehlt;
    return c;
  }
  c.date = r.value(u"QSO_DATE"_s, entry.date);
  c.time = r.value(u"TIME_ON"_s, entry.time);
  if (!log.inPeriod(c.date, c.time)) {
    c.refusal = AdifRefusal::zeitfalsch;
    return c;
  }
  c.name = r.value(u"NAME"_s);
  c.qth = r.value(u"QTH"_s);
  readSent(r, log, c);
  readReceived(r, log, c);
  // A log of locators counts every distance from the own station's
  // locator: a contact the record says was made from another place is
  // named.
  const bool locators = std::any_of(log.parts.received.begin(), log.parts.received.end(), adifIsLocatorKind);
  if (const QString own = locators ? r.value(u"MY_GRIDSQUARE"_s) : QString();
      !own.isEmpty() && !adifSamePlace(own, entry.ownLocator.trimmed().toUpper()))
    r.doubt(u"MY_GRIDSQUARE"_s, own, u"anders als der eigene Locator, nicht übernommen"_s);
  r.nameValuesNotTaken();
  return c;
}

}  // namespace qy
