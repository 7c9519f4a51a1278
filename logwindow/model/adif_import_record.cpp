// One ADIF record typed into the entry of the log window and stored
// through the save of a typed contact, and the import of a whole file.

#include <array>

#include "contest/log/log_judge.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "foundation/trace/protokoll.h"
#include "logwindow/model/adif_import.h"
#include "logwindow/model/contest_log_model.h"
#include "refdata/bands/baender.h"
#include "settings/setups.h"

namespace qy {

using namespace Qt::StringLiterals;

void ImportEinQSOADIF(ContestLogModel& m, const QString& s, bool modebandcheck, bool datumzeitcheck,
                      AdifImportCounts& counts, const QStringList& tsadiffelder) {
  ImportEinQSOADIF(m, AdifRecord(s), modebandcheck, datumzeitcheck, counts, AdifFieldMap(&tsadiffelder));
}

void ImportEinQSOADIF(ContestLogModel& m, const AdifRecord& record, bool modebandcheck, bool datumzeitcheck,
                      AdifImportCounts& counts, const AdifFieldMap& fieldMap) {
  ++counts.read;
  const TContestRec& rec = m.contestRec();
  const auto text = [&](Control control) { return m.c(control).text; };
  TdbContest& q = *m.dbContestQSO;
  const QChar bandBefore = m.bandMode().aktBand;
  const QString modeBefore = m.bandMode().aktMode, emodeBefore = text(Control::emode),
                freqBefore = text(Control::eFreq);
  const AdifContact c =
      readAdifContact(record, fieldMap, rec,
                      {emodeBefore, bandBefore, freqBefore, text(Control::eDatumD), text(Control::eZeitD),
                       oSetups->getEigDaten()->EigLoc},
                      {modebandcheck, datumzeitcheck, logPeriod(m.kopf().getRecKopf())});
  // A record that is not stored leaves nothing of itself for the next
  // one: the entry is cleared on the band, mode and frequency it had
  // before the record.
  const auto clearEntry = [&] {
    m.setBandMode(bandBefore, modeBefore);
    m.c(Control::emode).text = emodeBefore;
    m.btnCleara1Click(false);
    m.setText(Control::eFreq, freqBefore);
  };
  // The trace (protokoll.dat) names each refused record as well.
  const auto refuse = [&](AdifRefusal reason) {
    counts.refuse(reason, c.call);
    Protokoll(u"ADIF-Import: "_s + counts.refused.back().line());
    clearEntry();
  };
  if (c.refusal) {
    refuse(*c.refusal);
    return;
  }
  std::vector<AdifDoubt> doubts = c.doubts;
  m.startImportedContact();
  m.setText(Control::emode, c.mode);
  q.setclMode(text(Control::emode));
  m.setText(Control::eFreq, c.band.mhz > 0 ? QString::number(c.band.mhz, 'g', 12).replace(u'.', u',')
                                           : ContestLogModel::frequencyText(m.bandFrequency(c.band.band, c.mode)));
  m.setBandMode(c.band.band, m.bandMode().aktMode);
  q.setclBandcode(c.band.band);
  m.setText(Control::eCall, c.call);
  // Each record keeps its own date and time (the entry's date and time
  // fields; the window's plain copies of them follow these).
  const auto setDateTime = [&] {
    m.setText(Control::eDatumD, c.date);
    m.setText(Control::eZeitD, c.time);
  };
  setDateTime();

  // The received parts, each with the field of the file it came from.
  const std::array<Control, 3> partFields{Control::eRSTr2, Control::eRSTr3, Control::eRSTr4};
  const std::array<int, 3> kinds{rec.ZweitRSTr, rec.DrittRSTr, rec.ViertRSTr};
  std::array<QString, 3> partField;
  const auto setPart = [&](std::size_t i, const AdifPart& part) {
    m.setText(partFields[i], part.value);
    partField[i] = part.field;
  };
  setPart(0, {});
  for (std::size_t i = 0; i < partFields.size(); ++i)
    if (multiTyp::isLocator(kinds[i]))
      setPart(i, c.located[i].value_or(AdifPart{text(partFields[i]), u"GRIDSQUARE"_s}));

  m.setBandMode(q.clBandcode(), q.clMode().left(6));
  m.wagPost_Edit(Control::eCall);
  setDateTime();
  // A name or QTH the file gives is the contact's own, as one typed by
  // hand into its edit; without one the entry keeps what the call check
  // found. The contact takes it also where the Name/QTH edits are not
  // shown, which the entry reads only when they are.
  if (!c.name.isEmpty()) m.takeOwnNameOrQth(Control::eName, c.name);
  if (!c.qth.isEmpty()) m.takeOwnNameOrQth(Control::eQTH, c.qth);

  // The file's sent exchange is what was sent: the save keeps it, where
  // it would put its own serial numbers into the exchange. A report the
  // file does not give keeps the entry's default report: an empty report
  // would shift the exchange into the report's place when the contact is
  // read back.
  if (!c.sentReport.isEmpty()) m.setText(Control::eRSTs1, c.sentReport);
  const Control sentParts[] = {Control::eRSTs2, Control::eRSTs3, Control::eRSTs4};
  for (std::size_t i = 0; i < c.sentParts.size(); ++i)
    if (c.sentParts[i]) {
      m.setText(sentParts[i], *c.sentParts[i]);
      m.contact_.sentExchangeFromFile = true;
    }

  if (!c.receivedReport.isEmpty()) m.setText(Control::eRSTr1, c.receivedReport);
  for (std::size_t i = 0; i < c.received.size(); ++i)
    if (c.received[i]) setPart(i, *c.received[i]);
  if (c.exchangeInReport) {
    if (text(Control::eRSTr2).isEmpty()) {
      setPart(0, c.byCaption[0]);
      if (c.serialBesideReport) m.setText(Control::eRSTr2, c.serialBesideReport->value);
    }
    if (text(Control::eRSTr3).isEmpty()) setPart(1, c.byCaption[1]);
    setPart(2, c.byCaption[2]);
  } else {
    // Where the exchange gave no part 2, each part it left open takes what
    // its caption's field gives, nothing included; else only what a field
    // gives stands over what the call check found for the station in
    // earlier contacts.
    const bool withoutPart2 = text(Control::eRSTr2).isEmpty();
    for (std::size_t i = 0; i < partFields.size(); ++i) {
      if (c.received[i] || (!withoutPart2 && i == 0)) continue;
      if (withoutPart2 || !c.byCaption[i].value.isEmpty()) setPart(i, c.byCaption[i]);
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
      doubts.push_back({fieldMap.field(partField[i]).tag, text(partFields[i]),
                        multiTyp::isLocator(kinds[i]) ? u"kein gültiger Locator, ohne Locator gespeichert"_s
                            : u"kein gültiger DOK, ohne DOK gespeichert"_s});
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
  for (const AdifDoubt& d : doubts) {
    const AdifImportCounts::Change change{counts.read, c.call, d.field, d.value, d.what};
    Protokoll(u"ADIF-Import: "_s + change.line());
    counts.changed.push_back(change);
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
