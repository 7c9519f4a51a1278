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
  Kontakt zufallsKontakt() {
    static const QStringList laender{u"F"_s, u"G"_s, u"I"_s, u"EA"_s, u"OK"_s, u"SP"_s, u"HB"_s, u"ON"_s};
    const QString land = laender[int(zufall() % laender.size())];
    const QString prefix = land + QString::number(zufall() % 3);
    QString call = prefix + QChar(u'A' + int(zufall() % 5)) + QChar(u'A' + int(zufall() % 5));
    if (zufall() % 5 == 0) call += u"/P"_s;
    Kontakt k{call, model->aktBand, model->aktMode, land, prefix};
    k.call2 = QString::number(3000 + zufall() % 6);
    return k;
  }
  // Typed into the entry as the call check leaves it.
  void tippeEin(const Kontakt& k) {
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
  QByteArray kopfZaehler() {
    module.kopf.reloadRef(module.kopf.getWorkRefNr());
    const TContestKopf k = module.kopf.getRecKopf();
    const auto* b = reinterpret_cast<const char*>(&k);
    return QByteArray(b + offsetof(TContestKopf, wagKopf1), offsetof(TContestKopf, KopfSpalten_) -
                                                              offsetof(TContestKopf, wagKopf1));
  }

  void vergleicheMitNeuzaehlung(const QString& schritt) {
    ContestLogModel& live = *model;
    const QByteArray kopfLive = kopfZaehler();
    const bool nachAenderung = schritt.endsWith(u"edit"_s) || schritt.endsWith(u"delete"_s);
    RecordingView andereSicht;
    ContestLogModel neu(0, &andereSicht);
    neu.FormCreate(1080);
    neu.DoOnFormShow();
    if (neu.aktMode != live.aktMode) neu.WechsleMode(live.aktMode);
    if (neu.aktBand != live.aktBand) neu.WechsleBand(live.aktBand, true);
    for (std::uint8_t k : {mt::dxcc, mt::prefix, mt::memberOrZone})
      for (int i = 1; i <= multiesPerKind; ++i) {
        const TMultiItem& a = live.multipliers().item(k, i);
        const TMultiItem& b = neu.multipliers().item(k, i);
        ASSERT_EQ(a.s, b.s) << schritt.toStdString() << " kind " << int(k) << " slot " << i;
        if (a.s.isEmpty()) break;
      }
    EXPECT_EQ(live.multipliers().wagMulti, neu.multipliers().wagMulti) << schritt.toStdString();
    EXPECT_TRUE(live.multipliers().arrMulties == neu.multipliers().arrMulties) << schritt.toStdString();
    EXPECT_TRUE(live.multipliers().arrPunkte == neu.multipliers().arrPunkte) << schritt.toStdString();
    EXPECT_TRUE(live.multipliers().arrQSO == neu.multipliers().arrQSO) << schritt.toStdString();
    EXPECT_EQ(live.multipliers().wagQSO, neu.multipliers().wagQSO) << schritt.toStdString();
    EXPECT_EQ(live.multipliers().score, neu.multipliers().score) << schritt.toStdString();
    if (nachAenderung) {
      // The header written after a change equals a full recount's.
      neu.BerechneAlleMultiesUndAnzQSO();
      EXPECT_EQ(kopfLive.toHex(), kopfZaehler().toHex()) << schritt.toStdString();
    }
    neu.PreFormDestroy();
  }

  void treibe(int schritte) {
    for (int s = 0; s < schritte && !HasFatalFailure(); ++s) {
      const int was = int(zufall() % 10);
      QString schritt = QString::number(s) + u' ';
      if (was < 6) {
        tippeEin(zufallsKontakt());
        if (zufall() % 2) tippeEin(zufallsKontakt());
        ASSERT_TRUE(model->btnSpeichernaClick());
        schritt += u"save"_s;
      } else if (was == 6) {
        model->WechsleBand(QString(u"bcd"_s)[int(zufall() % 3)], true);
        schritt += u"band"_s;
      } else if (was == 7) {
        model->WechsleMode(zufall() % 2 ? u"CW"_s : u"SSB"_s);
        schritt += u"mode"_s;
      } else {
        TdbContest t(module.kopf.GetQSOTyp(), nummer);
        const int n = t.UsedRecs();
        if (n == 0) continue;
        ASSERT_TRUE(geheZu(t, 1 + int(zufall() % n)));
        const int ref = t.getWorkRefNr();
        if (was == 8) {
          // The edit dialog's work: the stored contact changed, then the
          // recount it asks for.
          ASSERT_TRUE(model->LadeKontakt(ref));
          qso().setclDXCC(u"ZS"_s);
          qso().setclCall2(u"3999"_s);
          ASSERT_TRUE(qso().Change(eDBChangeStd));
          model->NachAendern(true);
          schritt += u"edit"_s;
        } else {
          // Answered No first (nothing changes), then Yes.
          presenter.scriptResult(7);
          ASSERT_FALSE(model->LoeschenPrim(ref));
          presenter.scriptResult(6);
          ASSERT_TRUE(model->LoeschenPrim(ref));
          ASSERT_EQ(t.UsedRecs(), n - 1);
          schritt += u"delete"_s;
        }
        model->dbContestQSO->Clear();
        model->preeingabe(0, false);
      }
      vergleicheMitNeuzaehlung(schritt);
    }
  }

  std::mt19937 zufall{4711};
};

TEST_F(CounterSequenceTest, CountersFollowTheLog) {
  for (std::uint8_t pro : {0, 1, 2, 3}) {
    SCOPED_TRACE(int(pro));
    open(u'x', regeln(u"bcd"_s, {mt::dxcc, mt::prefix}, pro));
    treibe(40);
    model.reset();
  }
}

// Member numbers counted apart from the other kinds: once over all bands,
// on the band where they were new.
TEST_F(CounterSequenceTest, MemberNumbersCountedApart) {
  TContestRec r = regeln(u"bcd"_s, {mt::memberOrZone, mt::dxcc});
  r.MultiProAbweichendMulti4 = 1;
  r.cMultiName = u"AGCW"_s;
  open(u'f', r);
  treibe(40);
}

}  // namespace
}  // namespace qy::test
