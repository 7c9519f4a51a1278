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
#include "logwindow/model/adif_import_reader.h"
#include "refdata/bands/baender.h"
#include "tests/fixtures/contest/test_doubles.h"
#include "tests/fixtures/dialogs/qso_edit_fixture.h"
#include "tests/fixtures/logwindow/log_model_fixture.h"

namespace qy::test {
namespace {

namespace mt = multiTyp;

// A kind of contest: its type and rules, and what is typed for contact i.
struct Variant {
  const char* name;
  char16_t contestType;
  std::function<void(TContestRec&)> rules;
  // The received exchange fields of contact i: field name and text.
  std::function<QList<std::pair<Control, QString>>(int i)> exchange;
};

const QString bands = u"bce"_s;

// The kinds of contest the corrections are tried on.
QList<Variant> arten() {
  static const QString dokValues[] = {u"A01"_s, u"B02"_s, u"C03"_s, u"A01"_s, u"D04"_s, u"B02"_s, u"E05"_s};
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
      {"DOK and prefix per band and mode", u'x', dokAndPrefixRules,
       [](int i) { return QList<std::pair<Control, QString>>{{Control::eRSTr2, dokValues[i % 7]}}; }},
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

// One ADIF record of a contact received with the exchange value (a number
// goes to SRX).
QString adifRecord(const QString& call, const QDateTime& t, const QString& mode, const QString& band,
                   const QString& value) {
  const QString field = value.front().isDigit() ? u"SRX"_s : u"SRX_STRING"_s;
  return u"<CALL:%1>%2<QSO_DATE:8>%3<TIME_ON:6>%4<MODE:%5>%6<BAND:3>%7<RST_RCVD:3>599<%8:%9>%10<EOR>\n"_s
      .arg(int(call.size()))
      .arg(call, t.date().toString(u"yyyyMMdd"_s), t.time().toString(u"hhmmss"_s))
      .arg(int(mode.size()))
      .arg(mode, band, field)
      .arg(int(value.size()))
      .arg(value);
}

// The rules of a kind on three bands in CW and SSB.
TContestRec rulesFor(const Variant& variant) {
  TContestRec rec;
  for (int i = 0; i < 3; ++i) rec.BandArray[i + 1] = bands[i];
  rec.ModeArray[1] = u"CW"_s;
  rec.ModeArray[2] = u"SSB"_s;
  rec.MultiProAbweichendMulti4 = 4;
  variant.rules(rec);
  return rec;
}

class LogCorrections : public LogModelTest {
 protected:
  // A fresh log of the kind, its messages kept quiet; answers its rules.
  TContestRec openLogWindow(const Variant& variant) {
    const TContestRec rec = rulesFor(variant);
    oSetups->getContest()->MeldungenUnterdruecken = true;
    open(variant.contestType, rec, headerFill);
    model->useCallTimer(false);
    return rec;
  }
  // One contact as the operator types it: band and mode, call, exchange,
  // Enter.
  void typeCall(const Variant& variant, int i, const QString& call) {
    const QChar band = bands[i % 3];
    if (model->bandMode().aktBand != band) model->WechsleBand(band, true);
    const QString mode = i % 4 == 3 ? u"SSB"_s : u"CW"_s;
    if (model->bandMode().aktMode != mode) model->WechsleMode(mode);
    const QTime clockTime = now.time();
    model->setText(Control::eDatumD, now.date().toString(u"dd.MM.yyyy"_s));
    model->setText(Control::eZeitD, clockTime.toString(u"hh:mm"_s));
    model->setText(Control::eCall, call);
    model->wagPost_Edit(Control::eCall);
    for (const auto& [field, text] : variant.exchange(i)) {
      model->setText(field, text);
      model->wagPost_Edit(field);
    }
    if (model->PruefeVorSpeichern()) model->btnSpeichernaClick();
    model->btnCleara1Click(true);
    now = now.addSecs(60);
  }

  void check(const Variant& variant, const TContestRec& rec, const QString& stage, bool withHeader) {
    SCOPED_TRACE(stage.toStdString());
    const Figures actual = figures(logNumber, *model, withHeader);
    const Figures should = recounted(rec, variant.contestType, withHeader, headerFill);
    EXPECT_EQ(actual.listedRows, should.listedRows);
    EXPECT_EQ(actual.wagQSO, numberOfTheNextContact(logNumber, module.kopf.GetQSOTyp()));
    EXPECT_EQ(actual.score, should.score);
    EXPECT_EQ(actual.header, should.header);
  }

  // "QSO ändern" on the contact of reference ref, as the log list runs it.
  void changeContact(int ref, std::function<void(TContestEingabeStd2CtrlRec&)> changeStep) {
    ASSERT_TRUE(model->LadeKontakt(ref));
    theForm.edit = std::move(changeStep);
    TContestEingabeStd2Ctrl ctrl(*model->dbContestQSO, true, true, true, *model->contlogalle, model->punkteFunktion());
    ctrl.store = [this](bool dosetze) { return model->speichereKorrektur(dosetze); };
    const bool saved = ctrl.Execute();
    counted = saved && ctrl.dosetze;
    if (saved) model->NachAendern(ctrl.dosetze);
    model->dbContestQSO->Clear();
    model->preeingabe(0, false);
  }
  QList<int> refs() {
    QList<int> r;
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true)) r << t.getWorkRefNr();
    return r;
  }

  // An ADIF file imported with every field of the rules assigned.
  AdifImportCounts importFile(const TContestRec& rec, const QString& adif) {
    const QStringList fields = adifFieldNames(rec).replaceInStrings(QRegularExpression(u"^(.*)$"_s), u"\\1 (\\1)"_s);
    return importAdif(*model, adifRecords(adif), fields, true, false);
  }

  // Fills the header of the log and of its recount.
  std::function<void(TContestKopf&)> headerFill;
  QsoFormScript theForm;
  // The last correction had the log counted anew, header included.
  bool counted = false;
  ScriptedQsoForms forms{theForm};
};

TEST_F(LogCorrections, EveryStepEqualsARecount) {
  const QString calls[] = {u"DL1AA"_s, u"DL2BB"_s, u"DK3CC"_s, u"F5DD"_s, u"G4EE"_s, u"OK1FF"_s,
                           u"DL7GG"_s, u"SP9HH"_s, u"DF2II"_s, u"ON4JJ"_s, u"DJ6KK"_s, u"PA3LL"_s};
  for (const Variant& variant : arten()) {
    SCOPED_TRACE(variant.name);
    const TContestRec rec = openLogWindow(variant);
    QRandomGenerator rng(88);
    for (int i = 0; i < 60; ++i) typeCall(variant, i, calls[rng.bounded(12)]);
    ASSERT_GT(refs().size(), 30);
    check(variant, rec, u"typed"_s, false);

    const QStringList bandNames = {oBaender->Code2BandName(u'b', false), oBaender->Code2BandName(u'c', false),
                                   oBaender->Code2BandName(u'e', false)};
    for (int stage = 0; stage < 24; ++stage) {
      const QList<int> r = refs();
      ASSERT_FALSE(r.isEmpty());
      const int ref = r[rng.bounded(int(r.size()))];
      const int what = rng.bounded(6);
      QString how;
      if (what == 5) {
        presenter.scriptResult(6);
        presenter.scriptResult(6);
        counted = model->LoeschenPrim(ref);
        model->preeingabe(0, false);
        how = u"delete"_s;
      } else {
        const QString newCall = calls[rng.bounded(12)];
        const int bandNr = rng.bounded(3);
        const QString clockTime =
            u"%1:%2"_s.arg(12 + rng.bounded(2), 2, 10, QChar(u'0')).arg(rng.bounded(60), 2, 10, QChar(u'0'));
        const QString exchange = variant.exchange(rng.bounded(40)).value(0).second;
        changeContact(ref, [&](TContestEingabeStd2CtrlRec& R) {
          if (what == 0) R.eCall_s = newCall;
          if (what == 1) R.band_tss = bandNames[bandNr];
          if (what == 2) R.mode_tss = R.mode_tss == u"CW" ? u"SSB"_s : u"CW"_s;
          if (what == 3) R.ezeit_s = clockTime;
          if (what == 4) R.eRSTr2_s = exchange;
        });
        how = u"change %1"_s.arg(what);
      }
      // The header takes the counts when the log is counted anew (and when
      // it is finished).
      check(variant, rec, u"step %1: %2"_s.arg(stage).arg(how), counted);
      if (HasFailure()) return;
    }
    model.reset();
  }
}

// Corrections and deletions that move what the contacts after them are
// judged to be: a later contact that becomes a duplicate and free again, a
// multiplier whose first contact changes its value or goes, a contact that
// takes a mark over from another. Each step equals a recount; the log is
// judged again without being rebuilt (no renumbering): in a log without
// serial numbers the numbers after a deleted contact close the gap.
TEST_F(LogCorrections, ChangesOfFirstContactsEqualARecount) {
  // Contacts 0, 6, 9 and 12 are on the first band in CW; 6 repeats 0's call.
  const QString calls[] = {u"DL1AA"_s, u"DL2BB"_s, u"DK3CC"_s, u"F5DD"_s, u"G4EE"_s, u"OK1FF"_s, u"DL1AA"_s,
                           u"DL7GG"_s, u"SP9HH"_s, u"DF2II"_s, u"ON4JJ"_s, u"DJ6KK"_s, u"DL8MM"_s};
  const QString dokValues[] = {u"A01"_s, u"B02"_s, u"C03"_s, u"A01"_s, u"D04"_s, u"B02"_s, u"A01"_s,
                          u"E05"_s, u"C03"_s, u"A01"_s, u"D04"_s, u"E05"_s, u"A01"_s};
  const QString locs[] = {u"JO31AA"_s, u"JO62QM"_s, u"JN58TD"_s, u"JO40HC"_s, u"JN49CK"_s, u"JO62QM"_s, u"JO31AB"_s,
                          u"JN58TD"_s, u"JO40HC"_s, u"JO31CC"_s, u"JN49CK"_s, u"JO62QM"_s, u"JO31DD"_s};
  RecordingProgress progressShown;
  Hook<ProgressWindows>::Scope progressWindowScope{&progressShown};
  for (Variant variant : arten()) {
    SCOPED_TRACE(variant.name);
    const bool withNumbers = QString::fromLatin1(variant.name).startsWith(u"serial"_s);
    if (QString::fromLatin1(variant.name).startsWith(u"DOK"_s))
      variant.exchange = [&](int i) { return QList<std::pair<Control, QString>>{{Control::eRSTr2, dokValues[i]}}; };
    else if (!withNumbers)
      variant.exchange = [&](int i) { return QList<std::pair<Control, QString>>{{Control::eRSTr2, locs[i]}}; };
    const TContestRec rec = openLogWindow(variant);
    for (int i = 0; i < 13; ++i) typeCall(variant, i, calls[i]);
    ASSERT_EQ(refs().size(), 13);
    check(variant, rec, u"typed"_s, false);
    const QString otherValue = variant.exchange(2).value(0).second;
    struct Stage {
      const char* what;
      int contactRec;
      std::function<void(TContestEingabeStd2CtrlRec&)> changeStep;  // none: deleted
    };
    const Stage stages[] = {
        {"the first call changed: its repeat is free", 0, [](auto& R) { R.eCall_s = u"DK3CC"_s; }},
        {"the first call back: its repeat a duplicate again", 0, [](auto& R) { R.eCall_s = u"DL1AA"_s; }},
        {"the first contact's value changed", 0, [&](auto& R) { R.eRSTr2_s = otherValue; }},
        {"the value's next first contact deleted", 9, {}},
        {"the repeat made another station", 6, [](auto& R) { R.eCall_s = u"HB9NN"_s; }},
        {"a later contact made a duplicate of an earlier one", 12, [](auto& R) { R.eCall_s = u"HB9NN"_s; }},
        {"the first contact deleted", 0, {}},
    };
    // The typed contacts still in the log, in its order (a rebuild gives
    // the rows new references).
    QList<int> da;
    for (int i = 0; i < 13; ++i) da << i;
    for (const Stage& s : stages) {
      progressShown.setups.clear();
      const int ref = refs().value(int(da.indexOf(s.contactRec)));
      if (s.changeStep) {
        changeContact(ref, s.changeStep);
      } else {
        presenter.scriptResult(6);
        presenter.scriptResult(6);
        counted = model->LoeschenPrim(ref);
        model->preeingabe(0, false);
        da.removeOne(s.contactRec);
      }
      bool renumbered = false;
      for (const ProgressSetup& p : progressShown.setups) renumbered = renumbered || p.Zeile == u"Neunummerierung";
      EXPECT_FALSE(renumbered) << s.what;
      check(variant, rec, QString::fromLatin1(s.what), counted);
      if (HasFailure()) return;
    }
    model.reset();
  }
}

// After a first correction has the log counted, a correction changes the
// counts by what it changed, where a contact's points follow from the
// contact alone: a contact moved to a band without contacts and back, and
// given a value no other contact has. Where a station of the own DOK
// counts once, the points of one contact follow from the others: a
// correction of a contact that carries the own DOK, before or after it,
// has the log counted again, any other goes by difference too. Each step
// equals a recount.
TEST_F(LogCorrections, TheCountsFollowACorrectionOnTheirRoad) {
  struct Case {
    const char* name;
    char16_t contestType;
    bool ownDokCountsOnce;
  };
  const Case cases[] = {{"points of the contact alone", u'x', false}, {"the own DOK counts once", char16_t(75), true}};
  const QString calls[] = {u"DL1AA"_s, u"DL2BB"_s, u"DK3CC"_s, u"DL4DD"_s, u"DF5EE"_s, u"DJ6FF"_s};
  // Typed as contacts 0, 1, 3, 4, 6 and 7 of a kind: on the first two bands.
  const int typedText[] = {0, 1, 3, 4, 6, 7};
  const QString dokValues[] = {u"A01"_s, u"B02"_s, {}, u"A01"_s, u"C03"_s, {}, u"E05"_s, u"B02"_s};
  RecordingProgress progressShown;
  Hook<ProgressWindows>::Scope progressWindowScope{&progressShown};
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // DOK and prefix per band and mode; the own DOK is A01, which two
    // contacts bring.
    Variant variant = arten()[1];
    variant.contestType = testCase.contestType;
    variant.exchange = [&](int i) { return QList<std::pair<Control, QString>>{{Control::eRSTr2, dokValues[i]}}; };
    headerFill = [](TContestKopf& k) { setShortText(k.DOK, u"A01"_s); };
    const TContestRec rec = openLogWindow(variant);
    for (int i = 0; i < 6; ++i) typeCall(variant, typedText[i], calls[i]);
    const QString emptyBand = oBaender->Code2BandName(u'e', false);
    const QString firstBand = oBaender->Code2BandName(u'b', false);
    struct Stage {
      const char* what;
      int contactRec;
      bool ownDok;  // the contact carries the own DOK before or after
      std::function<void(TContestEingabeStd2CtrlRec&)> changeStep;
    };
    const Stage stages[] = {
        {"a value no other contact has", 4, false, [](auto& R) { R.eRSTr2_s = u"Z99"_s; }},
        {"moved to a band without contacts", 1, false, [&](auto& R) { R.band_tss = emptyBand; }},
        {"moved back", 1, false, [&](auto& R) { R.band_tss = firstBand; }},
        {"the first own DOK changed", 0, true, [](auto& R) { R.eRSTr2_s = u"D04"_s; }},
        {"the own DOK again", 0, true, [](auto& R) { R.eRSTr2_s = u"A01"_s; }},
    };
    bool leading = true;
    for (const Stage& s : stages) {
      progressShown.setups.clear();
      changeContact(refs()[s.contactRec], s.changeStep);
      bool countedAll = false;
      for (const ProgressSetup& p : progressShown.setups)
        countedAll = countedAll || p.Zeile == u"Neuberechnung QSO-Punkte";
      // The first correction counts the log: what follows starts from it.
      if (!leading) {
        EXPECT_EQ(countedAll, testCase.ownDokCountsOnce && s.ownDok) << s.what;
      }
      leading = false;
      check(variant, rec, QString::fromLatin1(s.what), counted);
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
  const QString adifBands[] = {u"80M"_s, u"40M"_s, u"20M"_s};
  for (const Variant& variant : arten()) {
    SCOPED_TRACE(variant.name);
    const TContestRec rec = openLogWindow(variant);
    const QDateTime startsAt = now;
    for (int i = 0; i < 12; ++i) typeCall(variant, i, calls[i % 6]);
    // Every other record lies before the typed contacts, the others
    // between them.
    QString adif = u"<EOH>\n"_s;
    for (int i = 0; i < 12; ++i)
      adif += adifRecord(calls[(i + 3) % 6], startsAt.addSecs(i % 2 ? -60 * (i + 1) : 30 + 60 * i),
                         i % 4 == 1 ? u"SSB"_s : u"CW"_s, adifBands[i % 3], variant.exchange(i + 20).value(0).second);
    EXPECT_GT(importFile(rec, adif).imported, 8);
    model->preeingabe(0, false);
    check(variant, rec, u"import"_s, false);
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
  struct Contact {
    QString call;
    int seconds;  // after the first typed contact
    int band;     // 0, 1, 2: the first, second, third band
    QString dok;
  };
  struct Case {
    const char* what;
    QList<Contact> contacts;
    bool typed;  // typed one by one, else imported in one file
    bool rebuilt;
  };
  // Typed in CW on the three bands in turn, a minute apart.
  const Contact before[] = {{u"DL1AA"_s, 0, 0, u"A01"_s},   {u"DF5DD"_s, 60, 1, u"B02"_s},
                            {u"G4EE"_s, 120, 2, u"A01"_s},  {u"OK1FF"_s, 180, 0, u"C03"_s},
                            {u"SP9HH"_s, 240, 1, u"A01"_s}, {u"ON4JJ"_s, 300, 2, u"B02"_s}};
  // A new prefix without DOK on the first band, and on each of the first
  // two bands a DOK made there before, with a new prefix.
  const QList<Contact> standing = {
      {u"PA3LL"_s, -600, 0, u"D04"_s}, {u"DL2BB"_s, 30, 0, u"A01"_s}, {u"DK8XY"_s, 250, 1, u"B02"_s}};
  const Case cases[] = {
      {"new calls that take no mark over", standing, false, false},
      {"the same contacts typed late", standing, true, false},
      {"a DOK made before its first contact on the band", {{u"DK7XY"_s, -600, 1, u"B02"_s}}, false, true},
      {"a call made before its contact on the band", {{u"G4EE"_s, -600, 2, u"Z99"_s}}, false, true},
      // A contact typed late takes the short road of a change.
      {"the same call typed late", {{u"G4EE"_s, -600, 2, u"Z99"_s}}, true, false},
  };
  const QString adifBands[] = {u"80M"_s, u"40M"_s, u"20M"_s};
  RecordingProgress progress;
  Hook<ProgressWindows>::Scope progressScope{&progress};
  // DOK and prefix per band and mode, and a serial number sent.
  Variant variant = arten()[1];
  variant.rules = [rules = variant.rules](TContestRec& r) {
    rules(r);
    r.ZweitRSTs = mt::serialOverLog;
  };
  QString dok;
  variant.exchange = [&dok](int) { return QList<std::pair<Control, QString>>{{Control::eRSTr2, dok}}; };
  const auto typeAt = [&](const QDateTime& startsAt, const Contact& k) {
    now = startsAt.addSecs(k.seconds);
    dok = k.dok;
    typeCall(variant, k.band, k.call);
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.what);
    const TContestRec rec = openLogWindow(variant);
    const QDateTime startsAt = now;
    for (const Contact& k : before) typeAt(startsAt, k);
    progress.setups.clear();
    if (testCase.typed) {
      for (const Contact& k : testCase.contacts) typeAt(startsAt, k);
    } else {
      QString adif = u"<EOH>\n"_s;
      for (const Contact& k : testCase.contacts)
        adif += adifRecord(k.call, startsAt.addSecs(k.seconds), u"CW"_s, adifBands[k.band], k.dok);
      EXPECT_EQ(importFile(rec, adif).imported, testCase.contacts.size());
    }
    model->preeingabe(0, false);
    bool rebuilt = false;
    for (const ProgressSetup& p : progress.setups) rebuilt = rebuilt || p.Zeile == u"Neunummerierung";
    EXPECT_EQ(rebuilt, testCase.rebuilt);
    check(variant, rec, u"stored late"_s, false);
    if (HasFailure()) return;
    model.reset();
  }
}

// A correction of the exchange alone keeps the contact where it what, with
// its number and its seconds; a contact's own number stays with it
// through a correction of another one.
TEST_F(LogCorrections, AnEditedContactKeepsItsPlaceAndNumber) {
  TContestRec rec = simpleRules();
  rec.ZweitRSTr = mt::dok;
  rec.MultiSet.include(mt::dok);
  open(u'x', rec);
  model->useCallTimer(false);
  const Variant variant{"", u'x', {}, [](int i) {
                          return QList<std::pair<Control, QString>>{{Control::eRSTr2, i % 2 ? u"A01"_s : u"B02"_s}};
                        }};
  // Three contacts within one minute.
  for (const QString& call : {u"DL1AA"_s, u"DL2BB"_s, u"DL3CC"_s}) {
    typeCall(variant, 0, call);
    now = now.addSecs(-60);
  }
  const QStringList before = listedRows(logNumber, module.kopf.GetQSOTyp());
  const QList<std::int32_t> numbers = numbersInTimeOrder(logNumber, module.kopf.GetQSOTyp());
  changeContact(refs()[1], [](TContestEingabeStd2CtrlRec& R) { R.eRSTr2_s = u"C03"_s; });
  const QStringList afterwards = listedRows(logNumber, module.kopf.GetQSOTyp());
  ASSERT_EQ(afterwards.size(), 3);
  EXPECT_EQ(afterwards[0], before[0]);
  EXPECT_EQ(afterwards[2], before[2]);
  EXPECT_EQ(numbersInTimeOrder(logNumber, module.kopf.GetQSOTyp()), numbers);
  EXPECT_TRUE(afterwards[1].startsWith(u"DL2BB|"_s)) << afterwards[1].toStdString();
  EXPECT_TRUE(afterwards[1].contains(u"C03"_s));
}

}  // namespace
}  // namespace qy::test
