// Deleting and changing stored contacts of the open log: the questions,
// the serial number of a deleted last contact, and the header and score
// counted anew after each change.

#include "contest/records/multi_typ.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "tests/logwindow/multiplier_test_fixture.h"

namespace qy::test {
namespace {

namespace mt = multiTyp;

class LogChanges : public MultiplierTest {
 protected:
  // A log that sends the running number in its second part, holding
  // three contacts numbered 1 to 3.
  void serienLog() {
    TContestRec r = einfacheRegeln();
    r.ZweitRSTs = mt::serialOverLog;
    open(u'x', r);
    for (int i = 1; i <= 3; ++i) addContact(u"DL"_s + QString::number(i) + u"AA"_s, u'b', u"CW"_s, i);
    model.reset();
    create(0);
    presenter.messages.clear();
  }
  int refVon(std::int32_t nr) {
    TdbContest t(module.kopf.GetQSOTyp(), nummer);
    return geheZu(t, nr) ? t.getWorkRefNr() : 0;
  }
  int kontakte() { return TdbContest(module.kopf.GetQSOTyp(), nummer).UsedRecs(); }
  QStringList fragen() {
    QStringList f;
    for (const MessageRequest& m : presenter.messages)
      if (m.isQuestion())
        f << m.caption + u" | "_s + m.ueberschrift + u" | "_s + m.text + (m.vorgabe ? u" | Ja"_s : u" | Nein"_s);
    presenter.messages.clear();
    return f;
  }
};

TEST_F(LogChanges, TheSafetyQuestionGuardsEveryDelete) {
  serienLog();
  presenter.scriptResult(7);
  EXPECT_FALSE(model->LoeschenPrim(refVon(2)));
  EXPECT_EQ(fragen(), QStringList{u"Löschen | Sicherheitsabfrage | Eintrag löschen: DL2AA ? | Ja"_s});
  EXPECT_EQ(kontakte(), 3);

  // A contact other than the last: only the safety question; the log is
  // renumbered.
  EXPECT_TRUE(model->LoeschenPrim(refVon(2)));
  EXPECT_EQ(fragen().size(), 1);
  EXPECT_EQ(kontakte(), 2);
  EXPECT_EQ(model->multipliers().arrQSO[GetBandIndex(u'b', 0, u'x', false)], 2);
  EXPECT_EQ(oSetups->getContest()->NaechsteLfdNr, 0);
  EXPECT_FALSE(model->LoeschenPrim(0));
  EXPECT_TRUE(presenter.messages.isEmpty());
}

TEST_F(LogChanges, TheLastSerialNumberIsOfferedAgain) {
  struct Fall {
    int antwort;
    std::int32_t naechste;
  };
  for (const Fall f : {Fall{7, 4}, Fall{6, 3}}) {
    SCOPED_TRACE(f.antwort);
    serienLog();
    presenter.scriptResult(6);
    presenter.scriptResult(f.antwort);
    ASSERT_TRUE(model->LoeschenPrim(refVon(3)));
    const QStringList f2 = fragen();
    ASSERT_EQ(f2.size(), 2);
    EXPECT_EQ(f2[1], u"Contest | lfd.Nummer beibehalten? | Soll die lfd. Nummer dieses QSOs für das nächste "
                     u"QSO genutzt werden? | Nein"_s);
    model->preeingabe(0, false);
    EXPECT_EQ(model->contact().aktlfdnummer, f.naechste);
    ToSetupContest s = *oSetups->getContest();
    s.NaechsteLfdNr = 0;
    oSetups->setContest(s);
    model.reset();
  }
}

// After a change the header and the score panel equal those of a full
// recount, also for a contact of another band than the current one (type
// 68 scores two points a contact).
TEST_F(LogChanges, HeaderFollowsEveryChange) {
  oeffneMit(u'D', regeln(u"bc"_s, {mt::dxcc}),
            {Kontakt(u"F1AA"_s, u'b', u"CW"_s, u"F"_s), Kontakt(u"G1AA"_s, u'c', u"CW"_s, u"G"_s),
             Kontakt(u"I1AA"_s, u'c', u"CW"_s, u"I"_s)});
  model->WechsleBand(u'b', true);
  const auto kopfPunkte = [&] {
    module.kopf.reloadRef(module.kopf.getWorkRefNr());
    const TContestKopf k = module.kopf.getRecKopf();
    return QList<std::int32_t>{k.wagKopf2[0], k.wagKopf2[1]};
  };
  presenter.scriptResult(6);
  ASSERT_TRUE(model->LoeschenPrim(refVon(3)));
  EXPECT_EQ(kopfPunkte(), (QList<std::int32_t>{2, 2}));
  EXPECT_EQ(model->multipliers().wagPunkte, 2);
  const std::int64_t score = model->multipliers().score;

  // A change the edit dialog stored without touching numbering or
  // multipliers: nothing is counted again; with dosetze everything is.
  ASSERT_TRUE(model->LadeKontakt(refVon(2)));
  qso().setclBandcode(u'b');
  ASSERT_TRUE(qso().Change(eDBChangeStd));
  model->NachAendern(false);
  EXPECT_EQ(kopfPunkte(), (QList<std::int32_t>{2, 2}));
  EXPECT_EQ(model->multipliers().score, score);
  model->NachAendern(true);
  EXPECT_EQ(kopfPunkte(), (QList<std::int32_t>{4, 0}));
  EXPECT_EQ(model->multipliers().wagPunkte, 4);
}

}  // namespace
}  // namespace qy::test
