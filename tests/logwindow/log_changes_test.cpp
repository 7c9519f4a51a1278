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
  void serialLog() {
    TContestRec r = simpleRules();
    r.ZweitRSTs = mt::serialOverLog;
    open(u'x', r);
    for (int i = 1; i <= 3; ++i) addContact(u"DL"_s + QString::number(i) + u"AA"_s, u'b', u"CW"_s, i);
    model.reset();
    create(0);
    presenter.messages.clear();
  }
  int refOf(std::int32_t number) {
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    return goTo(t, number) ? t.getWorkRefNr() : 0;
  }
  int storedContacts() { return TdbContest(module.kopf.GetQSOTyp(), logNumber).UsedRecs(); }
  QStringList questions() {
    QStringList f;
    for (const MessageRequest& m : presenter.messages)
      if (m.isQuestion())
        f << m.caption + u" | "_s + m.ueberschrift + u" | "_s + m.text + (m.vorgabe ? u" | Ja"_s : u" | Nein"_s);
    presenter.messages.clear();
    return f;
  }
};

TEST_F(LogChanges, TheSafetyQuestionGuardsEveryDelete) {
  serialLog();
  presenter.scriptResult(7);
  EXPECT_FALSE(model->LoeschenPrim(refOf(2)));
  EXPECT_EQ(questions(), QStringList{u"Löschen | Sicherheitsabfrage | Eintrag löschen: DL2AA ? | Ja"_s});
  EXPECT_EQ(storedContacts(), 3);

  // A contact other than the last: only the safety question; the log is
  // renumbered.
  EXPECT_TRUE(model->LoeschenPrim(refOf(2)));
  EXPECT_EQ(questions().size(), 1);
  EXPECT_EQ(storedContacts(), 2);
  EXPECT_EQ(model->multipliers().arrQSO[GetBandIndex(u'b', 0, u'x', false)], 2);
  EXPECT_EQ(oSetups->getContest()->NaechsteLfdNr, 0);
  EXPECT_FALSE(model->LoeschenPrim(0));
  EXPECT_TRUE(presenter.messages.isEmpty());
}

TEST_F(LogChanges, TheLastSerialNumberIsOfferedAgain) {
  struct Case {
    int reply;
    std::int32_t following;
  };
  for (const Case f : {Case{7, 4}, Case{6, 3}}) {
    SCOPED_TRACE(f.reply);
    serialLog();
    presenter.scriptResult(6);
    presenter.scriptResult(f.reply);
    ASSERT_TRUE(model->LoeschenPrim(refOf(3)));
    const QStringList f2 = questions();
    ASSERT_EQ(f2.size(), 2);
    EXPECT_EQ(f2[1], u"Contest | lfd.Nummer beibehalten? | Soll die lfd. Nummer dieses QSOs für das nächste "
                     u"QSO genutzt werden? | Nein"_s);
    model->preeingabe(0, false);
    EXPECT_EQ(model->contact().aktlfdnummer, f.following);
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
  openWith(u'D', rules(u"bc"_s, {mt::dxcc}),
           {Contact(u"F1AA"_s, u'b', u"CW"_s, u"F"_s), Contact(u"G1AA"_s, u'c', u"CW"_s, u"G"_s),
            Contact(u"I1AA"_s, u'c', u"CW"_s, u"I"_s)});
  model->WechsleBand(u'b', true);
  const auto headerPoints = [&] {
    module.kopf.reloadRef(module.kopf.getWorkRefNr());
    const TContestKopf k = module.kopf.getRecKopf();
    return QList<std::int32_t>{k.wagKopf2[0], k.wagKopf2[1]};
  };
  presenter.scriptResult(6);
  ASSERT_TRUE(model->LoeschenPrim(refOf(3)));
  EXPECT_EQ(headerPoints(), (QList<std::int32_t>{2, 2}));
  EXPECT_EQ(model->multipliers().wagPunkte, 2);
  const std::int64_t score = model->multipliers().score;

  // A change the edit dialog stores: the header and the counters follow it
  // in the same transaction, whether or not the dialog thinks it touches
  // numbering or multipliers.
  ASSERT_TRUE(model->LadeKontakt(refOf(2)));
  qso().setclBandcode(u'b');
  ASSERT_TRUE(model->speichereKorrektur(false));
  model->NachAendern(false);
  EXPECT_EQ(headerPoints(), (QList<std::int32_t>{4, 0}));
  EXPECT_EQ(model->multipliers().wagPunkte, 4);
  EXPECT_EQ(model->multipliers().score, score);
  ASSERT_TRUE(model->LadeKontakt(refOf(2)));
  qso().setclBandcode(u'c');
  ASSERT_TRUE(model->speichereKorrektur(true));
  model->NachAendern(true);
  EXPECT_EQ(headerPoints(), (QList<std::int32_t>{2, 2}));
  EXPECT_EQ(model->multipliers().score, score);
}

}  // namespace
}  // namespace qy::test
