// One ADIF record typed into the entry of the log window and stored
// through the save of a typed contact, and the import of a whole file.

#include <algorithm>
#include <array>

#include <QSet>

#include "contest/log/log_judge.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "foundation/trace/protokoll.h"
#include "logwindow/model/adif_import.h"
#include "logwindow/model/contest_log_model.h"
#include "refdata/bands/baender.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace {

// Splits an exchange text at "/" into up to three fields: without "/" all
// goes to the first; the second "/" divides the rest between the other
// two.
void splitParts(ContestLogModel& m, const QString& text, Control a, Control b, Control c) {
  const qsizetype s1 = text.indexOf(u'/');
  if (s1 < 0) {
    m.setText(a, text);
    return;
  }
  m.setText(a, text.left(s1));
  const QString rest = text.mid(s1 + 1);
  const qsizetype s2 = rest.indexOf(u'/');
  if (s2 < 0) {
    m.setText(b, rest);
  } else {
    m.setText(b, rest.left(s2));
    m.setText(c, rest.mid(s2 + 1));
  }
}

// The reasons of a refusal in the order the closing message gives them.
constexpr AdifRefusal refusalOrder[] = {AdifRefusal::callfalsch, AdifRefusal::bandfalsch, AdifRefusal::modefalsch,
                                        AdifRefusal::zeitfalsch, AdifRefusal::callfehlt};

// A record as the closing message names it: its number in the file and
// its call.
QString recordName(int record, const QString& call) {
  return call.isEmpty() ? QString::number(record) : u"%1 (%2)"_s.arg(record).arg(call);
}

// Records named under headings, the headings in the order they first
// come, the records of each in file order.
class NamedRecords {
 public:
  void add(const QString& heading, const QString& name) {
    auto group = std::find_if(groups_.begin(), groups_.end(), [&](const auto& g) { return g.first == heading; });
    if (group == groups_.end()) group = groups_.insert(groups_.end(), {heading, {}});
    group->second << name;
  }

  // Each heading on its line, then its records after "Datensatz" (or
  // "Datensätze"), as many to a line as fit the hint's width without a
  // break: a long file's hundreds of records take a few dozen lines, and
  // none is left out.
  QString lines() const {
    constexpr qsizetype lineLength = 70;
    QString text;
    for (const auto& [heading, names] : groups_) {
      text += u"\r\n"_s + heading;
      QString line = names.size() == 1 ? u"Datensatz"_s : u"Datensätze"_s;
      for (qsizetype i = 0; i < names.size(); ++i) {
        const QString name = i + 1 < names.size() ? names[i] + u',' : names[i];
        if (i > 0 && line.size() + 1 + name.size() > lineLength) {
          text += u"\r\n"_s + line;
          line = name;
        } else {
          line += u' ' + name;
        }
      }
      text += u"\r\n"_s + line;
    }
    return text;
  }

 private:
  std::vector<std::pair<QString, QStringList>> groups_;
};

// The closing message's lines of the refused records, by reason.
QString refusedLines(const std::vector<AdifImportCounts::Refused>& refused) {
  NamedRecords named;
  for (const AdifRefusal reason : refusalOrder)
    for (const AdifImportCounts::Refused& r : refused)
      if (r.reason == reason) named.add(adifRefusalText(reason) + u':', recordName(r.record, r.call));
  return u"\r\nNicht gespeichert:"_s + named.lines();
}

// The closing message's lines of the records stored with a change: how
// many, then by field and what was done, each record with the value the
// file gave (a long one cut; the trace holds it whole).
QString changeLines(const std::vector<AdifImportCounts::Change>& changed) {
  QSet<int> records;
  NamedRecords named;
  constexpr qsizetype valueShown = 24;
  for (const AdifImportCounts::Change& c : changed) {
    records.insert(c.record);
    const QString value = c.value.size() > valueShown ? c.value.left(valueShown - 1) + u'…' : c.value;
    named.add(c.field + u": "_s + c.what + u':', recordName(c.record, c.call) + u" „"_s + value + u'“');
  }
  return u"\r\n%1 QSOs mit geänderten Angaben gespeichert:"_s.arg(records.size()) + named.lines();
}

}  // namespace

QString adifRefusalText(AdifRefusal reason) {
  switch (reason) {
    case AdifRefusal::callfalsch: return u"Calls doppelt"_s;
    case AdifRefusal::bandfalsch: return u"fehlende oder falsche Bandangaben"_s;
    case AdifRefusal::modefalsch: return u"fehlende oder falsche Modeangaben"_s;
    case AdifRefusal::zeitfalsch: return u"fehlende oder falsche Zeitangaben"_s;
    case AdifRefusal::callfehlt: return u"fehlende Rufzeichen"_s;
  }
  return {};
}

QString AdifImportCounts::Change::line() const {
  return u"Datensatz %1 (%2): %3 „%4“: %5"_s.arg(record).arg(call, field, value, what);
}

QString AdifImportCounts::Refused::line() const {
  return u"Datensatz "_s + recordName(record, call) + u" nicht gespeichert: "_s + adifRefusalText(reason);
}

void AdifImportCounts::refuse(AdifRefusal reason, const QString& call) {
  refused.push_back({read, call, reason});
  int* counters[] = {&callfalsch, &bandfalsch, &modefalsch, &zeitfalsch, &callfehlt};
  ++*counters[int(reason)];
}

QString AdifImportCounts::message() const {
  QString text = QString::number(read) + u" Datensätze importiert"_s;
  const int counters[] = {callfalsch, bandfalsch, modefalsch, zeitfalsch, callfehlt};
  for (const AdifRefusal reason : refusalOrder)
    if (const int count = counters[int(reason)]; count > 0)
      text += u"\r\n"_s + QString::number(count) + u' ' + adifRefusalText(reason);
  text += u"\r\n"_s + QString::number(imported) + u" QSOs gespeichert"_s;
  if (cancelledOf > 0)
    text += u"\r\nImport nach %1 von %2 Datensätzen abgebrochen"_s.arg(read).arg(cancelledOf);
  if (!cutRecord.isEmpty()) text += u"\r\n"_s + cutRecord;
  if (!refused.empty()) text += refusedLines(refused);
  if (!changed.empty()) text += changeLines(changed);
  return text;
}

void ImportEinQSOADIF(ContestLogModel& m, const QString& s, bool modebandcheck, bool datumzeitcheck,
                      AdifImportCounts& counts, const QStringList& tsadiffelder) {
  ImportEinQSOADIF(m, AdifRecord(s), modebandcheck, datumzeitcheck, counts, AdifFieldMap(&tsadiffelder));
}

void ImportEinQSOADIF(ContestLogModel& m, const AdifRecord& record, bool modebandcheck, bool datumzeitcheck,
                      AdifImportCounts& counts, const AdifFieldMap& fieldMap) {
  ++counts.read;
  const TContestRec& rec = m.contestRec();
  const auto V = [&](const QString& name, const QString& vorgabe) {
    return adifFieldValue(record, fieldMap, name, vorgabe);
  };
  const auto text = [&](Control control) { return m.c(control).text; };
  TdbContest& q = *m.dbContestQSO;
  // A record that is not stored leaves nothing of itself for the next
  // one: the entry is cleared on the band, mode and frequency it had
  // before the record.
  const QChar bandBefore = m.bandMode().aktBand;
  const QString modeBefore = m.bandMode().aktMode, emodeBefore = text(Control::emode),
                freqBefore = text(Control::eFreq);
  const auto clearEntry = [&] {
    m.setBandMode(bandBefore, modeBefore);
    m.c(Control::emode).text = emodeBefore;
    m.btnCleara1Click(false);
    m.setText(Control::eFreq, freqBefore);
  };
  // The trace (protokoll.dat) names each refused record as well.
  const auto refuse = [&](AdifRefusal reason) {
    counts.refuse(reason, V(u"CALL"_s, {}));
    Protokoll(u"ADIF-Import: "_s + counts.refused.back().line());
    clearEntry();
  };
  // Values stored other than the file gives them, named in the closing
  // message once the record is stored.
  std::vector<AdifImportCounts::Change> changes;
  const auto change = [&](const QString& field, const QString& value, const QString& what) {
    changes.push_back({counts.read, V(u"CALL"_s, {}), fieldMap.field(field).tag, value, what});
  };
  m.startImportedContact();

  const QString mode = V(u"MODE"_s, text(Control::emode));
  if (!ModeErlaubt(rec, mode, modebandcheck)) {
    refuse(AdifRefusal::modefalsch);
    return;
  }
  m.setText(Control::emode, mode);
  q.setclMode(text(Control::emode));

  // The band is the one the record names, or the one its frequency lies
  // on; a record that gives neither takes the entry's band, as a typed
  // contact does. One whose band cannot be told is not stored: a contact
  // without a band counts nowhere.
  const QString bandName = V(u"BAND"_s, {}), freqGiven = V(u"FREQ"_s, {});
  const QString entryFreq = text(Control::eFreq);
  AdifBand band = adifBand(bandName, freqGiven);
  if (bandName.isEmpty() && freqGiven.isEmpty()) band = {m.bandMode().aktBand, StrZuZahl(entryFreq)};
  if (band.band.isNull() || band.band == u' ' ||
      !BandErlaubt(rec, oBaender->Code2BandName(band.band, true), {}, modebandcheck)) {
    refuse(AdifRefusal::bandfalsch);
    return;
  }
  // Without a frequency the record takes the entry's, where that lies on
  // the band, else (and for a frequency off the band) the one the entry
  // takes on the band for the mode.
  if (band.mhz <= 0 && !band.offBand && oBaender->Freq2Code(StrZuZahl(entryFreq)) == band.band)
    band.mhz = StrZuZahl(entryFreq);
  const QString freqText = band.mhz > 0 ? QString::number(band.mhz, 'g', 12).replace(u'.', u',')
                                        : ContestLogModel::frequencyText(m.bandFrequency(band.band, mode));
  if (band.offBand) change(u"FREQ"_s, freqGiven, u"nicht auf dem Band aus BAND, mit der Bandfrequenz gespeichert"_s);
  m.setText(Control::eFreq, freqText);
  m.setBandMode(band.band, m.bandMode().aktMode);
  q.setclBandcode(band.band);

  // A record without a call is no contact; it takes no call from the
  // entry.
  const QString call = V(u"CALL"_s, {});
  if (call.isEmpty()) {
    refuse(AdifRefusal::callfehlt);
    return;
  }
  m.setText(Control::eCall, call);
  // Each record keeps its own date and time (the entry's date and time
  // fields; the window's plain copies of them follow these).
  const QString datum = V(u"QSO_DATE"_s, text(Control::eDatumD));
  const QString timeOn = V(u"TIME_ON"_s, text(Control::eZeitD));
  const auto setDateTime = [&] {
    m.setText(Control::eDatumD, datum);
    m.setText(Control::eZeitD, timeOn);
  };
  setDateTime();
  if (!DatumZeitImZeitraum(logPeriod(m.kopf().getRecKopf()), datum, timeOn, datumzeitcheck)) {
    refuse(AdifRefusal::zeitfalsch);
    return;
  }

  // The received parts, each with the field of the file it came from.
  const std::array<Control, 3> partFields{Control::eRSTr2, Control::eRSTr3, Control::eRSTr4};
  const std::array<int, 3> receivedKinds{rec.ZweitRSTr, rec.DrittRSTr, rec.ViertRSTr};
  std::array<QString, 3> partField;
  const auto setPart = [&](std::size_t i, const QString& value, const QString& field) {
    m.setText(partFields[i], value);
    partField[i] = field;
  };
  setPart(0, QString(), {});
  for (std::size_t i = 0; i < partFields.size(); ++i)
    if (multiTyp::isLocator(receivedKinds[i])) setPart(i, V(u"GRIDSQUARE"_s, text(partFields[i])), u"GRIDSQUARE"_s);

  m.setBandMode(q.clBandcode(), q.clMode().left(6));
  m.wagPost_Edit(Control::eCall);
  setDateTime();
  // A name or QTH the file gives is the contact's own, as one typed by
  // hand into its edit; without one the entry keeps what the call check
  // found. The contact takes it also where the Name/QTH edits are not
  // shown, which the entry reads only when they are.
  for (const auto& [control, tag] : {std::pair{Control::eName, u"NAME"_s}, std::pair{Control::eQTH, u"QTH"_s}})
    if (const QString given = V(tag, {}); !given.isEmpty()) m.takeOwnNameOrQth(control, given);

  // A report the file does not give (its field unassigned) keeps the
  // entry's default report: an empty report would shift the exchange into
  // the report's place when the contact is read back.
  const auto setReport = [&](Control control, const QString& tag) {
    const QString report = V(tag, text(control));
    if (!report.isEmpty()) m.setText(control, report);
  };
  // The parts an exchange of the file's serial number and text gives;
  // a text whose words do not fit the log's parts is not taken, and
  // named.
  const auto exchangeOf = [&](const QString& numberField, const QString& textField, const std::array<int, 3>& kinds) {
    const QString exchangeText = V(textField, {});
    const AdifExchange x = adifExchange(V(numberField, {}), exchangeText, kinds);
    if (!x.textTaken) change(textField, exchangeText, u"passt nicht zum Austausch des Logs, nicht übernommen"_s);
    return x;
  };
  // Sent exchange: a report with the exchange after it, or the report and
  // the exchange apart.
  // The file's sent exchange is what was sent: the save keeps it, where
  // it would put its own serial numbers into the exchange.
  const QString rs = V(u"RST_SENT"_s, {});
  if (rs.size() > 3) {
    m.setText(Control::eRSTs1, rs.left(3));
    splitParts(m, rs.mid(3), Control::eRSTs2, Control::eRSTs3, Control::eRSTs4);
    m.contact_.sentExchangeFromFile = true;
  } else {
    setReport(Control::eRSTs1, u"RST_SENT"_s);
    const AdifExchange x = exchangeOf(u"STX"_s, u"STX_STRING"_s, {rec.ZweitRSTs, rec.DrittRSTs, rec.ViertRSTs});
    const Control sentParts[] = {Control::eRSTs2, Control::eRSTs3, Control::eRSTs4};
    for (std::size_t i = 0; i < x.parts.size(); ++i)
      if (x.given[i]) {
        m.setText(sentParts[i], x.parts[i]);
        m.contact_.sentExchangeFromFile = true;
      }
  }

  // Received exchange likewise; what is missing comes from the fields of
  // the exchange parts' captions.
  const QString rr = V(u"RST_RCVD"_s, {});
  if (rr.size() > 3) {
    m.setText(Control::eRSTr1, rr.left(3));
    const QString rest = rr.mid(3);
    const qsizetype slash = rest.indexOf(u'/');
    setPart(0, rest.left(slash), u"RST_RCVD"_s);
    if (slash >= 0) setPart(1, rest.mid(slash + 1), u"RST_RCVD"_s);
    if (text(Control::eRSTr2).isEmpty()) {
      setPart(0, V(rec.RST2caption, {}), rec.RST2caption);
      m.setText(Control::eRSTr2, V(u"SRX"_s, text(Control::eRSTr2)));
    }
    if (text(Control::eRSTr3).isEmpty()) setPart(1, V(rec.RST3caption, {}), rec.RST3caption);
    setPart(2, V(rec.RST4caption, {}), rec.RST4caption);
  } else {
    setReport(Control::eRSTr1, u"RST_RCVD"_s);
    const AdifExchange x = exchangeOf(u"SRX"_s, u"SRX_STRING"_s, receivedKinds);
    // The locator received stands over the station's GRIDSQUARE, which is
    // named where it says otherwise.
    const QString gridsquare = V(u"GRIDSQUARE"_s, {});
    for (std::size_t i = 0; i < x.parts.size(); ++i) {
      if (!x.given[i]) continue;
      if (multiTyp::isLocator(receivedKinds[i]) && !gridsquare.isEmpty() && gridsquare != x.parts[i])
        change(u"GRIDSQUARE"_s, gridsquare, u"anders als in SRX_STRING, nicht übernommen"_s);
      setPart(i, x.parts[i], x.fromNumber[i] ? u"SRX"_s : u"SRX_STRING"_s);
    }
    // The parts the exchange did not give come from the fields of their
    // captions (a DOK in DARC_DOK, say), which would be lost otherwise; a
    // caption "A / B" reads A, or B when A gives nothing. Where the
    // exchange gave no part 2, each such part takes what its field gives,
    // nothing included; else only what a field gives stands over what
    // the call check found for the station in earlier contacts.
    const QString captions[] = {rec.RST2caption, rec.RST3caption, rec.RST4caption};
    const bool withoutPart2 = text(Control::eRSTr2).isEmpty();
    for (std::size_t i = 0; i < partFields.size(); ++i) {
      if (x.given[i] || (!withoutPart2 && i == 0)) continue;
      QString field = captions[i].section(u'/', 0, 0).trimmed();
      QString given = V(field, {});
      if (given.isEmpty() && captions[i].contains(u'/')) {
        field = captions[i].section(u'/', 1).trimmed();
        given = V(field, {});
      }
      if (withoutPart2 || !given.isEmpty()) setPart(i, given, field);
    }
  }

  // A part 3 or 4 the entry shows no edit for (the contest does not
  // exchange it) stays empty, as in a typed contact, whatever the file
  // gives for its caption: the machine-mode categories of a contest
  // exchange the square in part 2 alone while the rule record keeps the
  // caption "LOC" of part 3, and the square would be stored twice.
  for (const Control part : {Control::eRSTr3, Control::eRSTr4})
    if (!m.c(part).visible) m.setText(part, QString());

  // A locator or DOK the entry would not take (it keeps its field until
  // the operator mends it) is not stored; the contact is, and named.
  for (std::size_t i = 0; i < partFields.size(); ++i)
    if (!m.wrongPartNotice(partFields[i]).isEmpty()) {
      change(partField[i], text(partFields[i]),
             multiTyp::isLocator(receivedKinds[i]) ? u"kein gültiger Locator, ohne Locator gespeichert"_s
                                             : u"kein gültiger DOK, ohne DOK gespeichert"_s);
      m.setText(partFields[i], QString());
    }

  // The save tests the contact's multipliers itself; a refused contact
  // leaves none behind (the entry is cleared).
  m.QSOausEditor();
  if (!m.PruefeVorSpeichern()) {
    refuse(AdifRefusal::callfalsch);
    return;
  }
  // A save that fails has said so; its contact does not stay for the next
  // record either.
  if (!m.btnSpeichernaClick(true)) {
    clearEntry();
    return;
  }
  ++counts.imported;
  for (const AdifImportCounts::Change& c : changes) {
    Protokoll(u"ADIF-Import: "_s + c.line());
    counts.changed.push_back(c);
  }
}

AdifImportCounts importAdif(ContestLogModel& m, const std::vector<AdifRecord>& records,
                            const QStringList& tsadiffelder, bool modebandcheck, bool datumzeitcheck,
                            const AdifProgress& progress) {
  // The clock would overwrite each record's time, and the call timer would
  // check the call after the record is gone: both are off meanwhile.
  struct Restore {
    ContestLogModel& m;
    bool clock = m.c(Control::timerzeit).enabled;
    bool callTimer = m.callCheck().MitTimerCallchange;
    ~Restore() {
      m.c(Control::timerzeit).enabled = clock;
      m.useCallTimer(callTimer);
    }
  } restore{m};
  m.c(Control::timerzeit).enabled = false;
  m.useCallTimer(false);
  AdifImportCounts counts;
  {
    ContestLogModel::BatchScope batch(m);
    const AdifFieldMap fieldMap(&tsadiffelder);
    const int total = int(records.size());
    for (const AdifRecord& record : records) {
      ImportEinQSOADIF(m, record, modebandcheck, datumzeitcheck, counts, fieldMap);
      if (progress && !progress(counts.read, total)) {
        if (counts.read < total) counts.cancelledOf = total;
        break;
      }
    }
  }
  // Contacts whose commit failed (which was told) are not stored after all.
  counts.imported -= m.judge().lostInBatch();
  return counts;
}

}  // namespace qy
