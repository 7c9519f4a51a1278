// The live counters against a full recount: a log driven by random saves
// (typed, corrected, then stored), band and mode changes, and edits and
// deletes of stored contacts followed by the recount after a change. After
// every step the lists, counters and score equal those of a window newly
// opened on the same log at the same band and mode.

#include <random>

#include "contest/records/multi_typ.h"
#include "tests/logwindow/multiplier_test_fixture.h"

namespace qy::test {
namespace {

namespace mt = multiTyp;

class CounterSequenceTest : public MultiplierTest {
 protected:
  Contact randomContact() {
    static const QStringList countries{u"F"_s, u"G"_s, u"I"_s, u"EA"_s, u"OK"_s, u"SP"_s, u"HB"_s, u"ON"_s};
    const QString country = countries[int(rng() % countries.size())];
    const QString prefix = country + QString::number(rng() % 3);
    QString call = prefix + QChar(u'A' + int(rng() % 5)) + QChar(u'A' + int(rng() % 5));
    if (rng() % 5 == 0) call += u"/P"_s;
    Contact k{call, model->bandMode().aktBand, model->bandMode().aktMode, country, prefix};
    k.call2 = QString::number(3000 + rng() % 6);
    return k;
  }
  // Typed into the entry as the call check leaves it.
  void typeInto(const Contact& k) {
    model->setText(Control::eCall, k.call);
    model->setText(Control::eCall2, k.call2);
    model->setText(Control::eDatumD, u"15.01.2024"_s);
    model->setText(Control::eZeitD, u"10:05"_s);
    model->QSOausEditor();
    qso().setclDXCC(k.dxcc);
    qso().setclPrefix(k.prefix);
    model->CheckMulti();
  }

  // The counts the header carries, as the last change left them.
  QByteArray headerCounter() {
    module.kopf.reloadRef(module.kopf.getWorkRefNr());
    const TContestKopf k = module.kopf.getRecKopf();
    const auto* b = reinterpret_cast<const char*>(&k);
    return QByteArray(b + offsetof(TContestKopf, wagKopf1), offsetof(TContestKopf, KopfSpalten_) -
                                                              offsetof(TContestKopf, wagKopf1));
  }

  void compareWithRecount(const QString& stage) {
    ContestLogModel& live = *model;
    const QByteArray liveHeader = headerCounter();
    // The window opened meanwhile numbers a log with gaps anew.
    const std::int32_t next = numberOfTheNextContact(logNumber, module.kopf.GetQSOTyp());
    const bool afterChange = stage.endsWith(u"edit"_s) || stage.endsWith(u"delete"_s);
    RecordingView otherView;
    ContestLogModel freshModel(0, &otherView);
    freshModel.FormCreate(1080);
    freshModel.DoOnFormShow();
    if (freshModel.bandMode().aktMode != live.bandMode().aktMode) freshModel.WechsleMode(live.bandMode().aktMode);
    if (freshModel.bandMode().aktBand != live.bandMode().aktBand) freshModel.WechsleBand(live.bandMode().aktBand, true);
    for (std::uint8_t k : {mt::dxcc, mt::prefix, mt::memberOrZone})
      for (int i = 1; i <= multiesPerKind; ++i) {
        const TMultiItem& a = live.multipliers().item(k, i);
        const TMultiItem& b = freshModel.multipliers().item(k, i);
        ASSERT_EQ(a.s, b.s) << stage.toStdString() << " kind " << int(k) << " slot " << i;
        if (a.s.isEmpty()) break;
      }
    EXPECT_EQ(live.multipliers().wagMulti, freshModel.multipliers().wagMulti) << stage.toStdString();
    EXPECT_TRUE(live.multipliers().arrMulties == freshModel.multipliers().arrMulties) << stage.toStdString();
    EXPECT_TRUE(live.multipliers().arrPunkte == freshModel.multipliers().arrPunkte) << stage.toStdString();
    EXPECT_TRUE(live.multipliers().arrQSO == freshModel.multipliers().arrQSO) << stage.toStdString();
    EXPECT_EQ(live.multipliers().wagQSO, next) << stage.toStdString();
    EXPECT_EQ(live.multipliers().score, freshModel.multipliers().score) << stage.toStdString();
    if (afterChange) {
      // The header written after a change equals a full recount's.
      freshModel.BerechneAlleMultiesUndAnzQSO();
      EXPECT_EQ(liveHeader.toHex(), headerCounter().toHex()) << stage.toStdString();
    }
    freshModel.PreFormDestroy();
  }

  void drive(int stages) {
    for (int s = 0; s < stages && !HasFatalFailure(); ++s) {
      const int what = int(rng() % 10);
      QString stage = QString::number(s) + u' ';
      if (what < 6) {
        typeInto(randomContact());
        if (rng() % 2) typeInto(randomContact());
        ASSERT_TRUE(model->btnSpeichernaClick());
        stage += u"save"_s;
      } else if (what == 6) {
        model->WechsleBand(QString(u"bcd"_s)[int(rng() % 3)], true);
        stage += u"band"_s;
      } else if (what == 7) {
        model->WechsleMode(rng() % 2 ? u"CW"_s : u"SSB"_s);
        stage += u"mode"_s;
      } else {
        TdbContest t(module.kopf.GetQSOTyp(), logNumber);
        const int n = t.UsedRecs();
        if (n == 0) continue;
        ASSERT_TRUE(goTo(t, 1 + int(rng() % n)));
        const int ref = t.getWorkRefNr();
        if (what == 8) {
          // The edit dialog's work: the stored contact changed and judged
          // again, then the window follows.
          ASSERT_TRUE(model->LadeKontakt(ref));
          qso().setclDXCC(u"ZS"_s);
          qso().setclCall2(u"3999"_s);
          ASSERT_TRUE(model->speichereKorrektur(true));
          model->NachAendern(true);
          stage += u"edit"_s;
        } else {
          // Answered No first (nothing changes), then Yes.
          presenter.scriptResult(7);
          ASSERT_FALSE(model->LoeschenPrim(ref));
          presenter.scriptResult(6);
          ASSERT_TRUE(model->LoeschenPrim(ref));
          ASSERT_EQ(t.UsedRecs(), n - 1);
          stage += u"delete"_s;
        }
        model->dbContestQSO->Clear();
        model->preeingabe(0, false);
      }
      compareWithRecount(stage);
    }
  }

  std::mt19937 rng{4711};
};

TEST_F(CounterSequenceTest, CountersFollowTheLog) {
  for (std::uint8_t per : {0, 1, 2, 3}) {
    SCOPED_TRACE(int(per));
    open(u'x', rules(u"bcd"_s, {mt::dxcc, mt::prefix}, per));
    drive(40);
    model.reset();
  }
}

// Member numbers counted apart from the other kinds: once over all bands,
// on the band where they were new.
TEST_F(CounterSequenceTest, MemberNumbersCountedApart) {
  TContestRec r = rules(u"bcd"_s, {mt::memberOrZone, mt::dxcc});
  r.MultiProAbweichendMulti4 = 1;
  r.cMultiName = u"AGCW"_s;
  open(u'f', r);
  drive(40);
}

}  // namespace
}  // namespace qy::test
