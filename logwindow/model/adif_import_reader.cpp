// The ADIF file read for the import: records, tag names, the assignment of
// tags to the log's fields, the value of a field in one record, and the
// mode, band and period tests of a record.

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "foundation/dates/vqdates.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/text/control_characters.h"
#include "foundation/text/text_file_coding.h"
#include "logwindow/model/adif_import.h"
#include "refdata/bands/baender.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace {

// No entry field of the log holds more; fields with a maximum length cut
// further when the value is set.
constexpr qsizetype adifMaxWertLaenge = 40;

// Tags the import never lists: the record's end, and what belongs to the
// own station or is no part of a contest contact.
const QStringList adifIgnorierteTags = {u"EOR"_s,           u"QSO_DATE_OFF"_s,  u"TIME_OFF"_s,
                                        u"STATION_CALLSIGN"_s, u"MY_GRIDSQUARE"_s, u"COMMENT"_s};

bool nurLeerzeichen(const QString& zeile) {
  return std::all_of(zeile.begin(), zeile.end(), [](QChar ch) { return ch.unicode() <= u' '; });
}

// Whether an assignment entry is that field's: the field name alone, or
// followed by " (".
bool eintragIstFeld(const QString& eintrag, const QString& feld) {
  if (!eintrag.startsWith(feld, Qt::CaseInsensitive)) return false;
  const QStringView rest = QStringView(eintrag).mid(feld.size());
  return rest.isEmpty() || rest.startsWith(u" (");
}

// The tag an entry "FIELD (TAG)" assigns; empty for an unassigned field.
QString zugeordneterTag(const QString& eintrag) {
  const qsizetype auf = eintrag.indexOf(u'(');
  if (auf < 0) return {};
  const qsizetype zu = eintrag.indexOf(u')', auf);
  return eintrag.mid(auf + 1, zu < 0 ? -1 : zu - auf - 1);
}

}  // namespace

QStringList adifFieldNames(const TContestRec& rec) {
  QStringList namen = {u"CALL"_s,     u"QSO_DATE"_s, u"TIME_ON"_s, u"RST_SENT"_s,
                       u"RST_RCVD"_s, u"BAND"_s,     u"FREQ"_s,    u"MODE"_s};
  for (const QString& caption : {rec.RST2caption, rec.RST3caption, rec.RST4caption})
    if (!caption.isEmpty()) namen << caption;
  namen << u"SRX"_s << u"SRX_STRING"_s << u"STX"_s << u"STX_STRING"_s;
  return namen;
}

QStringList adifRecords(const QString& text) {
  QStringList saetze;
  QString sammler;
  for (const QString& zeile : textfile::splitLines(text)) {
    const QString z = zeile.toUpper();
    if (z.startsWith(u'#')) continue;
    if (z.contains(u"<EOH>"_s)) {
      saetze.clear();
      sammler.clear();
      continue;
    }
    if (nurLeerzeichen(z)) continue;
    sammler += z;
    // Every "<EOR>" ends a record, also several on one line.
    for (qsizetype p = sammler.indexOf(u"<EOR>"_s); p >= 0; p = sammler.indexOf(u"<EOR>"_s)) {
      saetze << sammler.left(p + 5);
      sammler.remove(0, p + 5);
    }
  }
  return saetze;
}

QStringList adifTagNames(const QString& datensatz) {
  QStringList namen;
  QString rest = datensatz;
  for (qsizetype p = rest.indexOf(u'<'); p >= 0; p = rest.indexOf(u'<')) {
    rest.remove(0, p + 1);
    const qsizetype zu = rest.indexOf(u'>');
    const qsizetype auf = rest.indexOf(u'<');
    // A "<" before the tag's ">" breaks the tag: read on from there.
    if (auf >= 0 && (zu < 0 || auf < zu)) continue;
    const QString tag = zu < 0 ? QString() : rest.left(zu);
    rest.remove(0, zu + 1);
    const QString name = tag.section(u':', 0, 0).trimmed();
    if (!name.isEmpty()) namen << name;
  }
  return namen;
}

bool AdifImportFile::LadeListeLinks(const QString& Dateiname, QStringList& listelinks, QStringList& listerechts) {
  zugeordnet_ = false;
  if (listerechts.isEmpty()) listerechts = adifFieldNames(contestRec);
  listelinks.clear();
  QFile datei(Dateiname);
  if (Dateiname.isEmpty() || !QFileInfo(Dateiname).isFile() || !datei.open(QIODevice::ReadOnly)) {
    oMessages->vqHinweis(QString(), QString(), u"Datei existiert nicht"_s, false);
    return false;
  }
  if (datei.size() > adifMaxDateiGroesse) {
    oMessages->vqHinweis(QString(), QString(),
                         u"Die Datei ist zu groß für den Import (höchstens %1 MB)."_s.arg(adifMaxDateiGroesse >> 20),
                         false);
    return false;
  }
  tsadifdatei = adifRecords(textfile::decode(datei.readAll()));
  // A tag is assigned or listed when it is first met; every record repeats
  // the same few.
  QSet<QString> gesehen;
  for (const QString& satz : *tsadifdatei)
    for (const QString& name : adifTagNames(satz))
      if (!gesehen.contains(name)) {
        gesehen.insert(name);
        OrdneTagZu(name, listelinks, listerechts);
      }
  return zugeordnet_;
}

void AdifImportFile::OrdneTagZu(const QString& name, QStringList& listelinks, QStringList& listerechts) {
  if (adifIgnorierteTags.contains(name)) return;
  const QString klammer = u'(' + name + u')';
  if (std::any_of(listerechts.begin(), listerechts.end(), [&](const QString& e) { return e.contains(klammer); }))
    return;
  if (listelinks.contains(name)) return;
  const QString feld = name == u"DARC_DOK" ? u"DOK"_s : name == u"GRIDSQUARE" ? u"LOC"_s : name;
  for (QString& eintrag : listerechts)
    if (eintrag.compare(name, Qt::CaseInsensitive) == 0 || eintrag.compare(feld, Qt::CaseInsensitive) == 0) {
      eintrag += u" ("_s + name + u')';
      zugeordnet_ = true;
      return;
    }
  listelinks << name;
}

AdifFieldMap::AdifFieldMap(const QStringList* felder) : felder_(felder) {}

const QString& AdifFieldMap::tag(const QString& feld) const {
  auto it = tags_.constFind(feld);
  if (it != tags_.cend()) return *it;
  QString tag = feld;
  if (felder_) {
    const auto eintrag =
        std::find_if(felder_->begin(), felder_->end(), [&](const QString& e) { return eintragIstFeld(e, feld); });
    if (eintrag != felder_->end()) tag = zugeordneterTag(*eintrag).trimmed().toUpper();
  }
  return *tags_.insert(feld, tag);
}

const AdifFieldMap::Feld& AdifFieldMap::feld(const QString& name) const {
  if (const Feld* gemerkt = gemerkt_.find(name)) return *gemerkt;
  auto it = felderNachName_.constFind(name);
  if (it == felderNachName_.cend()) {
    const QString gross = name.toUpper();
    const Feld::Form form = gross == u"QSO_DATE" ? Feld::Form::datum
                            : gross == u"TIME_ON" ? Feld::Form::zeit
                                                  : Feld::Form::text;
    it = felderNachName_.insert(name, Feld{tag(gross), form});
    // The insert may have moved the answers kept so far.
    gemerkt_.forget();
  }
  gemerkt_.keep(name, &*it);
  return *it;
}

AdifRecord::AdifRecord(const QString& datensatz) : gross_(datensatz.toUpper()) {
  for (qsizetype p = gross_.indexOf(u'<'); p >= 0; p = gross_.indexOf(u'<', p + 1)) tagAnfaenge_.push_back(p + 1);
}

QString AdifRecord::wert(const QString& tag) const {
  const QStringView satz(gross_);
  for (const qsizetype anfang : tagAnfaenge_) {
    // The name must be followed by ":" or ">", so "FREQ" does not read
    // "FREQ_RX".
    const qsizetype ende = anfang + tag.size();
    if (ende >= satz.size() || (satz[ende] != u':' && satz[ende] != u'>') || !satz.mid(anfang).startsWith(tag))
      continue;
    const qsizetype zu = gross_.indexOf(u'>', ende);
    if (zu < 0) return {};
    // Control characters go first, so that a blank behind one is trimmed.
    const QStringView rest = satz.mid(zu + 1);
    return withoutControlCharacters(rest.left(rest.indexOf(u'<')).toString()).trimmed().left(adifMaxWertLaenge);
  }
  return {};
}

QString adifFieldValue(const AdifRecord& satz, const AdifFieldMap& zuordnung, const QString& name,
                       const QString& vorgabe) {
  if (name.isEmpty()) return {};
  const AdifFieldMap::Feld& feld = zuordnung.feld(name);
  // An unassigned field reads nothing, not even its default.
  if (feld.tag.isEmpty()) return {};
  QString wert = satz.wert(feld.tag);
  if (wert.isEmpty()) wert = withoutControlCharacters(vorgabe.toUpper());
  if (feld.form == AdifFieldMap::Feld::Form::datum) {
    if (wert.size() == 8)
      wert = wert.mid(6, 2) + u'.' + wert.mid(4, 2) + u'.' + wert.mid(2, 2);
    else if (wert.size() == 6)
      wert = wert.mid(4, 2) + u'.' + wert.mid(2, 2) + u'.' + wert.left(2);
  } else if (feld.form == AdifFieldMap::Feld::Form::zeit && (wert.size() == 4 || wert.size() == 6)) {
    wert = wert.left(2) + u':' + wert.mid(2, 2);
  }
  return wert;
}

QString LeseADIFWert(const QString& datensatz, const QString& name, const QString& vorgabe,
                     const QStringList* felder) {
  return adifFieldValue(AdifRecord(datensatz), AdifFieldMap(felder), name, vorgabe);
}

bool ModeErlaubt(const TContestRec& rec, const QString& mode, bool pruefen) {
  if (!pruefen) return true;
  const bool digital = !QStringList{u"CW"_s, u"SSB"_s, u"FM"_s, u"AM"_s}.contains(mode);
  return std::any_of(rec.ModeArray.begin(), rec.ModeArray.end(), [&](const QString& e) {
    return e == mode || ((e == u"DIGITAL" || e == u"MGM") && digital);
  });
}

bool BandErlaubt(const TContestRec& rec, const QString& band, const QString& freq, bool pruefen) {
  if (!pruefen) return true;
  const QChar ausFreq = freq.isEmpty() ? QChar() : oBaender->Freq2Code(StrZuZahl(freq));
  const QChar ausBand = band.isEmpty() ? QChar() : oBaender->BandName2Code(band);
  const auto heisst = [&](QChar e, bool adif) {
    return band.compare(oBaender->Code2BandName(e, adif), Qt::CaseInsensitive) == 0;
  };
  return std::any_of(rec.BandArray.begin(), rec.BandArray.end(), [&](QChar e) {
    if (e.isNull()) return false;
    if (!freq.isEmpty() && ausFreq == e) return true;
    return !band.isEmpty() && (ausBand == e || heisst(e, true) || heisst(e, false));
  });
}

AdifPeriod logPeriod(const TContestKopf& kopf) { return {kopf.DatumVon, kopf.DatumBis, kopf.ZeitVon, kopf.ZeitBis}; }

bool DatumZeitImZeitraum(const AdifPeriod& z, const QString& datum, const QString& zeit, bool pruefen) {
  const bool mitVon = z.von >= 1;
  const bool mitBis = z.bis >= 1;
  if (!pruefen || (!mitVon && !mitBis)) return true;
  QString d = datum;
  if (d.size() == 8) d.insert(6, u"20"_s);
  const std::int32_t tag = oDates->DateStringToDate(d, DefaultDatePicture);
  // A contact without a valid date lies in no period.
  if (tag == BadDate) return false;
  const std::int32_t sek = oDates->TimeStringToTime(zeit, u"hh:mm:ss"_s);
  if (mitVon && (tag < z.von || (tag == z.von && z.zeitvon >= 0 && sek < z.zeitvon))) return false;
  if (!mitBis) return false;
  return !(tag > z.bis || (tag == z.bis && z.zeitbis >= 1 && sek > z.zeitbis));
}

double StrZuZahl(const QString& text) {
  QString t = text.trimmed();
  t.replace(u',', u'.');
  bool ok = false;
  const double r = t.toDouble(&ok);
  return ok ? r : 0.0;
}

}  // namespace qy
