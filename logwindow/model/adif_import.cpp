#include "logwindow/model/adif_import.h"

#include <algorithm>
#include <array>

#include "contest/log/cont_log_alle.h"
#include "contest/log/log_judge.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "foundation/trace/protokoll.h"
#include "contest/adif/adif_contest_log.h"
#include "logwindow/model/contest_log_model.h"
#include "refdata/bands/baender.h"
#include "settings/setups.h"

namespace qy {

using namespace Qt::StringLiterals;

void ImportEinQSOADIF(ContestLogModel& m, const QString& s, bool modebandcheck, bool datumzeitcheck,
                      AdifImportCounts& counts, const QStringList& tsadiffelder) {
  ImportEinQSOADIF(m, AdifRecord(s), modebandcheck, datumzeitcheck, counts, AdifFieldMap(&tsadiffelder));
}

namespace {

// Whether a value named in doubts leaves the received part i empty.
bool leftEmpty(const std::vector<AdifDoubt>& doubts, std::size_t i) {
  return std::any_of(doubts.begin(), doubts.end(), [&](const AdifDoubt& d) { return d.part == int(i); });
}

// Types a record's contact into the entry, around the call check, as the
// operator would type it.
class AdifEntryTyping {
 public:
  AdifEntryTyping(ContestLogModel& m, const AdifContact& c) : m_(m), c_(c) {}

  // Mode, band and frequency, call, date and time, and the locator parts
  // the file's GRIDSQUARE gives, which the call check sees.
  void typeHead() {
    TdbContest& q = *m_.dbContestQSO;
    m_.startImportedContact();
    m_.setText(Control::emode, c_.mode);
    q.setclMode(text(Control::emode));
    m_.setText(Control::eFreq, c_.band.mhz > 0
                                   ? QString::number(c_.band.mhz, 'g', 12).replace(u'.', u',')
                                   : ContestLogModel::frequencyText(m_.bandFrequency(c_.band.band, c_.mode)));
    m_.setBandMode(c_.band.band, m_.bandMode().aktMode);
    q.setclBandcode(c_.band.band);
    m_.setText(Control::eCall, c_.call);
    typeDateTime();
    setPart(0, {});
    for (std::size_t i = 0; i < parts.size(); ++i)
      if (multiTyp::isLocator(kinds()[i])) setPart(i, c_.located[i].value_or(AdifPart{text(parts[i]), {}}));
  }

  // The call check, as leaving the call field runs it; the record keeps
  // its own date and time (the entry's date and time fields; the window's
  // plain copies of them follow these).
  void checkCall() {
    m_.setBandMode(m_.dbContestQSO->clBandcode(), m_.dbContestQSO->clMode().left(6));
    m_.wagPost_Edit(Control::eCall);
    typeDateTime();
    // A name or QTH the file gives is the contact's own, as one typed by
    // hand into its edit; without one the entry keeps what the call check
    // found. The contact takes it also where the Name/QTH edits are not
    // shown, which the entry reads only when they are.
    if (!c_.name.isEmpty()) m_.takeOwnNameOrQth(Control::eName, c_.name);
    if (!c_.qth.isEmpty()) m_.takeOwnNameOrQth(Control::eQTH, c_.qth);
  }

  // The file's sent exchange is what was sent: the save keeps it, where
  // it would put its own serial numbers into the exchange. A report the
  // file does not give keeps the entry's default report: an empty report
  // would shift the exchange into the report's place when the contact is
  // read back.
  void typeSent() {
    if (!c_.sentReport.isEmpty()) m_.setText(Control::eRSTs1, c_.sentReport);
    const Control sent[] = {Control::eRSTs2, Control::eRSTs3, Control::eRSTs4};
    for (std::size_t i = 0; i < c_.sentParts.size(); ++i)
      if (c_.sentParts[i]) {
        m_.setText(sent[i], *c_.sentParts[i]);
        m_.keepSentExchange();
      }
  }

  // The received exchange: each part the record gives; a part it gives
  // nothing for is emptied where the record's report holds the exchange
  // or neither the record nor the call check gives a part 2, else it keeps
  // what the call check found for the station in earlier contacts. A part
  // whose value in the record the log cannot take is stored empty, as
  // the closing message names it, not with what the call check found.
  void typeReceived() {
    if (!c_.receivedReport.isEmpty()) m_.setText(Control::eRSTr1, c_.receivedReport);
    const bool emptyOpen = c_.exchangeInReport || (!c_.received[0] && text(Control::eRSTr2).isEmpty());
    for (std::size_t i = 0; i < c_.received.size(); ++i)
      if (c_.received[i])
        setPart(i, *c_.received[i]);
      else if (emptyOpen || leftEmpty(c_.doubts, i))
        setPart(i, {});
    // A part 3 or 4 the entry shows no edit for (the contest does not
    // exchange it) stays empty, as in a typed contact, whatever the file
    // gives for its caption: the machine-mode categories of a contest
    // exchange the square in part 2 alone while the rule record keeps the
    // caption "LOC" of part 3, and the square would be stored twice.
    for (const Control part : {Control::eRSTr3, Control::eRSTr4})
      if (!m_.c(part).visible) m_.setText(part, QString());
  }

  // A locator, DOK or zone the entry would not take (it keeps its field
  // until the operator mends it) is not stored; the contact is, and named
  // (a zone the record does not give by the part's caption). An empty
  // part is no wrong value: it is named as missing, where it is.
  void leaveOutWrongParts(std::vector<AdifDoubt>& doubts) {
    for (std::size_t i = 0; i < parts.size(); ++i)
      if (!text(parts[i]).isEmpty() && !m_.wrongPartNotice(parts[i]).isEmpty()) {
        const int kind = kinds()[i];
        doubts.push_back({partField_[i].isEmpty() ? caption(i) : partField_[i], text(parts[i]),
                          multiTyp::isLocator(kind) ? u"kein gültiger Locator, ohne Locator gespeichert"_s
                          : kind == multiTyp::dok   ? u"kein gültiger DOK, ohne DOK gespeichert"_s
                                                    : u"keine gültige Zone, ohne Zone gespeichert"_s,
                          int(i)});
        m_.setText(parts[i], QString());
      }
  }

  // Every part of the log's exchange the contact is stored without is
  // named, by the part's caption, where no value of the record named
  // already leaves it empty: the exchange may stand where the import
  // does not read it (a comment), or the station may not have given it.
  // A DOK, district or state only the stations of its country send: a
  // contact without one is not named.
  void nameMissingParts(std::vector<AdifDoubt>& doubts) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const int kind = kinds()[i];
      namespace mt = multiTyp;
      const bool ofOneCountry = kind == mt::dok || kind == mt::area || kind == mt::ldk || kind == mt::district ||
                                kind == mt::anyDistrictText || kind == mt::usState;
      if (kind == mt::none || ofOneCountry || !m_.c(parts[i]).visible || !text(parts[i]).trimmed().isEmpty()) continue;
      if (leftEmpty(doubts, i)) continue;
      doubts.push_back({caption(i), QString(), u"nicht im Datensatz, leer gespeichert"_s, int(i)});
    }
  }

 private:
  static constexpr std::array<Control, 3> parts{Control::eRSTr2, Control::eRSTr3, Control::eRSTr4};
  std::array<int, 3> kinds() const {
    const TContestRec& rec = m_.contestRec();
    return {rec.ZweitRSTr, rec.DrittRSTr, rec.ViertRSTr};
  }
  QString text(Control control) const { return m_.c(control).text; }
  // A received part (0 to 2) by the caption the entry shows for it.
  QString caption(std::size_t i) const {
    const QString caption = m_.partCaption(int(i) + 2);
    return caption.isEmpty() ? u"Teil %1 des Austauschs"_s.arg(i + 2) : caption;
  }
  void typeDateTime() {
    m_.setText(Control::eDatumD, c_.date);
    m_.setText(Control::eZeitD, c_.time);
  }
  // A received part, with the file's field it came from.
  void setPart(std::size_t i, const AdifPart& part) {
    m_.setText(parts[i], part.value);
    partField_[i] = part.field;
  }

  ContestLogModel& m_;
  const AdifContact& c_;
  std::array<QString, 3> partField_;
};

}  // namespace

void ImportEinQSOADIF(ContestLogModel& m, const AdifRecord& record, bool modebandcheck, bool datumzeitcheck,
                      AdifImportCounts& counts, const AdifFieldMap& fieldMap) {
  ++counts.read;
  const auto text = [&](Control control) { return m.c(control).text; };
  const QChar bandBefore = m.bandMode().aktBand;
  const QString modeBefore = m.bandMode().aktMode, emodeBefore = text(Control::emode),
                freqBefore = text(Control::eFreq);
  const AdifContestLog log(m.GetTyp(), m.contestRec(), {modebandcheck, datumzeitcheck, logPeriod(m.kopf().getRecKopf())},
                           [&m](const QString& call) { return m.contlogalle->stationEntity(call); });
  AdifContact c = readAdifContact(record, fieldMap, log,
                                  {emodeBefore, bandBefore, freqBefore, text(Control::eDatumD),
                                   text(Control::eZeitD), oSetups->getEigDaten()->EigLoc});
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
  AdifEntryTyping typing(m, c);
  typing.typeHead();
  typing.checkCall();
  typing.typeSent();
  typing.typeReceived();
  std::vector<AdifDoubt> doubts = c.doubts;
  typing.leaveOutWrongParts(doubts);
  typing.nameMissingParts(doubts);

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
  if (const LogJudge::SentTwice& t = m.judge().sentTwice(); !t.number.isEmpty()) {
    const AdifImportCounts::SentTwice twice{counts.read, c.call, t.number, t.other};
    Protokoll(u"ADIF-Import: "_s + twice.line());
    counts.sentTwice.push_back(twice);
  }
  for (const AdifDoubt& d : doubts) {
    const AdifImportCounts::Change change{counts.read, c.call, d.field, d.value, d.what, d.note};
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
  // Contacts whose commit failed (which was told) are not stored after
  // all; where none is, none is named as stored with a change either.
  counts.imported -= m.judge().lostInBatch();
  if (counts.imported <= 0) {
    counts.changed.clear();
    counts.sentTwice.clear();
  }
  return counts;
}

}  // namespace qy
