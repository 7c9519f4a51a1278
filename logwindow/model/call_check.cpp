// The call check while typing: 200 ms after the last key the call is
// resolved, scored and tested for multipliers; leaving a field runs the
// duplicate rule and fills the exchange from the log and the call tables;
// Enter in the last field hands the contact to the save.

#include "contest/log/cont_log_alle.h"
#include "contest/log/duplicate_rules.h"
#include "contest/log/log_judge.h"
#include "contest/records/call_begrenzung.h"
#include "contest/tables/db_contest.h"
#include "dialogs/configuration/contest_module_access.h"
#include "foundation/messages/vqmessage.h"
#include "logwindow/model/contest_log_model.h"
#include "foundation/services/window_services.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/trace/language.h"
#include "refdata/bands/baender.h"
#include "refdata/locator/locator.h"
#include "refdata/modes/modi.h"
#include "refdata/prefix/call_analyser.h"
#include "refdata/prefix/db_prefix.h"
#include "settings/setups.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace {

struct Segment {
  float low;
  float high;
};

bool in(float f, std::initializer_list<Segment> segments) {
  for (const Segment& s : segments)
    if (f >= s.low && f <= s.high) return true;
  return false;
}

}  // namespace

void ContestLogModel::eCallChange() {
  if (contact_.CallChangeSperre) return;
  // The first key in the call begins the contact: its numbers stay put.
  if (!contact_.begun && !contact_.imported && !batch_.isOpen() && !c(Control::eCall).text.isEmpty()) {
    contact_.begun = true;
    holdEntryNumbers();
  }
  if (callCheck_.MitTimerCallchange && Hook<ContestModuleAccess>::installed()->ImportDateiname().isEmpty()) {
    // What the entry told of the call checked last belongs to that call: a
    // call typed over it shows none of it while it waits for its own
    // check, however late the timer fires.
    if (!contact_.AltCall.isEmpty() && entryCall() != contact_.AltCall)
      forgetCheckedCall();
    // Restarted by every key: it fires 200 ms after the last one.
    c(Control::TimerCallChange).enabled = false;
    c(Control::TimerCallChange).enabled = true;
    ++c(Control::TimerCallChange).tag;
  } else {
    VerarbeiteCallAenderung();
  }
}

void ContestLogModel::TimerCallChangeTimer() {
  c(Control::TimerCallChange).enabled = false;
  trace(u"TContestLogStd.TimerCallChangeTimer in"_s);
  callCheck_.duplicateTold = false;
  // A notice the check raises while the operator types the call is raised
  // on its own: the keys with which he edits the call on go to the call at
  // any moment, the notice goes unanswered, and the call is checked again.
  std::optional<input::RunWatch> edits;
  if (focus_.active == Control::eCall) edits.emplace(input::RunWatch::voidWhenEdited);
  VerarbeiteCallAenderung();
  wagPost_Edit(Control::eCall);
  if (duplicateNoticeVoid())
    forgetCheckedCall();
  else if (callCheck_.duplicateTold && focus_.active == Control::eCall)
    afterDuplicateNotice(callCheck_.duplicateAnswer.value_or(input::RunOutcome{}));
  trace(u"TContestLogStd.TimerCallChangeTimer out"_s);
}

void ContestLogModel::afterDuplicateNotice(const input::RunOutcome& how) {
  // The operator paused on a worked call and answered the duplicate notice
  // the pause brought: that answer is the Enter that moves on to the
  // exchange, as it is where Enter brought the notice. Escape leaves him
  // in the call, selected, so that the next call typed replaces it. A
  // Return he typed before the notice showed moves on by itself.
  if (how.escaped || how.returnTypedOn) return;
  view().moveOn(Control::eCall);
}

void ContestLogModel::VerarbeiteCallAenderung() {
  if (contact_.CallChangeSperre) return;
  ++callCheck_.callChanges;
  QSOausEditor();
  TdbContest& q = *dbContestQSO;
  if (q.clCALL().size() <= 1 || !contlogalle->GetWerteStd(&q, &kopf(), contestRec(), punkteFunktion())) {
    NimmNeuMultiesZurueck();
    c(Control::eRSTr2).visible = true;
    QSOinEditor();
    return;
  }
  q.setclistdoppelt(false);
  if (q.clDXCC() != contact_.altdxcc) {
    contact_.altdxcc = q.clDXCC();
    CheckMulti();
    QSOinEditor();
  }
  if (GetTyp() == u'9' || (focus_.active == Control::eCall && q.clCALL().endsWith(u'/'))) QSOinEditor();
}

void ContestLogModel::wagPost_Edit(Control sender) {
  if (!window_.aktiv) return;
  trace(u"TContestLogStd.wagPost_Edit in"_s);
  QSOausEditor();
  TdbContest& q = *dbContestQSO;
  if (sender == Control::eCall) {
    PruefeCall();
    CheckMulti();
    TrageCallDatenEin();
  } else if (sender == Control::eRSTr2 || sender == Control::eRSTr3 || sender == Control::eRSTr4) {
    CheckMulti();
  } else if (sender == Control::eFreq) {
    double f = oBaender->FreqGrenzen(q.clfreq(), false, QString(oModi->GetModeCode(bandMode_.aktMode)));
    const QChar band = oBaender->Freq2Code(f);
    if (!band.isNull() && band != u' ') {
      if (band != bandMode_.aktBand) WechsleBand(band, false);
    } else {
      f = bandFrequency(bandMode_.aktBand, bandMode_.aktMode);
    }
    q.setclfreq(f);
  }
  QSOinEditor();
  // An import tests its contact once all its fields are in.
  const bool enter = callCheck_.GetLastCommand == 1;
  const bool storable = (enter || !batch_.isOpen()) && PruefeVorSpeichern();
  if (enter) {
    // Enter in the last field of the entry stores the contact, or tells
    // why it cannot.
    const int ownTag = c(sender).tag;
    bool laterFieldOpen = false;
    for (const Control name : focus_.tabOrder_)
      if (c(name).visible && c(name).enabled && c(name).tag > ownTag) laterFieldOpen = true;
    if (!laterFieldOpen && storable)
      btnSpeichernaClick();
    else if (!laterFieldOpen)
      showNotStored();
  }
  callCheck_.GetLastCommand = 0;
  trace(u"TContestLogStd.wagPost_Edit out"_s);
}

bool ContestLogModel::checkDuplicates(bool withDays) {
  TdbContest& q = *dbContestQSO;
  const DuplicateOutcome d = judge().duplicates(q, withDays);
  if (!d.refused && !d.marked) return true;
  QString text = d.meldungkurz;
  // This rule tells the earlier contact by its date and time alone, also
  // when the save tests a contact that is marked already.
  if (contestRec().Callbegrenzung == CallBandKeineMeldung) text = text.section(u' ', 0, 1);
  text.replace(u"\r\n"_s, u":"_s);
  text.replace(u'\n', u':');
  c(Control::lqsopartner).text = u"SCHON GEARBEITET: \n"_s + text;
  c(Control::lqsopartner).fontColor = d.refused ? -1 : 0x0000FF;
  return !d.refused;
}

QString ContestLogModel::importRefusal() const {
  const QString call = c(Control::eCall).text.trimmed();
  if (call.isEmpty()) return {};
  return u"In der Eingabe steht noch ein QSO mit %1, das nicht gespeichert ist.\r\n"
         u"Bitte speichern Sie es oder leeren Sie die Eingabe, bevor Sie den Import starten."_s.arg(call);
}

void ContestLogModel::startImportedContact() {
  callCheck_.wagcallchecked = true;
  contact_.imported = true;
  dbContestQSO->Clear();
}

void ContestLogModel::PruefeCall() {
  TdbContest& q = *dbContestQSO;
  if (q.clCALL() == contact_.AltCall) return;
  if (!contact_.AltCall.isEmpty()) forgetReplacedCall();
  contact_.AltCall = q.clCALL();
  if (!q.clDXCCfest()) {
    q.setclDXCC(QString());
    q.setclPrefix(QString());
  }
  if (!q.clCALL().isEmpty()) {
    callCheck_.wagcallchecked = true;
    TdbContest& t = *dbContestTempIntern;
    if (t.FindeCall(q.clCALL())) {
      if (q.clName().isEmpty()) q.setclName(t.clName());
      if (q.clQTH().isEmpty()) q.setclQTH(t.clQTH());
      if (q.clLOC().isEmpty()) q.setclLOC(t.clLOC());
    }
  }
  // What the caption told concerned the entry before this call.
  neutralPartnerCaption();
  callCheck_.duplicateTold = false;
  callCheck_.duplicateAnswer.reset();
  if (q.clCALL().size() > 1) {
    const bool markedBefore = q.clistdoppelt();
    bool accepted = true;
    {
      // The duplicate notice's answer, read apart from a notice after it.
      const input::RunWatch duplicateNotice;
      accepted = checkDuplicates(true);
      callCheck_.duplicateAnswer = duplicateNotice.last();
    }
    // The operator edits the call on over the notice: the call is his to
    // finish, also where the rule refuses it, and is checked anew.
    if (duplicateNoticeVoid()) return;
    if (!accepted) {
      // Refused: the entry is cleared but for date, time, band and mode.
      callCheck_.wagcallchecked = false;
      const QString partnerText = c(Control::lqsopartner).text;
      q.setclCALL(QString());
      q.setclRSTr(q.clRSTr().left(3).leftJustified(3, u' '));
      CheckMulti();
      contact_.wagCallname.clear();
      contact_.wagCallQTH.clear();
      const std::int32_t datum = q.clDatum();
      const std::int32_t timeOfDay = q.clZeit();
      btnCleara1Click(false);
      q.setclDatum(datum);
      q.setclZeit(timeOfDay);
      QSOinEditor();
      c(Control::lqsopartner).text = partnerText;
      return;
    }
    // The checks show their notice as the rule asks, which a contact marked
    // already may not see again.
    callCheck_.duplicateTold =
        q.clistdoppelt() && duplicates::dialogWanted(duplicates::ruleOf(contestRec().Callbegrenzung),
                                                     oSetups->getContest()->MeldungenUnterdruecken, markedBefore);
    contlogalle->GetNameQTH(q.clCALL(), contact_.wagCallname, contact_.wagCallQTH);
    const bool alreadyWorked = c(Control::lqsopartner).text.startsWith(u"SCHON GEARBEITET"_s);
    if (!contact_.wagCallname.isEmpty()) {
      c(Control::lcallname).visible = !alreadyWorked;
      c(Control::lqsopartner).visible = alreadyWorked;
    }
  }
  if (q.clCALL().size() > 1 && !q.clDXCCfest() &&
      !contlogalle->GetWerteStd(&q, &kopf(), contestRec(), punkteFunktion())) {
    Hook<WindowServices>::get().beep();
    oMessages->vqAchtung(QString(), TextDeutschEnglisch(u"Präfix unbekannt"_s, u"prefix not found"_s));
  }
}

bool ContestLogModel::duplicateNoticeVoid() const {
  return callCheck_.duplicateAnswer && callCheck_.duplicateAnswer->voided;
}

void ContestLogModel::forgetReplacedCall() {
  // Kept, another station's member number, DOK or locator would be stored
  // with the new call.
  const std::array<Control, 3> parts = receivedPartFields();
  contact_.RSTChangeSperre = true;
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (!contact_.partTyped[i]) setText(parts[i], QString());
  contact_.RSTChangeSperre = false;
  if (!contact_.enamemanuell) contact_.wagCallname.clear();
  if (!contact_.eqthmanuell) contact_.wagCallQTH.clear();
  // The record's fields of the parts: what the parts still hold is
  // stored again from them.
  TdbContest& q = *dbContestQSO;
  q.setclDOK(QString(), QChar());
  if (contact_.manuellloc.isEmpty()) q.setclLOC(QString());
  QSOausEditor();
  q.setclistdoppelt(false);
  contact_.namechangesperre = true;
  setText(Control::eName, contact_.wagCallname);
  setText(Control::eQTH, contact_.wagCallQTH);
  contact_.namechangesperre = false;
  c(Control::lcallname).text = contact_.wagCallname;
  for (const Control label : {Control::lbeam, Control::lqrb, Control::lDXCCLand}) c(label).text.clear();
  clearMultiplierNews();
}

void ContestLogModel::forgetCheckedCall() {
  forgetReplacedCall();
  neutralPartnerCaption();
  contact_.AltCall.clear();
}

void ContestLogModel::neutralPartnerCaption() {
  ControlState& l = c(Control::lqsopartner);
  l.text = u"QSO-Partner"_s;
  l.visible = true;
  // The window shows the neutral colour; a warning's colour kept here
  // would paint over it at the window's next update.
  l.fontColor = -1;
  view().qsoPartnerNeutral();
}

void ContestLogModel::TrageCallDatenEin() {
  QSOausEditor();
  TdbContest& q = *dbContestQSO;
  QString loc;
  contlogalle->TrageDOKEin(&contestRec(), &kopf(), &q, loc, contact_.manuellloc, contact_.enamemanuell,
                           contact_.eqthmanuell);
  if (!contact_.manuellloc.isEmpty()) q.setclLOC(contact_.manuellloc);
  CheckMulti();
  // The record goes back into the entry by the caller, straight after. An
  // import shows no contact's country on its way.
  if (!batch_.isOpen()) showCountryAndHeading(loc);
}

void ContestLogModel::showCountryAndHeading(QString loc) {
  for (const Control label : {Control::lbeam, Control::lqrb, Control::lDXCCLand}) c(label).text.clear();
  TdbPrefix& prefix = *dbPrefixTempIntern;
  const QString call = dbContestQSO->clCALL();
  if (!call.isEmpty() && prefix.FindePrefixHeute(call, false, nullptr, nullptr, nullptr, 0) == 0) {
    // A station without a locator of its own is placed at its country's
    // centre, except a German one, whose country is too near for a useful
    // heading.
    if (loc.trimmed().isEmpty() && prefix.DXCC() != u"DL") loc = prefix.Loc();
    c(Control::lDXCCLand).text = u' ' + prefix.DXCC() + u" ("_s + oPrefix->PrefixDeutsch(prefix.Country()) + u')';
    c(Control::leDXCCland).visible = true;
  }
  if (loc.trimmed().size() > 3)
    showHeading(loc.trimmed());
  else
    c(Control::lbeam).visible = c(Control::lebeam).visible = c(Control::lqrb).visible = c(Control::leqrb).visible =
        false;
}

void ContestLogModel::showHeading(const QString& loc) {
  double distance = 0;
  double beam = 0;
  oLocator->LocLoc2Entf(oSetups->getEigDaten()->EigLoc, loc, distance, beam, u"showHeading"_s);
  c(Control::lbeam).text = u' ' + oStrings->Str(beam, 0, 1, u',') + u" °"_s;
  c(Control::lqrb).text = u' ' + oStrings->Str(distance, 0, 0, u',') + u" km"_s;
  c(Control::lbeam).visible = c(Control::lebeam).visible = beam > 0;
  c(Control::lqrb).visible = c(Control::leqrb).visible = distance > 0;
}

bool ContestLogModel::PruefeFrequenz() const {
  const float f = oStrings->Str2Double(c(Control::eFreq).text);
  const QChar typ = GetTyp();
  const bool cw = bandMode_.aktMode == u"CW";
  const bool ssb = bandMode_.aktMode == u"SSB";
  switch (typ.unicode()) {
    case 3:
      if (cw) return !in(f, {{3.57f, 3.8f}, {7.04f, 7.2f}, {14.07f, 14.35f}});
      if (ssb) return !in(f, {{3.65f, 3.7f}, {7.04f, 7.06f}, {7.1f, 7.13f}, {14.1f, 14.125f}, {14.3f, 14.35f}});
      return true;
    case 87:
      if (cw) return !in(f, {{3.56f, 3.8f}, {7.04f, 7.2f}, {14.06f, 14.35f}});
      if (ssb)
        return !in(f, {{3.65f, 3.7f}, {7.08f, 7.13f}, {14.1f, 14.125f}, {14.28f, 14.35f}, {21.35f, 21.45f},
                       {28.225f, 28.4f}});
      return true;
    case 117:
      if (cw) return !in(f, {{3.5f, 3.56f}, {7.0f, 7.039f}});
      if (ssb) return !in(f, {{3.5f, 3.649f}, {7.141f, 7.2f}, {7.0f, 7.08f}});
      return true;
    case 122: case 72: case 16: case 15: case 2: case 7: case 5: case 4:
      return true;
    default:
      break;
  }
  if (cw && bandMode_.aktBand == u'a') return in(f, {{1.8099f, 1.849f}});
  if (cw && bandMode_.aktBand == u'b') return in(f, {{3.5099f, 3.56f}});
  if (cw && bandMode_.aktBand == u'e') return in(f, {{13.999f, 14.06f}});
  if (ssb && bandMode_.aktBand == u'b') return in(f, {{3.599f, 3.65f}, {3.699f, 3.8f}});
  if (ssb && bandMode_.aktBand == u'e') return in(f, {{14.1249f, 14.3f}});
  return true;
}

void ContestLogModel::eFreqChange() { c(Control::eFreq).fontColor = PruefeFrequenz() ? 0x800000 : 0x0000FF; }

void ContestLogModel::eCallExit(Control sender) {
  if (sender == Control::eCall && !PruefeFrequenz() && !freqokhinweis) {
    freqokhinweis = true;
    oMessages->vqHinweis(u"Contest"_s, u"Frequenzbereich verlassen"_s,
                         u"Bitte beachten Sie die Bandplanempfehlungen in der Contest-Ausschreibung."_s, false);
  }
  if (sender == Control::eCall) {
    // Leaving the call field checks the call in full: a change still
    // waiting for the call timer is handled now. A tick after the
    // operator moved on would check the call again while the next field
    // is typed, read the half-typed field into the contact and write it
    // back, and tell a duplicate a second time.
    ControlState& timer = c(Control::TimerCallChange);
    if (timer.enabled) {
      timer.enabled = false;
      ++timer.tag;
      VerarbeiteCallAenderung();
    }
  }
  wagPost_Edit(sender);
}

}  // namespace qy
