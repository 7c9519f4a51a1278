// The helpers of the contest log object that work on the log window's
// controls, on a small form of entry fields with their labels.

#include "contest/log/cont_log_alle.h"
#include "contest/tables/db_contest.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/controls_layer.h"
#include "controls/edits/vqedit.h"
#include "controls/panels/vqbrow.h"
#include "controls/panels/vqpanel.h"
#include "foundation/forms/vqform.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "layout/form_colouring.h"
#include "logwindow/window/entry_window_helpers.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/label.h"
#include "tests/fixtures/logwindow/log_model_fixture.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

// A form with an entry panel of five edits (with their labels) in tab
// order, a label that takes no part in the marking and a mode edit on
// another panel.
class EntryHelpersWindowTest : public LogModelTest {
 protected:
  EntryHelpersWindowTest() {
    form->SetBounds(50, 50, 500, 200);
    panel->SetColor(clWhite);
    for (int i = 0; i < 5; ++i) {
      auto* e = build<TvqEdit>(form.get(), u"e"_s + QString::number(i), panel, {10 + 90 * i, 40, 80, 0});
      e->SetTabStop(true);
      edits.append(e);
      auto* l = build<TLabel>(form.get(), u"l"_s + QString::number(i), panel, {10 + 90 * i, 15, 0, 0}, u"Feld"_s);
      l->SetFocusControl(e);
      labels.append(l);
    }
    labels[4]->SetTag(9999);
    emode->SetTabStop(true);
    showForm(form.get());
  }

  services::ServicesScope windows{{&foundationWindowsLayer, &controlsLayer}};
  std::unique_ptr<TvqForm> form{new TvqForm(nullptr)};
  TvqPanel* panel = build<TvqPanel>(form.get(), u"panelEingabe"_s, form.get(), {0, 0, 0, 120}, alTop);
  TvqPanel* other = build<TvqPanel>(form.get(), u"panelMode"_s, form.get(), {0, 0, 0, 60}, alBottom);
  TvqEdit* emode = build<TvqEdit>(form.get(), u"emode"_s, other, {10, 10, 60, 0});
  QList<TvqEdit*> edits;
  QList<TLabel*> labels;
};

TEST_F(EntryHelpersWindowTest, TheLabelsOfTheFieldsAreMarked) {
  const auto colours = [this] {
    QList<TColor> f;
    for (TLabel* l : labels) f.append(l->Font()->Color());
    return f;
  };
  for (TLabel* l : labels) l->Font()->SetColor(clBlack);
  focus(edits[0]);
  SetRedAktControl(form.get(), form.get(), edits[0]);
  // The pointer over the second field marks its label; over the focused
  // field the red stays.
  SetLabelColorEditMouseEnter(panel, edits[1]);
  SetLabelColorEditMouseEnter(panel, edits[0]);
  EXPECT_EQ(colours(), (QList<TColor>{clRed, clBlack, clBlack, clBlack, clBlack}));
  SetLabelColorEditMouseEnter(panel, edits[2]);
  EXPECT_EQ(colours(), (QList<TColor>{clRed, clBlack, clMaroon, clBlack, clBlack}));
  SetLabelColorMouseEnter(panel, labels[3]);
  EXPECT_EQ(colours(), (QList<TColor>{clRed, clBlack, clBlack, clMaroon, clBlack}));
  SetLabelColorMouseLeave(panel, labels[3]);
  EXPECT_EQ(colours()[3], clBlack);

  // The focus moves: the old red goes, the label without marking keeps its
  // colour.
  labels[4]->Font()->SetColor(clMaroon);
  focus(edits[1]);
  SetRedAktControl(form.get(), form.get(), edits[1]);
  EXPECT_EQ(colours(), (QList<TColor>{clBlack, clRed, clBlack, clBlack, clMaroon}));
  SetMaroonMouseLabel(form.get(), form.get(), labels[1]);
  SetMaroonMouseLabel(form.get(), form.get(), labels[2]);
  SetMaroonMouseControl(form.get(), form.get(), edits[3]);
  EXPECT_EQ(colours(), (QList<TColor>{clBlack, clRed, clBlack, clMaroon, clMaroon}));
  saveScreen(form.get(), u"entry_label_marking"_s);
}

// Enter moves on in tab order, past hidden fields, from the last field to
// the first, and into the mode edit that lies elsewhere.
TEST_F(EntryHelpersWindowTest, EnterMovesToTheNextFieldInTabOrder) {
  edits[2]->SetVisible(false);
  emode->SetTabOrder(0);
  const auto nextOne = [this](TWinControl* from) {
    eCallKeyDownPrim(from, form.get(), form.get(), panel, other, emode);
    return form->ActiveControl();
  };
  EXPECT_EQ(nextOne(edits[0]), edits[1]);
  EXPECT_EQ(nextOne(edits[1]), edits[3]);
  EXPECT_EQ(nextOne(edits[4]), emode);
  // Tab places: the edits 0 to 4 on their panel, the mode edit 0 on its
  // own; the list holds each place once.
  EXPECT_EQ(nextOne(emode), edits[1]);
  edits[1]->SetTabOrder(4);
  EXPECT_EQ(nextOne(edits[4]), edits[1]);
}

TEST_F(EntryHelpersWindowTest, PastTheExchangeToTimeAndDate) {
  TvqEdit* r4 = edits[0];
  TvqEdit* r3 = edits[1];
  TvqEdit* qth = edits[2];
  TvqEdit* clockTime = edits[3];
  TvqEdit* dateValue = edits[4];
  qth->SetVisible(false);
  const auto further = [&](TvqEdit* from, bool swl) {
    form->SetActiveControl(from);
    const bool moved = NaechstesEingabeFeld(from, r4, r3, nullptr, nullptr, swl, qth, clockTime, dateValue, form.get());
    return moved ? form->ActiveControl() : nullptr;
  };
  EXPECT_EQ(further(r4, false), clockTime);
  EXPECT_EQ(further(r4, true), nullptr);
  EXPECT_EQ(further(r3, false), nullptr);
  r4->SetVisible(false);
  EXPECT_EQ(further(r3, false), clockTime);
  EXPECT_EQ(further(clockTime, false), dateValue);
  qth->SetVisible(true);
  EXPECT_EQ(further(qth, false), clockTime);
  // A target that cannot take the focus: no move.
  clockTime->SetEnabled(false);
  EXPECT_EQ(further(qth, false), nullptr);
  EXPECT_EQ(form->ActiveControl(), qth);
}

TEST_F(EntryHelpersWindowTest, EntryModeAndListMode) {
  auto* button = build<TvqBitBtn>(form.get(), u"btnAendern"_s, other, {100, 10, 80, 25}, u"Ändern"_s);
  auto* caption = build<TLabel>(form.get(), u"lContestCaption"_s, other, {200, 10, 0, 0}, u"Log"_s);
  EnableButtonsOben(false, panel, panel, other, caption);
  EnableButtonsOben(false, panel, panel, other, caption);
  EXPECT_EQ(caption->Caption(), u"Log (ESC: zurück zur Eingabe)"_s);
  EXPECT_TRUE(button->Enabled());
  EnableButtonsOben(true, panel, panel, other, caption);
  EXPECT_EQ(caption->Caption(), u"Log"_s);
  EXPECT_FALSE(button->Enabled());
}

TEST_F(EntryHelpersWindowTest, TheMenuLabelsOfTheLeftColumn) {
  auto* finish = build<TLabel>(form.get(), u"MenueBeenden"_s, other, {100, 10, 0, 0}, u"Contest beenden"_s);
  auto* secondOne = build<TLabel>(form.get(), u"MenueZwei"_s, other, {200, 10, 0, 0}, u"Zwei"_s);
  finish->SetTag(100);
  secondOne->SetTag(200);
  finish->SetTransparent(true);
  secondOne->SetTransparent(false);
  labels[0]->SetTransparent(false);
  MenueBeendenMouseMove(finish, form.get());
  EXPECT_FALSE(finish->Transparent());
  EXPECT_TRUE(secondOne->Transparent());
  EXPECT_FALSE(labels[0]->Transparent());
}

TEST_F(EntryHelpersWindowTest, TheCorrectionWindowOpensWhereItWasLeft) {
  logNumber = addHeader(u'x');
  addHeader(u'y');
  openLog(logNumber);
  TContLogAlle log(eContestQSOVar, logNumber);
  std::unique_ptr<TvqForm> correction{new TvqForm(nullptr)};
  correction->SetBounds(100, 100, 300, 200);
  whenModalShows([&](QWidget*) {
    correction->SetBounds(140, 120, 420, 260);
    correction->Close();
  });
  module.kopf.FindeNr(logNumber + 1);
  module.kopf.FindeNr(logNumber);
  ShowKorrekturWindow(log, correction.get(), module.kopf);
  EXPECT_EQ(module.kopf.getRecKopf().Nummer, logNumber);
  correction->SetBounds(0, 0, 100, 100);
  whenModalShows([&](QWidget*) {
    EXPECT_EQ(correction->BoundsRect(), QRect(140, 120, 420, 260));
    correction->Close();
  });
  ShowKorrekturWindow(log, correction.get(), module.kopf);
}

// A column without a stored width is 100 pixels wide.
TEST_F(EntryHelpersWindowTest, StoredColumnWidthsOfTheLogList) {
  logNumber = addHeader(u'x');
  openLog(logNumber);
  auto* brow = build<TvqBrow>(form.get(), u"BrowLogbuch"_s, other, {0, 0, 100, 50});
  EXPECT_EQ(GetLogSpalten(1, brow, module.kopf, false), 100);
  TContLogAlle::speicherLogSpalten({80, 1}, false, false, module.kopf);
  EXPECT_EQ(GetLogSpalten(1, brow, module.kopf, false), 80);
  EXPECT_EQ(GetLogSpalten(2, brow, module.kopf, false), 100);
  brow->FScale = 1.5;
  EXPECT_EQ(GetLogSpalten(1, brow, module.kopf, false), 120);
}

}  // namespace
}  // namespace qy::test
