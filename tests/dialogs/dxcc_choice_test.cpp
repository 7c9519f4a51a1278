// The choice of an entity of a choice group: settled by the stored DXCC,
// by the switch, silently for one distinct member, or in the dialog
// "Auswahl DXCC" driven by keys and clicks.

#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/vqpanel.h"
#include "dialogs/dxcc_choice/pref_auswahl.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/label.h"
#include "refdata/prefix/call_analyser.h"
#include "settings/projects/current_projects.h"
#include "tests/dialogs/prefix_window_fixture.h"

namespace qy::test {
namespace {

class DxccChoice : public PrefixWindowTest {
 protected:
  // db on the group's first member, as the lookup leaves it.
  static void onGroup(TdbPrefix& db, const QString& prefix) {
    ASSERT_TRUE(db.FindePrefixMenue(prefix, u"1"_s)) << prefix.toStdString();
  }
  bool choose(TdbPrefix& db, const QString& call, const QString& dxcc, bool ohneDatum = false) {
    return Hook<PrefixChoice>::installed()->ZeigePrefAuswahl(db, call, QString(), QString(), dxcc, date, ohneDatum);
  }
  static int ownEntries(const QString& call) {
    TdbPrefix own(ePrefixEig, eTreiberSQLite);
    int n = 0;
    for (bool more = own.Erste(1, eDBLimitAll); more; more = own.Naechste(false, true)) n += own.Prefix() == call;
    return n;
  }
  int date = oDates->DateStringToDate(u"2020-01-01"_s, IsoDatePicture);
};

TEST_F(DxccChoice, IsInstalledWithTheDialogs) {
  EXPECT_NE(dynamic_cast<DialogPrefixChoice*>(Hook<PrefixChoice>::installed()), nullptr);
}

TEST_F(DxccChoice, SettledWithoutWindow) {
  TdbPrefix db(ePrefix, eTreiberSQLite);
  // The entity stored with the contact names a member.
  onGroup(db, u"VP8"_s);
  EXPECT_TRUE(choose(db, QString(), u"VP8/H"_s));
  EXPECT_EQ(db.DXCC(), u"VP8/H"_s);

  // The switch off: the member marked "1", and nobody chose.
  {
    ChoiceSwitch off(false);
    onGroup(db, u"VP8"_s);
    db.FindePrefixMenue(u"VP8"_s, u"3"_s);
    EXPECT_FALSE(choose(db, QString(), QString()));
    EXPECT_EQ(db.Menue(), u"1"_s);
    addPrefix({u"Prefix=VP8"_s, u"Menue=-"_s, u"DXCC=VP8/O"_s, u"Country=Orkney"_s});
    TdbPrefix fresh(ePrefix, eTreiberSQLite);
    onGroup(fresh, u"VP8"_s);
    EXPECT_FALSE(choose(fresh, QString(), QString()));
    EXPECT_EQ(fresh.DXCC(), u"VP8/O"_s);
  }

  // Two members that stand for the same entity at the date: taken
  // silently, and not remembered for the call.
  for (const char16_t* menue : {u"1", u"2"})
    addPrefix({u"Prefix=ZZ8"_s, u"Menue="_s + QString::fromUtf16(menue), u"DXCC=ZZ8"_s, u"Country=Nowhere"_s,
               u"WAZ=01"_s, u"ITU=02"_s});
  onGroup(db, u"ZZ8"_s);
  EXPECT_TRUE(choose(db, u"ZZ8ABC"_s, QString()));
  EXPECT_EQ(db.DXCC(), u"ZZ8"_s);
  EXPECT_EQ(ownEntries(u"ZZ8ABC"_s), 0);
  EXPECT_EQ(pendingModalWaits(), 0);
}

TEST_F(DxccChoice, TheOperatorChoosesByKeysAndClicks) {
  TdbPrefix db(ePrefix, eTreiberSQLite);
  // Arrows move the navy row (wrapping), the accept button takes it.
  whenFormShows<TPrefAuswahl>([](TPrefAuswahl* f) {
    EXPECT_EQ(f->Caption(), u"Auswahl DXCC"_s);
    EXPECT_EQ(f->ClientWidth(), 498);
    EXPECT_FALSE(f->btnEndeqy4->Enabled());
    EXPECT_EQ(f->lQSO1->Caption().left(8), u"VP8ABC  "_s);
    ASSERT_NE(f->panelUG[4], nullptr);
    EXPECT_EQ(f->panelUG[5], nullptr);
    pressKey(f->Edit1, Qt::Key_Up);  // none navy: the last row
    EXPECT_EQ(f->panelUG[4]->Color(), clNavy);
    pressKey(f->Edit1, Qt::Key_Down);  // from the last: the first member
    EXPECT_EQ(f->panelUG[2]->Color(), clNavy);
    pressKey(f->Edit1, Qt::Key_Down);
    EXPECT_EQ(f->panelUG[3]->Color(), clNavy);
    EXPECT_NE(f->panelUG[2]->Color(), clNavy);
    EXPECT_TRUE(f->btnEndeqy4->Enabled());
    EXPECT_FALSE(saveScreen(f, u"dxcc_choice"_s).isEmpty());
    f->SetLeft(123);
    f->SetTop(77);
    click(f->btnEndeqy4);
  });
  onGroup(db, u"VP8"_s);
  EXPECT_TRUE(choose(db, u"VP8ABC"_s, QString()));
  EXPECT_EQ(db.DXCC(), u"VP8/G"_s);
  EXPECT_EQ(ownEntries(u"VP8ABC"_s), 1);
  TdbProject* project = oProjecte->getAktProject();
  EXPECT_EQ(project->Prefposx(), 123);
  EXPECT_EQ(project->PrefPosy(), 77);

  // A double click on a row takes it; the call keeps its one own entry.
  whenFormShows<TPrefAuswahl>([](TPrefAuswahl* f) {
    EXPECT_EQ(f->Left(), 123);
    doubleClick(f->panelUG[4], QPoint(3, 3));
  });
  onGroup(db, u"VP8"_s);
  EXPECT_TRUE(choose(db, u"VP8ABC"_s, QString()));
  EXPECT_EQ(db.DXCC(), u"VP8/H"_s);
  EXPECT_EQ(ownEntries(u"VP8ABC"_s), 1);

  // Escape takes none: db's record is emptied. Without a call the head
  // shows the prefix; a short call is never remembered.
  whenFormShows<TPrefAuswahl>([](TPrefAuswahl* f) {
    EXPECT_EQ(f->lQSO1->Caption(), u"VP8"_s);
    pressKey(f, Qt::Key_Escape);
  });
  onGroup(db, u"VP8"_s);
  EXPECT_FALSE(choose(db, QString(), QString()));
  EXPECT_TRUE(db.Prefix().isEmpty());
  whenFormShows<TPrefAuswahl>([](TPrefAuswahl* f) {
    click(f->panelUG[2]);
    click(f->btnEndeqy4);
  });
  onGroup(db, u"VP8"_s);
  EXPECT_TRUE(choose(db, u"VP8"_s, QString()));
  EXPECT_EQ(ownEntries(u"VP8"_s), 0);
}

TEST_F(DxccChoice, WithoutADateEveryListedMemberCounts) {
  // Two members, one of which ended: with a date the remaining one is
  // taken silently, without one the dialog asks.
  addPrefix({u"Prefix=ZZ7"_s, u"Menue=1"_s, u"DXCC=ZZ7"_s, u"Country=Old"_s, u"bis=2000-01-01"_s});
  addPrefix({u"Prefix=ZZ7"_s, u"Menue=2"_s, u"DXCC=ZZ7N"_s, u"Country=New"_s});
  TdbPrefix db(ePrefix, eTreiberSQLite);
  onGroup(db, u"ZZ7"_s);
  EXPECT_TRUE(choose(db, QString(), QString()));
  EXPECT_EQ(db.DXCC(), u"ZZ7N"_s);
  whenFormShows<TPrefAuswahl>([](TPrefAuswahl* f) {
    EXPECT_TRUE(shortText(f->entries()[1].Bemerk).endsWith(u"  (deleted)"_s));
    EXPECT_FALSE(shortText(f->entries()[2].Bemerk).contains(u"(deleted)"_s));
    pressKey(f, Qt::Key_Escape);
  });
  onGroup(db, u"ZZ7"_s);
  EXPECT_FALSE(choose(db, QString(), QString(), true));
}

}  // namespace
}  // namespace qy::test
