// The window "QSO ändern", opened offscreen through its controller as the
// log window opens it, on a log with one stored contact, driven by keys
// and clicks. A picture of the window goes to <build>/screens/.

#include <QTimer>

#include "contest/records/multi_typ.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/controls_layer.h"
#include "controls/edits/vqedit.h"
#include "dialogs/configuration_window/dialogs_layer.h"
#include "dialogs/qso_edit_window/contest_eingabe_std2_form.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "layout/layout_layer.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/label.h"
#include "refdata/bands/baender.h"
#include "tests/fixtures/dialogs/qso_edit_fixture.h"
#include "tests/fixtures/windows/text_contrast.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

namespace mt = multiTyp;
using Form = TContestEingabeStd2Form;

class QsoEditWindowTest : public QsoEditTest {
 protected:
  // A log of type typ on 80, 40 and 20 m in CW and SSB with these
  // multiplier kinds; the contact as the fixture stores it, changed by
  // fill.
  void oeffne(char16_t typ, std::initializer_list<std::uint8_t> multis, bool swl = false,
              const std::function<void(TdbContest&)>& fill = {}) {
    openLog(typ, [&](TContestRec& r) {
      r.BandArray = {};
      r.BandArray[1] = u'b';
      r.BandArray[2] = u'c';
      r.BandArray[3] = u'e';
      r.ModeArray = {};
      r.ModeArray[1] = u"CW"_s;
      r.ModeArray[2] = u"SSB"_s;
      r.MultiSet = ByteSet(multis);
      r.SWLMode = swl;
      r.ZweitRSTr = r.DrittRSTr = r.ViertRSTr = 0;
    }, fill);
  }
  // Runs the dialog; fn drives the window and must close it.
  bool zeige(const std::function<void(Form*)>& fn) {
    whenFormShows<Form>(fn);
    ctrl = std::make_unique<TContestEingabeStd2Ctrl>(*qsos, true, true, true, *log, punkte);
    return ctrl->Execute();
  }

  services::ServicesScope windows{{&foundationWindowsLayer, &controlsLayer, &layoutLayer, &dialogsLayer}};
};

// Escape, the button and the close box all store what was changed.
TEST_F(QsoEditWindowTest, EveryWayOfClosingStoresTheContact) {
  const struct {
    const char* how;
    std::function<void(Form*)> close;
  } wege[] = {
      {"Escape", [](Form* f) { pressKey(f, Qt::Key_Escape); }},
      {"Beenden", [](Form* f) { click(f->BitBtn1); }},
      {"close box", [](Form* f) { closeWindow(f); }},
  };
  for (const auto& w : wege) {
    SCOPED_TRACE(w.how);
    oeffne(u'x', {mt::dxcc});
    EXPECT_TRUE(zeige([&](Form* f) {
      EXPECT_EQ(f->Caption(), u"QSO ändern"_s);
      EXPECT_EQ(f->BitBtn1->Caption(), u"Beenden [ESC]"_s);
      focus(f->eName);
      typeText(f->eName, u"Jean"_s);
      w.close(f);
    }));
    EXPECT_EQ(stored().clName(), u"Jean"_s);
    EXPECT_EQ(stored().clCALL(), u"F5ABC"_s);
    EXPECT_DOUBLE_EQ(stored().clfreq(), 14.025);
  }
}

// A date that does not exist keeps the dialog open with the field named
// and the focus in it; the corrected date is stored.
TEST_F(QsoEditWindowTest, ADateThatDoesNotExistKeepsTheDialogOpen) {
  oeffne(u'x', {mt::dxcc});
  EXPECT_TRUE(zeige([&](Form* f) {
    focus(f->eDatum);
    f->eDatum->SelectAll();
    typeText(f->eDatum, u"31.02.2026"_s);
    pressKey(f, Qt::Key_Escape);
    // The dialog asks whether it may close once the key is handled.
    QTimer::singleShot(0, widgetOf(f), [&, f] {
      EXPECT_TRUE(f->Visible());
      EXPECT_EQ(f->ActiveControl(), f->eDatum);
      EXPECT_EQ(presenter.messages.size(), 1);
      if (!presenter.messages.isEmpty()) {
        EXPECT_TRUE(presenter.messages[0].text.contains(u"\"Datum\": 31.02.2026"_s));
      }
      f->eDatum->SelectAll();
      typeText(f->eDatum, u"28.02.2026"_s);
      click(f->BitBtn1);
    });
  }));
  EXPECT_EQ(stored().clDatum(), oDates->DMYtoDate(28, 2, 2026));
}

// A contact whose date and time the dialog cannot show (an imported one
// without them) shows them empty, closes without a word when nothing was
// changed, and stores nothing; a change needs a real date first.
TEST_F(QsoEditWindowTest, AContactWithoutDateAndTimeClosesUnchanged) {
  oeffne(u'x', {mt::dxcc}, false, [](TdbContest& q) {
    q.setclDatum(-1);
    q.setclZeit(-1);
  });
  const QStringList before = storedContacts(module.kopf.GetQSOTyp(), nummer);
  for (const auto& close : {std::function<void(Form*)>([](Form* f) { pressKey(f, Qt::Key_Escape); }),
                            std::function<void(Form*)>([](Form* f) { click(f->BitBtn1); })}) {
    EXPECT_FALSE(zeige([&](Form* f) {
      EXPECT_EQ(f->eDatum->Text(), QString());
      EXPECT_EQ(f->ezeit->Text(), QString());
      saveScreen(f, u"qso_edit_without_date_and_time"_s);
      close(f);
    }));
    EXPECT_TRUE(presenter.messages.isEmpty());
    EXPECT_EQ(storedContacts(module.kopf.GetQSOTyp(), nummer), before);
  }
  EXPECT_TRUE(zeige([&](Form* f) {
    focus(f->eName);
    typeText(f->eName, u"Jean"_s);
    pressKey(f, Qt::Key_Escape);
    QTimer::singleShot(0, widgetOf(f), [&, f] {
      EXPECT_TRUE(f->Visible());
      EXPECT_EQ(f->ActiveControl(), f->eDatum);
      typeText(f->eDatum, u"7.3.24"_s);
      typeText(f->ezeit, u"1234"_s);
      click(f->BitBtn1);
    });
  }));
  EXPECT_EQ(stored().clName(), u"Jean"_s);
  EXPECT_EQ(stored().clDatum(), oDates->DMYtoDate(7, 3, 2024));
  EXPECT_EQ(stored().clZeit(), 12 * 3600 + 34 * 60);
}

TEST_F(QsoEditWindowTest, TheWindowShowsTheContact) {
  oeffne(u'x', {mt::dxcc}, false, [](TdbContest& q) {
    q.setclName(u"Jean"_s);
    q.setclQTH(u"Paris"_s);
    q.setclqsls(u'Y');
  });
  zeige([&](Form* f) {
    EXPECT_EQ(f->lnummer->Caption(), u"Nummer:   1"_s);
    EXPECT_EQ(f->eCall->Text(), u"F5ABC"_s);
    EXPECT_FALSE(f->eCall2->Visible());
    EXPECT_EQ(f->eRSTs1->Text() + f->eRSTs2->Text(), u"599012"_s);
    EXPECT_EQ(f->eRSTr1->Text() + f->eRSTr2->Text(), u"579034"_s);
    EXPECT_EQ(f->lerstr->Caption(), u"RSTr"_s);
    EXPECT_EQ(f->combomode->Text(), u"CW"_s);
    EXPECT_EQ(f->comboband->Text(), oBaender->Code2BandName(u'e', false));
    EXPECT_EQ(f->eDatum->Text(), u"07.03.2024"_s);
    EXPECT_EQ(f->ezeit->Text(), u"12:34"_s);
    EXPECT_EQ(f->eQSLw->Text(), u"Y"_s);
    EXPECT_EQ(f->lemulti->Caption(), u"DXCC"_s);
    EXPECT_EQ(f->eMulti->Text(), u"F"_s);
    EXPECT_TRUE(f->btnHoleDXCC->Visible());
    // Its arrow stands at the field's right edge, the button no wider than
    // the arrow and its margins.
    const QRect field = placeIn(f, f->eMulti), arrow = placeIn(f, f->btnHoleDXCC);
    EXPECT_NEAR(arrow.left(), field.right() + 1, 1);
    EXPECT_LE(arrow.width(), 18);
    EXPECT_EQ(arrow.center().y(), field.center().y());
    EXPECT_EQ(f->eName->Text() + u"|"_s + f->eQTH->Text(), u"Jean|Paris"_s);
    EXPECT_EQ(f->eFreq->Text(), u"14,0250"_s);
    saveScreen(f, u"qso_edit"_s);
    pressKey(f, Qt::Key_Escape);
  });
}

// A listener log swaps the rows and shows the second call; type 'f' shows
// the second call in received part 3; prefix multipliers hide the DXCC
// button.
TEST_F(QsoEditWindowTest, ListenerLogAndPrefixMultipliers) {
  oeffne(u'x', {mt::prefix}, true, [](TdbContest& q) { q.setclCall2(u"DL1XYZ"_s); });
  zeige([&](Form* f) {
    EXPECT_EQ(f->lerstr->Caption(), u"RST2"_s);
    EXPECT_TRUE(f->eCall2->Visible());
    EXPECT_TRUE(f->lcall2->Visible());
    EXPECT_EQ(f->eCall2->Text(), u"DL1XYZ"_s);
    EXPECT_EQ(f->eRSTs1->Text() + f->eRSTs2->Text(), u"579034"_s);
    EXPECT_EQ(f->eRSTr1->Text() + f->eRSTr2->Text(), u"599012"_s);
    EXPECT_EQ(f->lemulti->Caption(), u"Präfix"_s);
    EXPECT_EQ(f->eMulti->Text(), u"F5"_s);
    EXPECT_FALSE(f->btnHoleDXCC->Visible());
    saveScreen(f, u"qso_edit_listener"_s);
    pressKey(f, Qt::Key_Escape);
  });
  EXPECT_EQ(stored().clRSTs(), u"599012"_s);
  EXPECT_EQ(stored().clRSTr(), u"579034"_s);

  oeffne(u'f', {mt::prefix}, false, [](TdbContest& q) { q.setclCall2(u"DL7QQ"_s); });
  zeige([&](Form* f) {
    EXPECT_EQ(f->eRSTr3->Text(), u"DL7QQ"_s);
    pressKey(f, Qt::Key_Escape);
  });
}

TEST_F(QsoEditWindowTest, TheModeBringsTheReportsToIt) {
  oeffne(u'x', {mt::dxcc}, false, [](TdbContest& q) { q.setclRSTr(u"57 034"_s); });
  zeige([&](Form* f) {
    chooseItem(f->combomode, 1);
    EXPECT_EQ(f->eRSTs1->Text(), u"59 "_s);
    EXPECT_EQ(f->eRSTr1->Text(), u"57 "_s);
    f->eRSTs1->SetText(u"59"_s);
    chooseItem(f->combomode, 0);
    EXPECT_EQ(f->eRSTs1->Text(), u"599"_s);
    EXPECT_EQ(f->eRSTr1->Text(), u"579"_s);
    pressKey(f, Qt::Key_Escape);
  });
  EXPECT_EQ(stored().clRSTs(), u"599012"_s);
  EXPECT_EQ(stored().clRSTr(), u"579034"_s);
}

// Return moves to the next tab stop, past hidden fields, and from the last
// back to the call.
TEST_F(QsoEditWindowTest, ReturnMovesToTheNextFieldAndWraps) {
  oeffne(u'x', {mt::dxcc});
  zeige([&](Form* f) {
    const struct {
      TWinControl* from;
      TWinControl* to;
    } schritte[] = {
        {f->eCall, f->eRSTs1},  // the second call is hidden
        {f->eRSTr3, f->combomode},
        {f->comboband, f->eDatum},
        {f->eqslr, f->eMulti},
        {f->eMulti, f->eName},
        {f->eFreq, f->BitBtn1},
        {f->eRSTs4, f->eRSTr4},
        {f->eRSTr4, f->eCall},  // the free mode edit is hidden
    };
    const QList<TWinControl*> tabFolge{f->eCall,  f->eCall2,    f->eRSTs1,    f->eRSTs2, f->eRSTs3, f->eRSTr1,
                                       f->eRSTr2, f->eRSTr3,    f->combomode, f->comboband, f->eDatum, f->ezeit,
                                       f->eQSLw,  f->eqslr,     f->eMulti,    f->eName,  f->eQTH,   f->eFreq,
                                       f->BitBtn1, f->eRSTs4,   f->eRSTr4,    f->emode};
    for (int i = 0; i < tabFolge.size(); ++i) EXPECT_EQ(tabFolge[i]->TabOrder(), i) << tabFolge[i]->Name().toStdString();
    for (const auto& s : schritte) {
      SCOPED_TRACE(s.from->Name().toStdString());
      focus(s.from);
      pressKey(f, Qt::Key_Return);
      EXPECT_EQ(f->ActiveControl(), s.to);
    }
    pressKey(f, Qt::Key_Escape);
  });
}

// A field reached by Tab, by Return or by the program holds its text
// selected, so that a corrected time replaces the old one; a click places
// the cursor instead.
TEST_F(QsoEditWindowTest, AFieldEnteredByKeyOrProgramIsSelected) {
  const struct {
    const char* wie;
    std::function<void(Form*)> zurZeit;
  } wege[] = {
      {"Tab from the call",
       [](Form* f) {
         for (int i = 0; i < 20 && f->ActiveControl() != f->ezeit; ++i) pressKey(f, Qt::Key_Tab);
       }},
      {"Return from the date",
       [](Form* f) {
         focus(f->eDatum);
         pressKey(f, Qt::Key_Return);
       }},
      {"the program after a wrong time",
       [](Form* f) {
         focus(f->ezeit);
         typeText(f->ezeit, u"9"_s);
         click(f->BitBtn1);
       }},
  };
  for (const auto& w : wege) {
    SCOPED_TRACE(w.wie);
    oeffne(u'x', {mt::dxcc});
    EXPECT_TRUE(zeige([&](Form* f) {
      w.zurZeit(f);
      QTimer::singleShot(0, widgetOf(f), [f] {
        EXPECT_EQ(f->ActiveControl(), f->ezeit);
        EXPECT_EQ(f->ezeit->SelLength(), f->ezeit->Text().size());
        typeText(f->ezeit, u"12:05"_s);
        click(f->BitBtn1);
      });
    }));
    EXPECT_EQ(stored().clZeit(), 12 * 3600 + 5 * 60);
  }
  oeffne(u'x', {mt::dxcc});
  zeige([&](Form* f) {
    click(f->eName);
    EXPECT_EQ(f->ActiveControl(), f->eName);
    EXPECT_EQ(f->eName->SelLength(), 0);
    pressKey(f, Qt::Key_Escape);
  });
}

TEST_F(QsoEditWindowTest, FrequencyAndBandFollowEachOther) {
  oeffne(u'x', {mt::dxcc});
  zeige([&](Form* f) {
    // In no band: the selected band's default.
    focus(f->eFreq);
    f->eFreq->SelectAll();
    typeText(f->eFreq, u"99"_s);
    focus(f->eName);
    double f20 = 0;
    f->eFreq->GetValueX(f20);
    EXPECT_DOUBLE_EQ(f20, oBaender->Code2Freq(u'e', QChar()));
    // In another band: that band is selected.
    focus(f->eFreq);
    f->eFreq->SelectAll();
    typeText(f->eFreq, u"7,015"_s);
    focus(f->eName);
    EXPECT_EQ(f->comboband->Text(), oBaender->Code2BandName(u'c', false));
    double f40 = 0;
    f->eFreq->GetValueX(f40);
    EXPECT_DOUBLE_EQ(f40, 7.015);
    // A band chosen: its default frequency.
    chooseItem(f->combomode, 0);
    chooseItem(f->comboband, 0);
    double f80 = 0;
    f->eFreq->GetValueX(f80);
    EXPECT_DOUBLE_EQ(f80, oBaender->Code2Freq(u'b', QChar()));
    // Escape in the frequency field takes the typed frequency first.
    focus(f->eFreq);
    f->eFreq->SelectAll();
    typeText(f->eFreq, u"14,2"_s);
    pressKey(f, Qt::Key_Escape);
  });
  EXPECT_EQ(stored().clBandcode(), u'e');
  EXPECT_DOUBLE_EQ(stored().clfreq(), 14.2);
}

// A name or QTH carried in an exchange part has no field of its own and
// is stored from that part; received parts the log window does not use
// are locked.
TEST_F(QsoEditWindowTest, NameAndQthFromTheExchangeAndLockedParts) {
  oeffne(u'x', {mt::dxcc});
  module.rec.ZweitRSTr = mt::name;
  module.rec.DrittRSTr = mt::qth;
  whenFormShows<Form>([&](Form* f) {
    EXPECT_FALSE(f->eName->Visible());
    EXPECT_FALSE(f->Label4->Visible());
    EXPECT_FALSE(f->eQTH->Visible());
    EXPECT_TRUE(f->eRSTr2->Enabled());
    EXPECT_TRUE(f->eRSTr3->Enabled());
    EXPECT_FALSE(f->eRSTr4->Enabled());
    EXPECT_EQ(f->eRSTr4->Color(), clBtnFace);
    focus(f->eRSTr2);
    f->eRSTr2->SelectAll();
    typeText(f->eRSTr2, u"JEAN"_s);
    focus(f->eRSTr3);
    typeText(f->eRSTr3, u"PARIS"_s);
    pressKey(f, Qt::Key_Escape);
  });
  ctrl = std::make_unique<TContestEingabeStd2Ctrl>(*qsos, true, true, false, *log, punkte);
  ASSERT_TRUE(ctrl->Execute());
  EXPECT_EQ(stored().clName(), u"JEAN"_s);
  EXPECT_EQ(stored().clQTH(), u"PARIS"_s);
  EXPECT_EQ(stored().clRSTr(), u"579JEAN/PARIS"_s);
}

struct PickG : PrefixPick {
  QString HoleDXCC(const QString& aktuell) override {
    starts << aktuell;
    return picks++ ? QString() : u"G"_s;
  }
  int picks = 0;
  QStringList starts;
};

// The call refreshes the multiplier field; the DXCC button takes what the
// prefix list picked, and nothing when nothing was picked.
TEST_F(QsoEditWindowTest, CallAndDxccButtonFillTheMultiplierField) {
  PickG pick;
  Hook<PrefixPick>::Scope pickScope{&pick};
  oeffne(u'x', {mt::dxcc});
  zeige([&](Form* f) {
    focus(f->eCall);
    f->eCall->SelectAll();
    typeText(f->eCall, u"DL1XYZ"_s);
    EXPECT_EQ(f->eMulti->Text(), u"DL"_s);
    click(f->btnHoleDXCC);
    EXPECT_EQ(f->eMulti->Text(), u"G"_s);
    click(f->btnHoleDXCC);
    EXPECT_EQ(f->eMulti->Text(), u"G"_s);
    // Each pick starts on the entity the field shows.
    EXPECT_EQ(pick.starts, (QStringList{u"DL"_s, u"G"_s}));
    pressKey(f, Qt::Key_Escape);
  });
  EXPECT_EQ(stored().clCALL(), u"DL1XYZ"_s);
  EXPECT_EQ(stored().clDXCC(), u"G"_s);
}

// A call typed with its zero slashed, as the log window shows it (or with
// the "ø" of a Nordic keyboard), is the call with the digit: its prefix
// and the stored contact have the digit.
TEST_F(QsoEditWindowTest, ACallTypedWithASlashedZeroIsStoredWithTheDigit) {
  for (const QString& typed : {u"PAØAAA"_s, u"paøaaa"_s}) {
    SCOPED_TRACE(typed.toStdString());
    oeffne(u'x', {mt::prefix});
    zeige([&](Form* f) {
      focus(f->eCall);
      f->eCall->SelectAll();
      typeText(f->eCall, typed);
      EXPECT_EQ(f->eMulti->Text(), u"PA0"_s);
      pressKey(f, Qt::Key_Escape);
    });
    EXPECT_EQ(stored().clCALL(), u"PA0AAA"_s);
    EXPECT_EQ(stored().clPrefix(), u"PA0"_s);
  }
}

}  // namespace
}  // namespace qy::test
