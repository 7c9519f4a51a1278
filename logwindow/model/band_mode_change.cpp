// Band and mode change of the entry: the new band's or mode's serial
// number, the multiplier lists of the new band and the contact tested
// again, default reports and frequency.

#include "contest/log/cont_log_alle.h"
#include "contest/log/log_judge.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "foundation/records/record_types.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/trace/language.h"
#include "logwindow/model/contest_log_model.h"
#include "refdata/bands/baender.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace {

namespace mt = multiTyp;

}  // namespace

void ContestLogModel::WechsleBand(QChar was, bool /*withMultipliers*/) {
  NimmNeuMultiesZurueck();
  bandMode_.aktBand = was;
  wagBand = oBaender->Code2BandName(bandMode_.aktBand, false);
  TdbContest t(kopf().GetQSOTyp(), kopf().getRecKopf().Nummer, eTreiberSQLite);
  // A scratch record carries the contact through the change. The judge tests it under the new band
  // code, and the entry's record is then cleared and refilled from it. The entry fields are not
  // written here, so callers follow with QSOinEditor().
  t.copyFrom(dbContestQSO.get(), eDBcopyPrim, eDBAddStd);
  std::int32_t lfd = 0, onBand = 0, modeSerial = 0;
  // Only onBand is used further down. The running number and the number in the mode stay as
  // contact_ holds them, because a change of band does not affect them.
  judge().nextNumbers(false, bandMode_.aktBand, bandMode_.aktMode, lfd, onBand, modeSerial);
  zeigeLetzteZeile();
  ZaehleAktMulties();
  t.setclBandcode(bandMode_.aktBand);
  takeMultiplierNews(judge().multipliers(t), t.clBandcode());
  // A save leaves the stored contact's frequency here, and that no longer fits once the band
  // changes.
  bandMode_.lastfreq = 0;
  dbContestQSO->Clear();
  dbContestQSO->copyFrom(&t, eDBcopyPrim, eDBAddStd);
  // The number on the new band, also in the sent exchange where that sends
  // the entry's number on the band; a contact begun holds it.
  showNumbers(contact_.aktlfdnummer, onBand, contact_.aktnraufmode);
  // Runs after showNumbers(), so that the hold covers the number of the new band and not that of
  // the old one.
  if (contact_.begun) holdEntryNumbers();
  scoreLineCaptions();
  ZeigePunkte();
}

// Expects the entry's fields to be in the record already, since the contact is rebuilt from the
// record and not from the screen. The caller writes the record back with QSOinEditor() afterwards.
void ContestLogModel::WechsleMode(const QString& m) {
  bandMode_.aktMode = m.left(6);
  NimmNeuMultiesZurueck();
  TdbContest& q = *dbContestQSO;
  {
    TdbContest t(kopf().GetQSOTyp(), kopf().getRecKopf().Nummer, eTreiberSQLite);
    t.copyFrom(&q, eDBcopyPrim, eDBAddStd);
    std::int32_t lfd = 0;
    std::int32_t bandSerial = 0;
    // The number in the mode goes straight into contact_, while the other two results are dropped:
    // a mode change leaves them as they are.
    judge().nextNumbers(false, bandMode_.aktBand, bandMode_.aktMode, lfd, bandSerial, contact_.aktnraufmode);
    ZaehleAktMulties();
    t.setclMode(bandMode_.aktMode);
    takeMultiplierNews(judge().multipliers(t), t.clBandcode());
    bandMode_.lastfreq = 0;
    q.Clear();
    q.copyFrom(&t, eDBcopyPrim, eDBAddStd);
    q.setclNrAufMode(std::uint16_t(contact_.aktnraufmode));
  }
  // A contact begun holds the number of its new mode.
  if (contact_.begun) holdEntryNumbers();
  const TContestRec& rec = contestRec();
  const QChar typ = GetTyp();
  if (!rec.SWLMode) {
    const bool submodeShown = c(Control::emode).visible;
    // The choice covers the whole "or": CW or a visible digital mode field gives 599, otherwise 59
    // and a blank. Each default is three characters wide, because the sent text is split at
    // position 3 into report and exchange.
    QString report = q.clMode() == u"CW" || submodeShown ? u"599"_s : u"59 "_s;
    const QString sub = c(Control::emode).text;
    if (submodeShown && (sub == u"FT4" || sub == u"FT8")) report = u"-01"_s;
    QString r = q.clRSTs().left(3);
    QString rest = q.clRSTs().mid(3);
    // Type 'j' keeps the report already in the record, and below its received report is left alone
    // as well.
    if (typ != u'j') r = report;
    // Where a sent part is the serial per mode, the old exchange holds the old mode's number. The
    // new number is put into the contest's short texts and the exchange is rebuilt from them, so
    // parts "012" and "DL" give "012/DL". Otherwise the old exchange is kept.
    if (rec.ZweitRSTs == mt::serialPerMode || rec.DrittRSTs == mt::serialPerMode) {
      TContestRec& rules = contestRec();
      const QString serialText = sentSerial(mt::serialPerMode);
      if (rec.ZweitRSTs == mt::serialPerMode) setShortText(rules.sZweitRSTs, serialText);
      if (rec.DrittRSTs == mt::serialPerMode) setShortText(rules.sDrittRSTs, serialText);
      rest = shortText(rec.sZweitRSTs);
      if (!shortText(rec.sDrittRSTs).isEmpty()) rest += u'/' + shortText(rec.sDrittRSTs);
      if (!shortText(rec.sViertRSTs).isEmpty()) rest += u'/' + shortText(rec.sViertRSTs);
    }
    q.setclRSTs(oStrings->PadCut(r, 3, true) + rest);
    if (typ != u'j') q.setclRSTr(oStrings->PadCut(report, 3, true));
  }
  const double f = bandFrequency(bandMode_.aktBand, bandMode_.aktMode);
  q.setclfreq(f);
  c(Control::eFreq).text = frequencyText(f);
}

// Sets the two values and nothing else: numbers, multiplier news, reports and frequency stay as
// they were, and the mode is not cut to six characters.
void ContestLogModel::setBandMode(QChar band, const QString& mode) {
  bandMode_.aktBand = band;
  bandMode_.aktMode = mode;
}

}  // namespace qy
