// Storing the record of "QSO ändern" into the contact: the exchange with
// its serial numbers padded, the received parts by their kinds (DOK and
// locator checked), prefix, DXCC and points derived anew, and whether the
// change needs a full recount of the log (dosetze).

#include "contest/records/exchange_numbers.h"
#include "contest/log/cont_log_alle.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "dialogs/qso_edit/contest_eingabe_std2_ctrl.h"
#include "dialogs/qso_edit/qso_edit_record.h"
#include "foundation/dates/vqdates.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/strings/stored_call.h"
#include "foundation/trace/language.h"
#include "refdata/bands/baender.h"
#include "refdata/locator/locator.h"

using namespace Qt::StringLiterals;
namespace mt = qy::multiTyp;

void TContestEingabeStd2Ctrl::speichereAustausch(const TContestEingabeStd2CtrlRec& R) {
  const TContestRec& rec = rules();
  const QString oben = TContLogAlle::ErstelleRST(R.eRSTs1_s, R.eRSTs2_s, R.eRSTs3_s, R.eRSTs4_s);
  const QString unten = TContLogAlle::ErstelleRST(R.eRSTr1_s, R.eRSTr2_s, R.eRSTr3_s, R.eRSTr4_s);
  // The serial numbers sent and every number received in their one stored
  // form.
  dbQSO.setclRSTs(qy::storedSerials({rec.ZweitRSTs, rec.DrittRSTs, rec.ViertRSTs}, rec.SWLMode ? unten : oben));
  dbQSO.setclRSTr(qy::storedNumbers(QChar(char16_t(qy::contestType(&kopfTab()))),
                                    {rec.ZweitRSTr, rec.DrittRSTr, rec.ViertRSTr}, rec.SWLMode ? oben : unten,
                                    dbQSO.clCALL()));
}

std::array<QString, 3> TContestEingabeStd2Ctrl::receivedParts(const TContestEingabeStd2CtrlRec& R) {
  const bool swl = rules().SWLMode;
  return {swl ? R.eRSTs2_s : R.eRSTr2_s, swl ? R.eRSTs3_s : R.eRSTr3_s, swl ? R.eRSTs4_s : R.eRSTr4_s};
}

bool TContestEingabeStd2Ctrl::zonesValid(const TContestEingabeStd2CtrlRec& R, QString& message) {
  const TContestRec& rec = rules();
  const QChar typ(char16_t(qy::contestType(&kopfTab())));
  const int kinds[] = {rec.ZweitRSTr, rec.DrittRSTr, rec.ViertRSTr};
  const QString captions[] = {rec.RST2caption, rec.RST3caption, rec.RST4caption};
  const std::array<QString, 3> parts = receivedParts(R), before = receivedParts(shown_);
  const QString call = qy::storedCall(R.eCall_s);
  for (std::size_t n = 0; n < parts.size(); ++n) {
    // A zone left as it was is no change of the operator's.
    if (parts[n] == before[n] || qy::zoneAccepted(typ, kinds[n], qy::storedNumber(typ, kinds[n], parts[n], call)))
      continue;
    message = TextDeutschEnglisch(u"Keine gültige Zone im Feld \""_s, u"No valid zone in the field \""_s) + captions[n] +
              u"\": "_s + parts[n].trimmed();
    return false;
  }
  return true;
}

void TContestEingabeStd2Ctrl::speichereEmpfangeneTeile(const TContestEingabeStd2CtrlRec& R) {
  const TContestRec& rec = rules();
  TdbContest* kopf = &kopfTab();
  const QChar typ(char16_t(qy::contestType(kopf)));
  const std::array<QString, 3> teile = receivedParts(R);
  const int kinds[] = {rec.ZweitRSTr, rec.DrittRSTr, rec.ViertRSTr};
  // Every part asks whether the worked station is German by the contact's
  // own call.
  const QString call = dbQSO.clCALL();
  for (int n = 0; n < 3; ++n) {
    const QString& t = teile[n];
    switch (kinds[n]) {
      case mt::dok:
        if (!ContLogAlle.IstDLCall(call, kopf)) break;
        if (!ContLogAlle.DOKok(t, kopf)) {
          dbQSO.setclDOK(QString(), QChar());
        } else if (t.size() == 3 && t[0] == u'J' && t[1].isDigit()) {
          oMessages->vqAchtung(oMessages->caUngueltig, u"Fehler bei DOK-Angabe"_s);
        } else {
          const QString letter = ContLogAlle.GetDistriktBuchstabe(t, rec);
          dbQSO.setclDOK(t, letter.isEmpty() ? QChar() : letter[0]);
        }
        break;
      case mt::locator4:
      case mt::locator6:
        if (t.size() <= 3) break;
        if (oLocator->CheckLocPrim(t)) {
          dbQSO.setclLOC(t);
          dbQSO.setclkm(ContLogAlle.GetContEntf(dbQSO.clLOC(), kopf));
        } else {
          oMessages->vqAchtung(oMessages->caUngueltig, u"Fehler bei Locator-Angabe"_s);
          dbQSO.setclkm(0);
        }
        break;
      case mt::area:
      case mt::ldk: dbQSO.setclDOK(t, u'1'); break;
      case mt::usState: dbQSO.setclUSStaat(ContLogAlle.USStaatok(t)); break;
      case mt::postcodeOrAge:
        if (const QString kept = qy::keptValue(typ, kinds[n], t, call); !kept.isEmpty()) dbQSO.setclWAZ(kept);
        break;
      case mt::memberOrZone:
      case mt::clubNumber:
        if (const QString kept = qy::keptValue(typ, kinds[n], t, call); !kept.isEmpty()) dbQSO.setclCall2(kept);
        break;
      default: break;
    }
  }
}

bool TContestEingabeStd2Ctrl::DatumZeitGueltig(const TContestEingabeStd2CtrlRec& R, QString& meldung,
                                               QString& feld) {
  if (oDates->DateStringToDate(R.eDatum_s, DefaultDatePicture) <= 0) {
    feld = u"eDatum"_s;
    meldung = TextDeutschEnglisch(u"Kein gültiges Datum im Feld \"Datum\": "_s,
                                  u"No valid date in the field \"Datum\": "_s) + R.eDatum_s.trimmed();
    return false;
  }
  if (oDates->TimeStringToTime(R.ezeit_s, u"hh:mm"_s) < 0) {
    feld = u"ezeit"_s;
    meldung = TextDeutschEnglisch(u"Keine gültige Zeit im Feld \"UTC\": "_s,
                                  u"No valid time in the field \"UTC\": "_s) + R.ezeit_s.trimmed();
    return false;
  }
  return true;
}

bool TContestEingabeStd2Ctrl::SpeichereDatenRec(TContestEingabeStd2CtrlRec& R) {
  const TContestRec& rec = rules();
  // A contact without a real date or time is not stored: it would leave
  // the log's order and every count; nor one whose zone was changed to
  // none of its list, which the entry does not take either.
  QString meldung, feld;
  if (!DatumZeitGueltig(R, meldung, feld) || !zonesValid(R, meldung)) {
    oMessages->vqAchtung(oMessages->caUngueltig, meldung);
    return false;
  }
  dbQSO.setclCALL(qy::storedCall(R.eCall_s));
  dbQSO.setclCall2(qy::storedCall(R.eCall2_s));
  speichereAustausch(R);
  ContLogAlle.GetWerteStd(&dbQSO, &kopfTab(), rec, fBerechnePunkte);
  speichereEmpfangeneTeile(R);

  dbQSO.setclMode(R.emode_s.isEmpty() ? R.mode_tss : R.emode_s);
  dbQSO.setclDatum(oDates->DateStringToDate(R.eDatum_s, DefaultDatePicture));
  // The dialog shows the time to the minute: a minute left as it was keeps
  // the stored seconds, so the contact keeps its place among the contacts
  // of that minute.
  if (R.ezeit_s.trimmed() != zeitText(temp_zeit))
    dbQSO.setclZeit(oDates->TimeStringToTime(R.ezeit_s, u"hh:mm"_s));
  dbQSO.setclqsls(R.eQSLw_c);
  dbQSO.setclQSLr(R.eqslr_c);
  if (zeigtPrefix())
    dbQSO.setclPrefix(R.eMulti_s);
  else
    dbQSO.setclDXCC(R.eMulti_s);
  dbQSO.setclBandcode(oBaender->BandName2Code(R.band_tss));

  dosetze = false;
  // A changed call is no longer the duplicate it was.
  if (dbQSO.clCALL() != temp_call && dbQSO.clistdoppelt()) {
    dbQSO.setclistdoppelt(false);
    dosetze = true;
  }
  dbQSO.setclPkt(std::uint16_t(fBerechnePunkte(rec, &kopfTab(), &dbQSO, nullptr, nullptr, nullptr, nullptr)));
  berechneDosetze();

  dbQSO.setclName(R.eName_s);
  dbQSO.setclQTH(R.eQTH_s);
  dbQSO.setclfreq(R.eFreq_si);
  return store ? store(dosetze) : dbQSO.Change(eDBChangeStd);
}

void TContestEingabeStd2Ctrl::berechneDosetze() {
  const TContestRec& rec = rules();
  const auto hat = [&](std::uint8_t kind) { return rec.MultiSet.contains(kind); };
  // Another call meets the duplicate rule anew, whatever the multipliers.
  if (dbQSO.clCALL() != temp_call) dosetze = true;
  if (dbQSO.clDXCC() != temp_dxcc && (hat(mt::dxcc) || hat(mt::wae))) dosetze = true;
  if (dbQSO.clUSStaat() != temp_usstaat && (hat(mt::usState) || hat(mt::postcodeOrAge))) dosetze = true;
  if (dbQSO.clCall2() != temp_call2 && (hat(mt::memberOrZone) || hat(mt::clubNumber))) dosetze = true;
  if (dbQSO.clLOC() != temp_loc && (hat(mt::locator4) || hat(mt::locator6))) dosetze = true;
  if (!dosetze && (hat(mt::dok) || hat(mt::area) || hat(mt::ldk))) dosetze = dbQSO.clDOK() != temp_dok;
  if (!dosetze && (hat(mt::prefix) || hat(mt::germanPrefix))) dosetze = dbQSO.clPrefix() != temp_prefix;
  // The received exchange against the received exchange as it was.
  if (!dosetze) dosetze = dbQSO.clRSTr() != temp_rstr;
  if (!dosetze) dosetze = dbQSO.clBandcode() != temp_bandcode;
  if (!dosetze) dosetze = dbQSO.clMode() != temp_mode;
  // Date and time decide which of two contacts is the earlier one: the
  // duplicate and the new multiplier.
  if (!dosetze) dosetze = dbQSO.clDatum() != temp_datum || dbQSO.clZeit() != temp_zeit;
  if (!dosetze) dosetze = qy::codeCharText(dbQSO.clDistrikt()) != temp_district;
  // These contests number or count across the whole log on every change.
  const char16_t typ = char16_t(qy::contestType(&kopfTab()));
  if (typ == 19 || QStringView(u"7npfkE").contains(QChar(typ))) dosetze = true;
}
