// A look changes nothing, over a contest's real hours: every window that
// shows a stored contact ("QSO ändern" from the log list and from the band
// log, the band log itself, the call search, the prefix list opened from
// the edit), closed without a change minutes later, leaves every stored
// byte of the log and each contact's place in it as they were, while the
// window's one-second tick kept dating the entry under it. A real change
// stores the time of the dialog's "UTC" field.

#include "browser/panel/vqbrow_panel.h"
#include "contest/records/call_begrenzung.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "dialogs/configuration_window/dialogs_layer.h"
#include "dialogs/lists/daten_liste_form.h"
#include "dialogs/qso_edit_window/contest_eingabe_std2_form.h"
#include "layout/suchpanel/vqsuchpanel.h"
#include "logwindow/window/band_log.h"
#include "logwindow/window/contest_log_brow_ctrl.h"
#include "platform/widgets/list_box.h"
#include "tests/fixtures/logwindow/log_window_fixture.h"
#include "tests/fixtures/prefix_fixture.h"
#include "tests/fixtures/windows/test_clock.h"

namespace qy::test {
namespace {

using Edit = TContestEingabeStd2Form;
constexpr qint64 minutes = 2 * 60 * 1000;

class LookChangesNothing : public LogWindowTest {
 protected:
  LookChangesNothing() { EXPECT_TRUE(loadPrefixFixture()); }
  ~LookChangesNothing() override {
    // The window goes before the clock that runs its timers.
    if (window_) window_->Free();
    window_ = nullptr;
  }

  // A log on 80 and 40 m whose date and time the clock fills, as a new
  // log's do; DL1ABC worked twice on 80 m (the second time a duplicate)
  // at 10:34 and 10:36, OK1AB at 10:35 on 40 m. The clock stands at
  // 10:37; the window edits in the real dialog.
  void open() {
    TContestRec r = simpleRules(u'b', u"CW"_s);
    r.BandArray[2] = u'c';
    r.Callbegrenzung = CallBandNurMeldung;
    logNumber = addHeader(u'x', [](TContestKopf& k) {
      setShortText(k.Name, u"Blick-Contest"_s);
      k.DatumAuto.set(true);
      k.ZeitAuto.set(true);
    });
    addExtras(logNumber);
    openLog(logNumber);
    module.rec = r;
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    const struct {
      QString call;
      QChar band;
      int minute;
    } contacts[] = {{u"DL1ABC"_s, u'b', 34}, {u"OK1AB"_s, u'c', 35}, {u"DL1ABC"_s, u'b', 36}};
    for (const auto& c : contacts)
      addQSO(t, [&](TdbContest& q) {
        q.setclCALL(c.call);
        q.setclBandcode(c.band);
        q.setclMode(u"CW"_s);
        q.setclRSTs(u"599"_s);
        q.setclRSTr(u"579"_s);
        q.setclDatum(oDates->DMYtoDate(15, 1, 2024));
        q.setclZeit(10 * 3600 + c.minute * 60 + 20);
      });
    openWindow().QSOAendern = qy::runQsoEditDialog;
  }
  QStringList stored() const { return storedContacts(module.kopf.GetQSOTyp(), logNumber); }
  // The log list on the first contact, with the focus.
  TWinControl* onFirstContact() {
    auto* brow = ctl<TvqBrowPanel>(u"BrowLogbuch"_s);
    click(ctl(u"btnListea1"_s));
    TWinControl* list = brow->GetDBControl();
    focus(list);
    for (int n = 0; n < 5; ++n) pressKey(list, Qt::Key_Up);
    return list;
  }
  // Runs "QSO ändern" on the first contact from the log list; fn drives it.
  void editFirst(const std::function<void(Edit*)>& fn) {
    TWinControl* list = onFirstContact();
    whenFormShows<Edit>([&](Edit* f) {
      EXPECT_EQ(f->eCall->Text(), u"DL1ABC"_s);
      EXPECT_EQ(f->ezeit->Text(), u"10:34"_s);
      fn(f);
    });
    pressKey(list, Qt::Key_Return);
    EXPECT_EQ(pendingModalWaits(), 0);
  }

  // Opens the window on the log and runs steps in it, a second after the
  // clock's start: the log must be stored as it was then (before) after
  // each step that looks, and at the end.
  void inWindow(const std::function<void()>& steps) {
    open();
    showForm(caller.get());
    showModal([&] {
      advanceClock(1000);
      before = stored();
      steps();
      EXPECT_EQ(stored(), before);
      closeWindow(window_);
    });
  }

  QStringList before;
  TestClock clock{QDateTime(QDate(2024, 1, 15), QTime(10, 37), Qt::UTC)};
  services::ServicesScope dialogs{{&dialogsLayer}};
};

TEST_F(LookChangesNothing, TheEditClosedWithoutAChange) {
  inWindow([&] {
    ASSERT_EQ(before.size(), 3);
    const struct {
      const char* how;
      std::function<void(Edit*)> close;
    } ways[] = {
        {"Escape", [](Edit* f) { pressKey(f, Qt::Key_Escape); }},
        {"Beenden [ESC]", [](Edit* f) { click(f->BitBtn1); }},
        {"the close box", [](Edit* f) { closeWindow(f); }},
        {"a name typed and taken back",
         [](Edit* f) {
           focus(f->eName);
           typeText(f->eName, u"Jan"_s);
           for (int i = 0; i < 3; ++i) pressKey(f->eName, Qt::Key_Backspace);
           pressKey(f, Qt::Key_Escape);
         }},
    };
    for (const auto& w : ways) {
      SCOPED_TRACE(w.how);
      editFirst([&](Edit* f) {
        // The operator looks for minutes; the window's tick dates its
        // entry meanwhile.
        advanceClock(minutes);
        EXPECT_EQ(ctl<TEdit>(u"eZeitD"_s)->Text(), clock.now().toString(u"hh:mm"_s));
        w.close(f);
      });
      EXPECT_EQ(stored(), before);
      // The entry shows the time now, at once, not the contact's.
      EXPECT_EQ(ctl<TEdit>(u"eZeitD"_s)->Text(), clock.now().toString(u"hh:mm"_s));
    }
  });
}

// The change is stored with the time the dialog shows, and the contact
// keeps its place before the later duplicate.
TEST_F(LookChangesNothing, AChangeKeepsTheDialogsTime) {
  open();
  showForm(caller.get());
  showModal([&] {
    advanceClock(1000);
    const QStringList before = stored();
    editFirst([&](Edit* f) {
      focus(f->eName);
      typeText(f->eName, u"Jan"_s);
      advanceClock(minutes);
      click(f->BitBtn1);
    });
    const QStringList rows = listedRows(logNumber, module.kopf.GetQSOTyp());
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].startsWith(u"DL1ABC|b|"_s)) << rows[0].toStdString();
    EXPECT_EQ(numbersInTimeOrder(logNumber, module.kopf.GetQSOTyp()).value(0), 1);
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    ASSERT_TRUE(t.Erste(keyDatumZeit, eDBLimitAll));
    EXPECT_EQ(t.clName(), u"Jan"_s);
    EXPECT_EQ(t.clZeit(), 10 * 3600 + 34 * 60 + 20);
    EXPECT_EQ(stored().mid(1), before.mid(1));
    closeWindow(window_);
  });
}

TEST_F(LookChangesNothing, TheBandLogAndItsEdit) {
  inWindow([&] {
    for (bool withEdit : {false, true}) {
      SCOPED_TRACE(withEdit ? "with the edit" : "the band log alone");
      whenFormShows<Tstdband>([&](Tstdband* choice) {
        whenFormShows<TKorrekturstd>([&](TKorrekturstd* k) {
          advanceClock(minutes);
          if (withEdit) {
            whenFormShows<Edit>([&](Edit* f) {
              advanceClock(minutes);
              pressKey(f, Qt::Key_Escape);
            });
            TWinControl* grid = k->Brow->GetDBControl();
            focus(grid);
            pressKey(grid, Qt::Key_Return);
            EXPECT_EQ(pendingModalWaits(), 0);
          }
          pressKey(k, Qt::Key_Escape);
        });
        pressKey(choice->listband, Qt::Key_Return);
      });
      click(ctl(u"btnListea1"_s));
      click(ctl(u"btnBandliste"_s));
      EXPECT_EQ(pendingModalWaits(), 0);
      EXPECT_EQ(stored(), before);
    }
  });
}

TEST_F(LookChangesNothing, TheCallSearch) {
  inWindow([&] {
    click(ctl(u"btnCallsuchea1"_s));
    TvqSuchPanel* search = window_->BrowCtrlLog->panelsuchetop;
    ASSERT_NE(search, nullptr);
    search->SetEingabe(u"DL1"_s);
    search->DoSuche();
    advanceClock(minutes);
    pressKey(window_, Qt::Key_Escape);
    advanceClock(minutes);
    EXPECT_FALSE(search->Visible());
  });
}

TEST_F(LookChangesNothing, ThePrefixListFromTheEdit) {
  inWindow([&] {
    editFirst([&](Edit* f) {
      ASSERT_TRUE(f->btnHoleDXCC->Visible());
      whenFormShows<TDatenListeForm>([&](TDatenListeForm* list) {
        advanceClock(minutes);
        pressKey(list, Qt::Key_Escape);
      });
      click(f->btnHoleDXCC);
      EXPECT_EQ(pendingModalWaits(), 0);
      advanceClock(minutes);
      pressKey(f, Qt::Key_Escape);
    });
  });
}

}  // namespace
}  // namespace qy::test
