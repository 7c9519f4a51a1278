// The ADIF file read for the import and the assignment of its tags to the
// log's fields, the value of a field in one record, and the mode, band and
// period tests of a record.

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "contest/records/multi_typ.h"
#include "foundation/dates/vqdates.h"
#include "foundation/messages/vqmessage.h"
#include "logwindow/model/adif_import.h"
#include "refdata/bands/baender.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace {

// Tags the import never lists: the record's end, and what belongs to the
// own station or is no part of a contest contact.
const QStringList adifIgnoredTags = {u"EOR"_s,           u"QSO_DATE_OFF"_s, u"TIME_OFF"_s, u"STATION_CALLSIGN"_s,
                                     u"MY_GRIDSQUARE"_s, u"COMMENT"_s};

// Whether an assignment entry is that field's: the field name alone, or
// followed by " (".
bool entryIsField(const QString& entry, const QString& field) {
  if (!entry.startsWith(field, Qt::CaseInsensitive)) return false;
  const QStringView rest = QStringView(entry).mid(field.size());
  return rest.isEmpty() || rest.startsWith(u" (");
}

// The tag an entry "FIELD (TAG)" assigns; empty for an unassigned field.
QString assignedTag(const QString& entry) {
  const qsizetype open = entry.indexOf(u'(');
  if (open < 0) return {};
  const qsizetype close = entry.indexOf(u')', open);
  return entry.mid(open + 1, close < 0 ? -1 : close - open - 1);
}

}  // namespace

QStringList adifFieldNames(const TContestRec& rec) {
  QStringList names = {u"CALL"_s,     u"QSO_DATE"_s, u"TIME_ON"_s, u"RST_SENT"_s,
                       u"RST_RCVD"_s, u"BAND"_s,     u"FREQ"_s,    u"MODE"_s};
  for (const QString& caption : {rec.RST2caption, rec.RST3caption, rec.RST4caption})
    if (!caption.isEmpty()) names << caption;
  names << u"SRX"_s << u"SRX_STRING"_s << u"STX"_s << u"STX_STRING"_s;
  return names;
}

bool AdifImportFile::LadeListeLinks(const QString& Dateiname, QStringList& listelinks, QStringList& listerechts) {
  assigned_ = false;
  cutRecord.clear();
  if (listerechts.isEmpty()) listerechts = adifFieldNames(contestRec);
  listelinks.clear();
  QFile file(Dateiname);
  if (Dateiname.isEmpty() || !QFileInfo(Dateiname).isFile() || !file.open(QIODevice::ReadOnly)) {
    oMessages->vqHinweis(QString(), QString(), u"Datei existiert nicht"_s, false);
    return false;
  }
  if (file.size() > adifMaxFileSize) {
    oMessages->vqHinweis(QString(), QString(),
                         u"Die Datei ist zu groß für den Import (höchstens %1 MB)."_s.arg(adifMaxFileSize >> 20),
                         false);
    return false;
  }
  AdifFileContents contents = readAdifFile(file.readAll());
  if (!contents.fault.isEmpty()) {
    tsadifdatei.reset();
    oMessages->vqHinweis(QString(), QString(), contents.fault, false);
    return false;
  }
  tsadifdatei = std::move(contents.records);
  cutRecord = contents.cutRecord;
  // A tag is assigned or listed when it is first met; every record repeats
  // the same few.
  QSet<QString> seen;
  for (const AdifRecord& record : *tsadifdatei)
    for (const QString& name : record.tagNames())
      if (!seen.contains(name)) {
        seen.insert(name);
        OrdneTagZu(name, listelinks, listerechts);
      }
  return assigned_;
}

void AdifImportFile::OrdneTagZu(const QString& name, QStringList& listelinks, QStringList& listerechts) {
  if (adifIgnoredTags.contains(name)) return;
  const QString bracketed = u'(' + name + u')';
  if (std::any_of(listerechts.begin(), listerechts.end(), [&](const QString& e) { return e.contains(bracketed); }))
    return;
  if (listelinks.contains(name)) return;
  const QString field = name == u"DARC_DOK" ? u"DOK"_s : name == u"GRIDSQUARE" ? u"LOC"_s : name;
  for (QString& entry : listerechts)
    if (entry.compare(name, Qt::CaseInsensitive) == 0 || entry.compare(field, Qt::CaseInsensitive) == 0) {
      entry += u" ("_s + name + u')';
      assigned_ = true;
      return;
    }
  listelinks << name;
}

AdifFieldMap::AdifFieldMap(const QStringList* fieldList) : fieldList_(fieldList) {}

const QString& AdifFieldMap::tag(const QString& field) const {
  auto it = tags_.constFind(field);
  if (it != tags_.cend()) return *it;
  QString tag = field;
  if (fieldList_) {
    const auto entry =
        std::find_if(fieldList_->begin(), fieldList_->end(), [&](const QString& e) { return entryIsField(e, field); });
    if (entry != fieldList_->end()) tag = assignedTag(*entry).trimmed().toUpper();
  }
  return *tags_.insert(field, tag);
}

const AdifFieldMap::Field& AdifFieldMap::field(const QString& name) const {
  if (const Field* recent = recent_.find(name)) return *recent;
  auto it = fieldsByName_.constFind(name);
  if (it == fieldsByName_.cend()) {
    const QString upper = name.toUpper();
    const Field::Form form = upper == u"QSO_DATE"  ? Field::Form::date
                             : upper == u"TIME_ON" ? Field::Form::time
                                                   : Field::Form::text;
    it = fieldsByName_.insert(name, Field{tag(upper), form});
    // The insert may have moved the answers kept so far.
    recent_.forget();
  }
  recent_.keep(name, &*it);
  return *it;
}

QString adifFieldValue(const AdifRecord& record, const AdifFieldMap& fieldMap, const QString& name,
                       const QString& preset) {
  if (name.isEmpty()) return {};
  const AdifFieldMap::Field& field = fieldMap.field(name);
  // An unassigned field reads nothing, not even its default.
  if (field.tag.isEmpty()) return {};
  QString value = record.value(field.tag);
  if (value.isEmpty()) value = adifValueText(preset);
  if (field.form == AdifFieldMap::Field::Form::date) {
    // Eight digits keep their century: the entry takes the date as it
    // stands, without reading the clock for one.
    if (value.size() == 8)
      value = value.mid(6, 2) + u'.' + value.mid(4, 2) + u'.' + value.left(4);
    else if (value.size() == 6)
      value = value.mid(4, 2) + u'.' + value.mid(2, 2) + u'.' + value.left(2);
  } else if (field.form == AdifFieldMap::Field::Form::time && (value.size() == 4 || value.size() == 6)) {
    value = value.left(2) + u':' + value.mid(2, 2);
  }
  return value;
}

QString LeseADIFWert(const QString& record, const QString& name, const QString& preset, const QStringList* fieldList) {
  return adifFieldValue(AdifRecord(record), AdifFieldMap(fieldList), name, preset);
}

bool ModeErlaubt(const TContestRec& rec, const QString& mode, bool check) {
  if (!check) return true;
  const bool digital = !QStringList{u"CW"_s, u"SSB"_s, u"FM"_s, u"AM"_s}.contains(mode);
  return std::any_of(rec.ModeArray.begin(), rec.ModeArray.end(), [&](const QString& e) {
    return e == mode || ((e == u"DIGITAL" || e == u"MGM") && digital);
  });
}

bool BandErlaubt(const TContestRec& rec, const QString& band, const QString& freq, bool check) {
  if (!check) return true;
  const QChar fromFreq = freq.isEmpty() ? QChar() : oBaender->Freq2Code(StrZuZahl(freq));
  const QChar fromBand = band.isEmpty() ? QChar() : oBaender->BandName2Code(band);
  const auto namedAs = [&](QChar e, bool adif) {
    return band.compare(oBaender->Code2BandName(e, adif), Qt::CaseInsensitive) == 0;
  };
  return std::any_of(rec.BandArray.begin(), rec.BandArray.end(), [&](QChar e) {
    if (e.isNull()) return false;
    if (!freq.isEmpty() && fromFreq == e) return true;
    return !band.isEmpty() && (fromBand == e || namedAs(e, true) || namedAs(e, false));
  });
}

AdifPeriod logPeriod(const TContestKopf& kopf) { return {kopf.DatumVon, kopf.DatumBis, kopf.ZeitVon, kopf.ZeitBis}; }

bool DatumZeitImZeitraum(const AdifPeriod& period, const QString& date, const QString& timeText, bool check) {
  const bool hasStart = period.firstDay >= 1;
  const bool hasEnd = period.lastDay >= 1;
  if (!check || (!hasStart && !hasEnd)) return true;
  QString d = date;
  if (d.size() == 8) d.insert(6, u"20"_s);
  const std::int32_t day = oDates->DateStringToDate(d, DefaultDatePicture);
  // A contact without a valid date lies in no period.
  if (day == BadDate) return false;
  const std::int32_t seconds = oDates->TimeStringToTime(timeText, u"hh:mm:ss"_s);
  if (hasStart &&
      (day < period.firstDay || (day == period.firstDay && period.startSeconds >= 0 && seconds < period.startSeconds)))
    return false;
  if (!hasEnd) return false;
  return !(day > period.lastDay || (day == period.lastDay && period.endSeconds >= 1 && seconds > period.endSeconds));
}

namespace {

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
    const bool kHz = isBand(asKHz) && (!isBand(asMHz) || (asMHz != named && asKHz == named));
    mhz = kHz ? value / 1000 : value;
    onBand = kHz ? asKHz : asMHz;
  }
  if (!isBand(named)) {
    result.band = onBand;
    if (isBand(onBand)) result.mhz = mhz;
    return result;
  }
  result.band = named;
  if (onBand == named)
    result.mhz = mhz;
  else
    result.offBand = value > 0;
  return result;
}

namespace {

namespace mt = multiTyp;

// Parts of these kinds take only words of their own shape.
bool ofOwnShape(int kind) { return mt::isSerial(kind) || mt::isLocator(kind); }
// Values of these kinds may hold blanks.
bool holdsBlanks(int kind) { return kind == mt::name || kind == mt::qth || kind == mt::freeText; }

bool allDigits(const QString& word) {
  return std::all_of(word.begin(), word.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
// Two letters, two digits and perhaps two letters: a locator's shape,
// whether or not the letters lie in its range.
bool locatorShaped(const QString& w) {
  const auto letter = [](QChar c) { return c >= u'A' && c <= u'Z'; };
  const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
  return (w.size() == 4 || w.size() == 6) && letter(w[0]) && letter(w[1]) && digit(w[2]) && digit(w[3]) &&
         (w.size() == 4 || (letter(w[4]) && letter(w[5])));
}
bool fits(int kind, const QString& word) {
  if (mt::isSerial(kind)) return allDigits(word);
  if (mt::isLocator(kind)) return locatorShaped(word);
  return true;
}

// Places the words of an exchange text in the free parts: in the log's
// order where each fits its part, else each in the first free part of its
// own shape or the first free part that takes any word. False when a word
// finds no part.
bool placeWords(const QStringList& words, const std::array<int, 3>& kinds, AdifExchange& x) {
  std::vector<std::size_t> free;
  for (std::size_t i = 0; i < kinds.size(); ++i)
    if (kinds[i] != mt::none && !x.given[i]) free.push_back(i);
  if (free.size() == 1 && holdsBlanks(kinds[free[0]])) {
    x.parts[free[0]] = words.join(u' ');
    x.given[free[0]] = true;
    return true;
  }
  const bool inOrder = std::size_t(words.size()) == free.size() &&
                       std::equal(free.begin(), free.end(), words.begin(),
                                  [&](std::size_t part, const QString& w) { return fits(kinds[part], w); });
  AdifExchange placed = x;
  const auto open = [&placed](std::size_t part) { return !placed.given[part]; };
  for (qsizetype w = 0; w < words.size(); ++w) {
    auto part = inOrder ? free.begin() + w : std::find_if(free.begin(), free.end(), [&](std::size_t p) {
      return open(p) && ofOwnShape(kinds[p]) && fits(kinds[p], words[w]);
    });
    if (part == free.end())
      part = std::find_if(free.begin(), free.end(), [&](std::size_t p) { return open(p) && !ofOwnShape(kinds[p]); });
    if (part == free.end()) return false;
    placed.parts[*part] = words[w];
    placed.given[*part] = true;
  }
  x = placed;
  return true;
}

}  // namespace

AdifExchange adifExchange(const QString& number, const QString& text, const std::array<int, 3>& logKinds) {
  AdifExchange x;
  if (text.contains(u'/')) {
    const QStringList parts = text.split(u'/');
    for (std::size_t i = 0; i < 3 && i < std::size_t(parts.size()); ++i) {
      // The third part keeps what follows a third "/".
      x.parts[i] = i == 2 ? parts.mid(2).join(u'/') : parts[qsizetype(i)];
      x.given[i] = true;
    }
    return x;
  }
  std::array<int, 3> kinds = logKinds;
  const bool noKinds = std::all_of(kinds.begin(), kinds.end(), [](int k) { return k == mt::none; });
  if (noKinds) kinds[0] = mt::freeText;
  QStringList words = text.split(u' ', Qt::SkipEmptyParts);
  const auto serial = std::find_if(kinds.begin(), kinds.end(), [](int k) { return mt::isSerial(k); });
  if (!number.isEmpty() && serial != kinds.end()) {
    const std::size_t i = std::size_t(serial - kinds.begin());
    x.parts[i] = number;
    x.given[i] = x.fromNumber[i] = true;
    const auto again = std::find_if(words.begin(), words.end(), [&](const QString& w) {
      return allDigits(w) && allDigits(number) && w.toLongLong() == number.toLongLong();
    });
    if (again != words.end()) words.erase(again);
  } else if (!number.isEmpty() && noKinds && words.isEmpty()) {
    words << number;
  }
  if (!words.isEmpty() && !placeWords(words, kinds, x)) x.textTaken = false;
  return x;
}

double StrZuZahl(const QString& text) {
  QString t = text.trimmed();
  t.replace(u',', u'.');
  bool ok = false;
  const double r = t.toDouble(&ok);
  return ok ? r : 0.0;
}

}  // namespace qy
