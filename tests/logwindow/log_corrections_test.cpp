// A typed log corrected and thinned out at random, for three kinds of
// contest (serial numbers; DOK and prefix multipliers per band and mode;
// points by distance): after every step the stored marks, the counters and
// the header equal those of a recount of the same contacts in a fresh log,
// and every contact keeps its place and its number.

#include <QRandomGenerator>
#include <QRegularExpression>

#include "contest/records/call_begrenzung.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "dialogs/qso_edit/contest_eingabe_std2_ctrl.h"
#include "logwindow/model/adif_import.h"
#include "refdata/bands/baender.h"
#include "tests/contest/test_doubles.h"
#include "tests/dialogs/qso_edit_fixture.h"
#include "tests/logwindow/log_model_fixture.h"

namespace qy::test {
namespace {

namespace mt = multiTyp;

// A kind of contest: its type and rules, and what is typed for contact i.
struct Art {
  const char* name;
  char16_t typ;
  std::function<void(TContestRec&)> regeln;
  // The received exchange fields of contact i: field name and text.
  std::function<QList<std::pair<Control, QString>>(int i)> austausch;
};

const QString baender = u"bce"_s;

// The kinds of contest the corrections are tried on.
QList<Art> arten() {
  static const QString doks[] = {u"A01"_s, u"B02"_s, u"C03"_s, u"A01"_s, u"D04"_s, u"B02"_s, u"E05"_s};
  static const QString locs[] = {u"JO31AA"_s, u"JO62QM"_s, u"JN58TD"_s, u"JO40HC"_s, u"JN49CK"_s};
  return {
      {"serial numbers", u'x',
       [](TContestRec& r) {
         r.ZweitRSTs = mt::serialOverLog;
         r.ZweitRSTr = mt::serialOverLog;
         r.MultiSet.include(mt::dxcc);
         r.Callbegrenzung = CallBandModeNurMeldung;
       },
       [](int i) { return QList<std::pair<Control, QString>>{{Control::eRSTr2, QString::number(i + 1)}}; }},
      {"DOK and prefix per band and mode", u'x',
       [](TContestRec& r) {
         r.ZweitRSTr = mt::dok;
         r.MultiSet.include(mt::dok);
         r.MultiSet.include(mt::prefix);
         r.MultiPro = 2;
         r.cMultiName = u"DOK"_s;
         r.cmulti2name = u"Prefix"_s;
         r.Callbegrenzung = CallBandModeNurMeldung;
       },
       [](int i) { return QList<std::pair<Control, QString>>{{Control::eRSTr2, doks[i % 7]}}; }},
      {"distance points", char16_t(12),
       [](TContestRec& r) {
         r.ZweitRSTr = mt::locator6;
         r.MultiSet.include(mt::locator4);
         r.cMultiName = u"Loc"_s;
         r.Callbegrenzung = CallBandNurMeldung;
       },
       [](int i) { return QList<std::pair<Control, QString>>{{Control::eRSTr2, locs[i % 5]}}; }},
  };
}

// One ADIF record of a contact received with the exchange wert (a number
// goes to SRX).
QString adifSatz(const QString& call, const QDateTime& t, const QString& mode, const QString& band,
                 const QString& wert) {
  const QString feld = wert.front().isDigit() ? u"SRX"_s : u"SRX_STRING"_s;
  return u"<CALL:%1>%2<QSO_DATE:8>%3<TIME_ON:6>%4<MODE:%5>%6<BAND:3>%7<RST_RCVD:3>599<%8:%9>%10<EOR>\n"_s
      .arg(int(call.size()))
      .arg(call, t.date().toString(u"yyyyMMdd"_s), t.time().toString(u"hhmmss"_s))
      .arg(int(mode.size()))
      .arg(mode, band, feld)
      .arg(int(wert.size()))
      .arg(wert);
}

// The rules of a kind on three bands in CW and SSB.
TContestRec regelnFuer(const Art& art) {
  TContestRec rec;
  for (int i = 0; i < 3; ++i) rec.BandArray[i + 1] = baender[i];
  rec.ModeArray[1] = u"CW"_s;
  rec.ModeArray[2] = u"SSB"_s;
  rec.MultiProAbweichendMulti4 = 4;
  art.regeln(rec);
  return rec;
}

class LogCorrections : public LogModelTest {
 protected:
  // A fresh log of the kind, its messages kept quiet; answers its rules.
  TContestRec oeffne(const Art& art) {
    const TContestRec rec = regelnFuer(art);
    oSetups->getContest()->MeldungenUnterdruecken = true;
    open(art.typ, rec, kopfFuellung);
    model->MitTimerCallchange = false;
    return rec;
  }
  // One contact as the operator types it: band and mode, call, exchange,
  // Enter.
  void tippe(const Art& art, int i, const QString& call) {
    const QChar band = baender[i % 3];
    if (model->aktBand != band) model->WechsleBand(band, true);
    const QString mode = i % 4 == 3 ? u"SSB"_s : u"CW"_s;
    if (model->aktMode != mode) model->WechsleMode(mode);
    const QTime zeit = jetzt.time();
    model->setText(Control::eDatumD, jetzt.date().toString(u"dd.MM.yyyy"_s));
    model->setText(Control::eZeitD, zeit.toString(u"hh:mm"_s));
    model->setText(Control::eCall, call);
    model->wagPost_Edit(Control::eCall);
    for (const auto& [feld, text] : art.austausch(i)) {
      model->setText(feld, text);
      model->wagPost_Edit(feld);
    }
    if (model->PruefeVorSpeichern()) model->btnSpeichernaClick();
    model->btnCleara1Click(true);
    jetzt = jetzt.addSecs(60);
  }

  void pruefe(const Art& art, const TContestRec& rec, const QString& schritt, bool mitKopf) {
    SCOPED_TRACE(schritt.toStdString());
    const Zahlen ist = zahlen(nummer, *model, mitKopf);
    const Zahlen soll = nachgezaehlt(rec, art.typ, mitKopf, kopfFuellung);
    EXPECT_EQ(ist.zeilen, soll.zeilen);
    EXPECT_EQ(ist.wagQSO, ist.zeilen.size() + 1);
    EXPECT_EQ(ist.wagQSO, soll.wagQSO);
    EXPECT_EQ(ist.score, soll.score);
    EXPECT_EQ(ist.kopf, soll.kopf);
  }

  // "QSO ändern" on the contact of reference ref, as the log list runs it.
  void aendere(int ref, std::function<void(TContestEingabeStd2CtrlRec&)> aenderung) {
    ASSERT_TRUE(model->LadeKontakt(ref));
    formular.edit = std::move(aenderung);
    TContestEingabeStd2Ctrl ctrl(*model->dbContestQSO, true, true, true, *model->contlogalle, model->punkteFunktion());
    const bool gespeichert = ctrl.Execute();
    gezaehlt = gespeichert && ctrl.dosetze;
    if (gespeichert) model->NachAendern(ctrl.dosetze);
    model->dbContestQSO->Clear();
    model->preeingabe(0, false);
  }
  QList<int> refs() {
    QList<int> r;
    TdbContest t(module.kopf.GetQSOTyp(), nummer);
    for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true)) r << t.getWorkRefNr();
    return r;
  }

  // An ADIF file imported with every field of the rules assigned.
  AdifZaehler importiere(const TContestRec& rec, const QString& adif) {
    const QStringList felder = adifFeldNamen(rec).replaceInStrings(QRegularExpression(u"^(.*)$"_s), u"\\1 (\\1)"_s);
    return importiereAdif(*model, adifDatensaetze(adif), felder, true, false);
  }

  // Fills the header of the log and of its recount.
  std::function<void(TContestKopf&)> kopfFuellung;
  QsoFormScript formular;
  // The last correction had the log counted anew, header included.
  bool gezaehlt = false;
  ScriptedQsoForms formulare{formular};
};

TEST_F(LogCorrections, EveryStepEqualsARecount) {
  const QString calls[] = {u"DL1AA"_s, u"DL2BB"_s, u"DK3CC"_s, u"F5DD"_s, u"G4EE"_s, u"OK1FF"_s,
                           u"DL7GG"_s, u"SP9HH"_s, u"DF2II"_s, u"ON4JJ"_s, u"DJ6KK"_s, u"PA3LL"_s};
  for (const Art& art : arten()) {
    SCOPED_TRACE(art.name);
    const TContestRec rec = oeffne(art);
    QRandomGenerator zufall(88);
    for (int i = 0; i < 60; ++i) tippe(art, i, calls[zufall.bounded(12)]);
    ASSERT_GT(refs().size(), 30);
    pruefe(art, rec, u"typed"_s, false);

    const QStringList bandNamen = {oBaender->Code2BandName(u'b', false), oBaender->Code2BandName(u'c', false),
                                   oBaender->Code2BandName(u'e', false)};
    for (int schritt = 0; schritt < 24; ++schritt) {
      const QList<int> r = refs();
      ASSERT_FALSE(r.isEmpty());
      const int ref = r[zufall.bounded(int(r.size()))];
      const int was = zufall.bounded(6);
      QString wie;
      if (was == 5) {
        presenter.scriptResult(6);
        presenter.scriptResult(6);
        gezaehlt = model->LoeschenPrim(ref);
        model->preeingabe(0, false);
        wie = u"delete"_s;
      } else {
        const QString neuerCall = calls[zufall.bounded(12)];
        const int bandNr = zufall.bounded(3);
        const QString zeit =
            u"%1:%2"_s.arg(12 + zufall.bounded(2), 2, 10, QChar(u'0')).arg(zufall.bounded(60), 2, 10, QChar(u'0'));
        const QString austausch = art.austausch(zufall.bounded(40)).value(0).second;
        aendere(ref, [&](TContestEingabeStd2CtrlRec& R) {
          if (was == 0) R.eCall_s = neuerCall;
          if (was == 1) R.band_tss = bandNamen[bandNr];
          if (was == 2) R.mode_tss = R.mode_tss == u"CW" ? u"SSB"_s : u"CW"_s;
          if (was == 3) R.ezeit_s = zeit;
          if (was == 4) R.eRSTr2_s = austausch;
        });
        wie = u"change %1"_s.arg(was);
      }
      // The header takes the counts when the log is counted anew (and when
      // it is finished).
      pruefe(art, rec, u"step %1: %2"_s.arg(schritt).arg(wie), gezaehlt);
      if (HasFailure()) return;
    }
    model.reset();
  }
}

// Corrections and deletions that move what the contacts after them are
// judged to be: a later contact that becomes a duplicate and free again, a
// multiplier whose first contact changes its value or goes, a contact that
// takes a mark over from another. Each step equals a recount; the log is
// judged again without being rebuilt (no renumbering), except for a
// deletion in a log without serial numbers, whose numbers close the gap.
TEST_F(LogCorrections, ChangesOfFirstContactsEqualARecount) {
  // Contacts 0, 6, 9 and 12 are on the first band in CW; 6 repeats 0's call.
  const QString calls[] = {u"DL1AA"_s, u"DL2BB"_s, u"DK3CC"_s, u"F5DD"_s, u"G4EE"_s, u"OK1FF"_s, u"DL1AA"_s,
                           u"DL7GG"_s, u"SP9HH"_s, u"DF2II"_s, u"ON4JJ"_s, u"DJ6KK"_s, u"DL8MM"_s};
  const QString doks[] = {u"A01"_s, u"B02"_s, u"C03"_s, u"A01"_s, u"D04"_s, u"B02"_s, u"A01"_s,
                          u"E05"_s, u"C03"_s, u"A01"_s, u"D04"_s, u"E05"_s, u"A01"_s};
  const QString locs[] = {u"JO31AA"_s, u"JO62QM"_s, u"JN58TD"_s, u"JO40HC"_s, u"JN49CK"_s, u"JO62QM"_s, u"JO31AB"_s,
                          u"JN58TD"_s, u"JO40HC"_s, u"JO31CC"_s, u"JN49CK"_s, u"JO62QM"_s, u"JO31DD"_s};
  RecordingProgress fortschritt;
  Hook<ProgressWindows>::Scope fortschrittScope{&fortschritt};
  for (Art art : arten()) {
    SCOPED_TRACE(art.name);
    const bool mitNummern = QString::fromLatin1(art.name).startsWith(u"serial"_s);
    if (QString::fromLatin1(art.name).startsWith(u"DOK"_s))
      art.austausch = [&](int i) { return QList<std::pair<Control, QString>>{{Control::eRSTr2, doks[i]}}; };
    else if (!mitNummern)
      art.austausch = [&](int i) { return QList<std::pair<Control, QString>>{{Control::eRSTr2, locs[i]}}; };
    const TContestRec rec = oeffne(art);
    for (int i = 0; i < 13; ++i) tippe(art, i, calls[i]);
    ASSERT_EQ(refs().size(), 13);
    pruefe(art, rec, u"typed"_s, false);
    const QString andererWert = art.austausch(2).value(0).second;
    struct Schritt {
      const char* was;
      int kontakt;
      std::function<void(TContestEingabeStd2CtrlRec&)> aenderung;  // none: deleted
    };
    const Schritt schritte[] = {
        {"the first call changed: its repeat is free", 0, [](auto& R) { R.eCall_s = u"DK3CC"_s; }},
        {"the first call back: its repeat a duplicate again", 0, [](auto& R) { R.eCall_s = u"DL1AA"_s; }},
        {"the first contact's value changed", 0, [&](auto& R) { R.eRSTr2_s = andererWert; }},
        {"the value's next first contact deleted", 9, {}},
        {"the repeat made another station", 6, [](auto& R) { R.eCall_s = u"HB9NN"_s; }},
        {"a later contact made a duplicate of an earlier one", 12, [](auto& R) { R.eCall_s = u"HB9NN"_s; }},
        {"the first contact deleted", 0, {}},
    };
    // The typed contacts still in the log, in its order (a rebuild gives
    // the rows new references).
    QList<int> da;
    for (int i = 0; i < 13; ++i) da << i;
    for (const Schritt& s : schritte) {
      fortschritt.setups.clear();
      const int ref = refs().value(int(da.indexOf(s.kontakt)));
      if (s.aenderung) {
        aendere(ref, s.aenderung);
      } else {
        presenter.scriptResult(6);
        presenter.scriptResult(6);
        gezaehlt = model->LoeschenPrim(ref);
        model->preeingabe(0, false);
        da.removeOne(s.kontakt);
      }
      bool neuNummeriert = false;
      for (const ProgressSetup& p : fortschritt.setups) neuNummeriert = neuNummeriert || p.Zeile == u"Neunummerierung";
      EXPECT_EQ(neuNummeriert, !s.aenderung && !mitNummern) << s.was;
      pruefe(art, rec, QString::fromLatin1(s.was), gezaehlt);
      if (HasFailure()) return;
    }
    model.reset();
  }
}

// After a first correction has the log counted, a correction changes the
// counts by what it changed, where a contact's points follow from the
// contact alone: a contact moved to a band without contacts and back, and
// given a value no other contact has. Where a station of the own DOK
// counts once, the points of one contact follow from the others, and the
// log is counted again. Each step equals a recount.
TEST_F(LogCorrections, TheCountsFollowACorrectionOnTheirRoad) {
  struct Fall {
    const char* name;
    char16_t typ;
    bool nachDifferenz;
  };
  const Fall faelle[] = {{"points of the contact alone", u'x', true}, {"the own DOK counts once", char16_t(75), false}};
  const QString calls[] = {u"DL1AA"_s, u"DL2BB"_s, u"DK3CC"_s, u"DL4DD"_s, u"DF5EE"_s, u"DJ6FF"_s};
  // Typed as contacts 0, 1, 3, 4, 6 and 7 of a kind: on the first two bands.
  const int getippt[] = {0, 1, 3, 4, 6, 7};
  const QString doks[] = {u"A01"_s, u"B02"_s, {}, u"A01"_s, u"C03"_s, {}, u"E05"_s, u"B02"_s};
  RecordingProgress fortschritt;
  Hook<ProgressWindows>::Scope fortschrittScope{&fortschritt};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // DOK and prefix per band and mode; the own DOK is A01, which two
    // contacts bring.
    Art art = arten()[1];
    art.typ = fall.typ;
    art.austausch = [&](int i) { return QList<std::pair<Control, QString>>{{Control::eRSTr2, doks[i]}}; };
    kopfFuellung = [](TContestKopf& k) { setShortText(k.DOK, u"A01"_s); };
    const TContestRec rec = oeffne(art);
    for (int i = 0; i < 6; ++i) tippe(art, getippt[i], calls[i]);
    const QString leeresBand = oBaender->Code2BandName(u'e', false);
    const QString erstesBand = oBaender->Code2BandName(u'b', false);
    struct Schritt {
      const char* was;
      int kontakt;
      std::function<void(TContestEingabeStd2CtrlRec&)> aenderung;
    };
    const Schritt schritte[] = {
        {"a value no other contact has", 4, [](auto& R) { R.eRSTr2_s = u"Z99"_s; }},
        {"moved to a band without contacts", 1, [&](auto& R) { R.band_tss = leeresBand; }},
        {"moved back", 1, [&](auto& R) { R.band_tss = erstesBand; }},
        {"the first own DOK changed", 0, [](auto& R) { R.eRSTr2_s = u"D04"_s; }},
        {"the own DOK again", 0, [](auto& R) { R.eRSTr2_s = u"A01"_s; }},
    };
    bool erster = true;
    for (const Schritt& s : schritte) {
      fortschritt.setups.clear();
      aendere(refs()[s.kontakt], s.aenderung);
      bool gezaehltAlle = false;
      for (const ProgressSetup& p : fortschritt.setups)
        gezaehltAlle = gezaehltAlle || p.Zeile == u"Neuberechnung QSO-Punkte";
      // The first correction counts the log: what follows starts from it.
      if (!erster) {
        EXPECT_EQ(gezaehltAlle, !fall.nachDifferenz) << s.was;
      }
      erster = false;
      pruefe(art, rec, QString::fromLatin1(s.was), gezaehlt);
      if (HasFailure()) return;
    }
    model.reset();
  }
}

// An ADIF import of contacts made before and between the typed ones, with
// repeated calls: the stored marks, the counter and the score equal a
// recount of the same contacts.
TEST_F(LogCorrections, AnImportEqualsARecount) {
  const QString calls[] = {u"DL1AA"_s, u"F5DD"_s, u"G4EE"_s, u"DL1AA"_s, u"OK1FF"_s, u"F5DD"_s};
  const QString adifBaender[] = {u"80M"_s, u"40M"_s, u"20M"_s};
  for (const Art& art : arten()) {
    SCOPED_TRACE(art.name);
    const TContestRec rec = oeffne(art);
    const QDateTime beginn = jetzt;
    for (int i = 0; i < 12; ++i) tippe(art, i, calls[i % 6]);
    // Every other record lies before the typed contacts, the others
    // between them.
    QString adif = u"<EOH>\n"_s;
    for (int i = 0; i < 12; ++i)
      adif += adifSatz(calls[(i + 3) % 6], beginn.addSecs(i % 2 ? -60 * (i + 1) : 30 + 60 * i),
                       i % 4 == 1 ? u"SSB"_s : u"CW"_s, adifBaender[i % 3], art.austausch(i + 20).value(0).second);
    EXPECT_GT(importiere(rec, adif).importiert, 8);
    model->preeingabe(0, false);
    pruefe(art, rec, u"import"_s, false);
    if (HasFailure()) return;
    model.reset();
  }
}

// Contacts stored before typed ones in a log that sends serial numbers,
// by an import or typed late: where each keeps the verdicts its save gave
// it, and leaves those of the contacts after it, the log is not rebuilt;
// where one comes before the first contact of its DOK on its band, or
// before a contact of its call, it is. Each time the log equals a recount.
TEST_F(LogCorrections, ContactsStoredLateRebuildTheLogOnlyWhereTheyMoveAVerdict) {
  struct Kontakt {
    QString call;
    int sekunden;  // after the first typed contact
    int band;      // 0, 1, 2: the first, second, third band
    QString dok;
  };
  struct Fall {
    const char* was;
    QList<Kontakt> kontakte;
    bool getippt;  // typed one by one, else imported in one file
    bool neuaufbau;
  };
  // Typed in CW on the three bands in turn, a minute apart.
  const Kontakt vorher[] = {{u"DL1AA"_s, 0, 0, u"A01"_s},   {u"DF5DD"_s, 60, 1, u"B02"_s},
                            {u"G4EE"_s, 120, 2, u"A01"_s},  {u"OK1FF"_s, 180, 0, u"C03"_s},
                            {u"SP9HH"_s, 240, 1, u"A01"_s}, {u"ON4JJ"_s, 300, 2, u"B02"_s}};
  // A new prefix without DOK on the first band, and on each of the first
  // two bands a DOK made there before, with a new prefix.
  const QList<Kontakt> stehen = {
      {u"PA3LL"_s, -600, 0, u"D04"_s}, {u"DL2BB"_s, 30, 0, u"A01"_s}, {u"DK8XY"_s, 250, 1, u"B02"_s}};
  const Fall faelle[] = {
      {"new calls that take no mark over", stehen, false, false},
      {"the same contacts typed late", stehen, true, false},
      {"a DOK made before its first contact on the band", {{u"DK7XY"_s, -600, 1, u"B02"_s}}, false, true},
      {"a call made before its contact on the band", {{u"G4EE"_s, -600, 2, u"Z99"_s}}, false, true},
      {"the same call typed late", {{u"G4EE"_s, -600, 2, u"Z99"_s}}, true, true},
  };
  const QString adifBaender[] = {u"80M"_s, u"40M"_s, u"20M"_s};
  RecordingProgress fortschritt;
  Hook<ProgressWindows>::Scope fortschrittScope{&fortschritt};
  // DOK and prefix per band and mode, and a serial number sent.
  Art art = arten()[1];
  art.regeln = [regeln = art.regeln](TContestRec& r) {
    regeln(r);
    r.ZweitRSTs = mt::serialOverLog;
  };
  QString dok;
  art.austausch = [&dok](int) { return QList<std::pair<Control, QString>>{{Control::eRSTr2, dok}}; };
  const auto tippeUm = [&](const QDateTime& beginn, const Kontakt& k) {
    jetzt = beginn.addSecs(k.sekunden);
    dok = k.dok;
    tippe(art, k.band, k.call);
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.was);
    const TContestRec rec = oeffne(art);
    const QDateTime beginn = jetzt;
    for (const Kontakt& k : vorher) tippeUm(beginn, k);
    fortschritt.setups.clear();
    if (fall.getippt) {
      for (const Kontakt& k : fall.kontakte) tippeUm(beginn, k);
    } else {
      QString adif = u"<EOH>\n"_s;
      for (const Kontakt& k : fall.kontakte)
        adif += adifSatz(k.call, beginn.addSecs(k.sekunden), u"CW"_s, adifBaender[k.band], k.dok);
      EXPECT_EQ(importiere(rec, adif).importiert, fall.kontakte.size());
    }
    model->preeingabe(0, false);
    bool neuaufbau = false;
    for (const ProgressSetup& p : fortschritt.setups) neuaufbau = neuaufbau || p.Zeile == u"Neunummerierung";
    EXPECT_EQ(neuaufbau, fall.neuaufbau);
    pruefe(art, rec, u"stored late"_s, false);
    if (HasFailure()) return;
    model.reset();
  }
}

// A correction of the exchange alone keeps the contact where it was, with
// its number and its seconds; a contact's own number stays with it
// through a correction of another one.
TEST_F(LogCorrections, AnEditedContactKeepsItsPlaceAndNumber) {
  TContestRec rec = einfacheRegeln();
  rec.ZweitRSTr = mt::dok;
  rec.MultiSet.include(mt::dok);
  open(u'x', rec);
  model->MitTimerCallchange = false;
  const Art art{"", u'x', {}, [](int i) {
                  return QList<std::pair<Control, QString>>{{Control::eRSTr2, i % 2 ? u"A01"_s : u"B02"_s}};
                }};
  // Three contacts within one minute.
  for (const QString& call : {u"DL1AA"_s, u"DL2BB"_s, u"DL3CC"_s}) {
    tippe(art, 0, call);
    jetzt = jetzt.addSecs(-60);
  }
  const QStringList vorher = zeilen(nummer, module.kopf.GetQSOTyp());
  aendere(refs()[1], [](TContestEingabeStd2CtrlRec& R) { R.eRSTr2_s = u"C03"_s; });
  const QStringList nachher = zeilen(nummer, module.kopf.GetQSOTyp());
  ASSERT_EQ(nachher.size(), 3);
  EXPECT_EQ(nachher[0], vorher[0]);
  EXPECT_EQ(nachher[2], vorher[2]);
  EXPECT_TRUE(nachher[1].startsWith(u"2|DL2BB|"_s)) << nachher[1].toStdString();
  EXPECT_TRUE(nachher[1].contains(u"C03"_s));
}

}  // namespace
}  // namespace qy::test
