/*
 * Draws bar charts of the contacts in a log and shows them modally. A click leads through a check
 * of the start date to a new form, whose constructor draws the whole chart before it is shown;
 * showEvaluation then runs and frees it. The base class supplies the window and the drawing steps,
 * the two derived forms the axes and counts. Bars and scale labels share m_, so scaleTo must have
 * succeeded before drawBar or drawYLabels is called.
 */
#include "logwindow/window/evaluation_charts.h"

#include <QRect>
#include <cmath>

#include "contest/tables/db_contest.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/vqpanel.h"
#include "foundation/dates/vqdates.h"
#include "foundation/messages/vqmessage.h"
#include "logwindow/model/evaluation_counts.h"
#include "logwindow/window/contest_log_std.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/keys.h"
#include "platform/widgets/label.h"
#include "platform/widgets/shape.h"

using namespace Qt::StringLiterals;
using qy::build;

namespace {

// Where the operator left the last evaluation window, for this run of the
// program.
QRect lastChartPosition;

// A table object of its own on the log of the header, so that the walk
// leaves the window's contact being typed alone.
TdbContest ownQsoTable(TdbContest& header) { return TdbContest(header.GetQSOTyp(), header.getRecKopf().Nummer); }

// Shows the chart modally where the last one stood, and remembers where it
// stands now.
void showEvaluation(TAuswertungsdiagramm* form) {
  // Both charts share this position. Before the first one has closed the rectangle is empty, and
  // the form stays centred as its constructor asks.
  if (lastChartPosition.width() > 0) {
    const QRect& r = lastChartPosition;
    // Needed because the constructor chose poScreenCenter, which would override the bounds set
    // next.
    form->SetPosition(poDesigned);
    form->SetBounds(r.left(), r.top(), r.width(), r.height());
  }
  form->ShowTransparentModal();
  // The bounds must be read before Free. The form passes into this function's ownership, so
  // callers must not use it afterwards.
  lastChartPosition = form->BoundsRect();
  form->Free();
}

bool hasStart(std::int32_t DatumVon) {
  if (DatumVon > 0) return true;
  oMessages->vqAchtung(oMessages->caEingabe, u"Der Beginn des Contestes wurde nicht angegeben."_s);
  return false;
}

// Day and month are padded with zeros to two digits, so day 7 of month 3 starts as "07.03.".
QString dateText(std::int32_t date) {
  std::int32_t d = 0, m = 0, y = 0;
  oDates->DateToDMY(date, d, m, y);
  return u"%1.%2.%3"_s.arg(d, 2, 10, QChar(u'0')).arg(m, 2, 10, QChar(u'0')).arg(y, 4, 10, QChar(u'0'));
}

}  // namespace

TAuswertungsdiagramm::TAuswertungsdiagramm(TComponent* aowner) : TvqForm(aowner) {
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(615);
  SetClientHeight(342);
  SetColor(clWhite);
  // The form sees keys before the focused control does, so Escape closes the window wherever the
  // focus is.
  SetKeyPreview(true);
  Panel1 = build<TvqPanel>(this, u"Panel1"_s, this, {0, 0, 0, 29}, alBottom);
  Panel1->SetBevelOuter(bvNone);
  panelausw = build<TvqPanel>(this, u"panelausw"_s, this, QRect(), alClient);
  panelausw->SetBevelOuter(bvNone);
  panelausw->SetColor(clWhite);
  panelausw->SetParentBackground(false);
  btnOK = build<TvqBitBtn>(this, u"btnOK"_s, Panel1, {0, 2, 75, 25}, u"OK"_s);
  btnOK->SetDefault(true);
  btnOK->SetModalResult(mrCancel);
  OnKeyDown = [this](TObject*, TKeyCode& Key, TShiftState) {
    if (Key != VK_ESCAPE) return;
    // Clearing the key keeps Escape from being handled a second time.
    Key = 0;
    SetModalResult(mrCancel);
  };
}

void TAuswertungsdiagramm::ZeichneRechteck(int left, int top, int right, TColor colour, int bottom) {
  // Both edges belong to the rectangle, hence the + 1: left 40 and right 42 make three pixels.
  // Note that bottom comes last in the parameters, after the colour.
  auto* s = build<TShape>(this, QString(), panelausw, {left, top, right - left + 1, bottom - top + 1});
  s->Pen()->SetColor(colour);
  s->Brush()->SetColor(colour);
}

TLabel* TAuswertungsdiagramm::caption(int left, int top, const QString& text, bool bold, TColor colour,
                                      const QString& name) {
  // The zero size is just a start; automatic sizing fits the label to its text.
  auto* l = build<TLabel>(this, name, panelausw, {left, top, 0, 0}, text);
  l->SetAutoSize(true);
  l->SetTransparent(true);
  l->Font()->SetColor(colour);
  if (bold) l->Font()->SetStyle(fsBold);
  return l;
}

// Freeing a control takes it off the panel, so the next one moves to index 0 and the loop ends
// when none is left.
void TAuswertungsdiagramm::clear() {
  while (panelausw->ControlCount() > 0) panelausw->Controls(0)->Free();
}

void TAuswertungsdiagramm::drawYAxis() {
  ZeichneRechteck(40, 50, 42, clBlack, 260);
  // The base line lies at 250 and the ticks 20 pixels apart, from 230 for k = 1 up to 50 for k =
  // 10. The full scale is therefore 200 pixels high, which drawBar and drawYLabels rely on.
  for (int k = 1; k <= 10; ++k) ZeichneRechteck(30, 250 - 20 * k, 40, clBlack, 253 - 20 * k);
}

bool TAuswertungsdiagramm::scaleTo(int largest, const QString& emptyText) {
  // drawBar divides by m_, so callers have to stop when this gives false.
  m_ = qy::chartScale(largest);
  if (m_ > 0) return true;
  caption(200, 170, emptyText, true, clBlack, u"lLeer"_s);
  return false;
}

void TAuswertungsdiagramm::drawBar(const QString& name, int x, int w, int c, TColor colour) {
  if (c <= 0) return;
  // With m_ = 40, a count of 10 gives 50 + 200 * 30 / 40 = 200, a bar 50 pixels high; a count of
  // 40 starts at 50 and fills the scale. Multiplying first keeps the precision, and rounding down
  // leaves even the smallest count a bar of at least one pixel.
  const int top = 50 + 200 * (m_ - c) / m_;
  auto* p = build<TvqPanel>(this, name, panelausw, {x, top, w, 250 - top});
  p->SetBevelOuter(bvNone);
  p->SetColor(colour);
  p->SetParentBackground(false);
}

void TAuswertungsdiagramm::drawYLabels() {
  // Each label sits 5 pixels above its tick's top edge to centre the text on it. Values are
  // rounded: with m_ = 25, k = 5 gives 12.5 and shows 13. Below a scale of 10, neighbouring labels
  // can repeat.
  for (int k = 10; k >= 1; --k)
    caption(0, 245 - 20 * k, u"%1"_s.arg(static_cast<int>(std::lround(m_ * k / 10.0)), 3), false, clBlack,
            u"skala"_s + QString::number(k));
}

// ---- Party chart

Tpartyauswertungform::Tpartyauswertungform(TComponent* aowner, TdbContest& header)
    : TAuswertungsdiagramm(aowner), kopf_(header) {
  SetName(u"partyauswertungform"_s);
  SetCaption(u"Übersicht"_s);
  r1 = build<TRadioButton>(this, u"r1"_s, Panel1, {8, 5, 140, 20}, u"Ein-Jahres-Schritte"_s);
  r5 = build<TRadioButton>(this, u"r5"_s, Panel1, {150, 5, 140, 20}, u"5-Jahres-Schritte"_s);
  r10 = build<TRadioButton>(this, u"r10"_s, Panel1, {292, 5, 150, 20}, u"10-Jahres-Schritte"_s);
  // Checked before the click handlers are set, so it cannot start a drawing; the call at the end
  // of the constructor makes the first one.
  r1->SetChecked(true);
  for (TRadioButton* r : {r1, r5, r10}) r->OnClick = [this](TObject*) { ZeichneAuswertung(); };
  Panel1->OnResize = [this](TObject*) { btnOK->SetLeft(Panel1->ClientWidth() - btnOK->Width() - 4); };
  // Called once by hand to place the button without waiting for a resize.
  Panel1->OnResize(Panel1);
  ZeichneAuswertung();
}

void Tpartyauswertungform::ZeichneAuswertung() {
  // Each change of step redraws everything, so the old chart has to go first.
  clear();
  const int step = r10->Checked() ? 10 : r5->Checked() ? 5 : 1;
  QString title = u"Anzahl QSO pro Alter der DARC-Mitgliedschaft"_s;
  if (step == 5) title += u" (5-Jahres-Schritte)"_s;
  if (step == 10) title += u" (10-Jahresschritte)"_s;
  caption(0, 0, title, true, clBlue, u"lTitel"_s);
  caption(300, 290, u"Lizenzalter"_s, true);
  drawYAxis();
  ZeichneRechteck(40, 250, 600, clBlack, 252);
  // One year takes 5 pixels, so age 20 stands at x = 142. Tens get the longest tick; fives a
  // shorter one unless the step is 10; single years the shortest, only with step 1. With step 5,
  // age 25 has a tick and age 23 has none.
  for (int a = 0; a <= qy::kOldestAge; ++a) {
    int lower = 0;
    if (a % 10 == 0)
      lower = 263;
    else if (a % 5 == 0 && step != 10)
      lower = 260;
    else if (step == 1)
      lower = 257;
    if (lower > 0) ZeichneRechteck(5 * a + 42, 250, 5 * a + 43, clBlack, lower);
    const QString text = qy::partyAgeLabel(a, step);
    // Unless the step is 10, labels of full tens sit 10 pixels lower, which keeps them clear of
    // the labels between them.
    if (!text.isEmpty())
      caption(5 * a + 35, 265 + (a % 10 == 0 && step != 10 ? 10 : 0), text, false, clBlack,
              u"alter"_s + QString::number(a));
  }
  TdbContest qso = ownQsoTable(kopf_);
  const qy::PartyCounts counts = qy::countPartyAges(qso, step);
  // The axes are already drawn, so an empty log shows the frame with the message but no scale
  // values.
  if (!scaleTo(counts.largest(), u"keine gültigen QSO im Log"_s)) return;
  // A bar fills three fifths of its step: 3 of 5, 15 of 25 or 30 of 50 pixels. The rest is the gap
  // to the next bar.
  const int barWidth = step == 1 ? 3 : step == 5 ? 15 : 30;
  for (int a = 0; a <= qy::kOldestAge; ++a)
    drawBar(u"balken"_s + QString::number(a), 5 * a + 42, barWidth, counts.cells[a], clBlue);
  drawYLabels();
}

// ---- Hour chart

Twagauswertungform::Twagauswertungform(TComponent* aowner, TdbContest& dbContestKopf, TdbContest&)
    : TAuswertungsdiagramm(aowner) {
  SetName(u"wagauswertungform"_s);
  SetCaption(u"Auswertung / Contest-Strategie"_s);
  Panel1->OnResize = [this](TObject*) { btnOK->SetLeft((Panel1->ClientWidth() - btnOK->Width()) / 2); };
  Panel1->OnResize(Panel1);
  const std::int32_t startDay = dbContestKopf.getRecKopf().DatumVon;
  caption(0, 0, u"QSO pro Stunde"_s, true, clBlue);
  caption(0, 20, u"Multi pro Stunde"_s, true, clRed);
  caption(300, 290, u"UTC"_s, true);
  caption(40, 285, dateText(startDay), true);
  // The 24 hours run past midnight, so the right end carries the following day.
  caption(495, 285, dateText(startDay + 1), true);
  drawYAxis();
  ZeichneRechteck(40, 250, 570, clBlack, 252);
  for (int h = 1; h <= 24; ++h) {
    ZeichneRechteck(22 * h + 40, 250, 22 * h + 41, clBlack, 260);
    // The hours start at 15: h = 1 to 9 show 15 to 23, and h = 10 to 24 show 0 to 14.
    caption(22 * h + 35, 265, u"%1"_s.arg(h <= 9 ? h + 14 : h - 10, 2));
  }
  TdbContest qso = ownQsoTable(dbContestKopf);
  const qy::HourCounts counts = qy::countContestHours(qso, startDay);
  // These messages appear while the form is still being constructed, so the operator sees them
  // before the chart.
  if (counts.beforeStart > 0)
    oMessages->vqAchtung(QString(), QString::number(counts.beforeStart) +
                                        u" QSO wurden vor Beginn des Contestes geführt und werden deshalb nicht "
                                        u"angezeigt!"_s);
  if (counts.pastEnd)
    oMessages->vqAchtung(QString(), u"Ein oder mehrere QSO wurden nach Ende des Contestes geführt und werden "
                                    u"deshalb nicht angezeigt!"_s);
  if (!scaleTo(counts.largest(), u"keine QSO im Contestzeitraum"_s)) return;
  for (int h = 1; h <= 24; ++h) {
    // The two bars meet at the tick of their hour. For h = 1 the tick is at 62, the blue bar
    // covers 56 to 61 and the red one 62 to 67; both use the same scale.
    drawBar(u"balkenQSO"_s + QString::number(h), 22 * h + 34, 6, counts.qso[h], clBlue);
    drawBar(u"balkenMulti"_s + QString::number(h), 22 * h + 40, 6, counts.multi[h], clRed);
  }
  drawYLabels();
}

void ZeigePartyAuswertung(std::int32_t DatumVon, TdbContest& dbContestKopf) {
  // The date is checked before the form is created, so a refusal leaves nothing to free.
  if (hasStart(DatumVon)) showEvaluation(new Tpartyauswertungform(Application, dbContestKopf));
}

void ZeigeWagAuswertung(TdbContest& dbContestKopf, TdbContest& dbContestKopfZus) {
  if (hasStart(dbContestKopf.getRecKopf().DatumVon))
    showEvaluation(new Twagauswertungform(Application, dbContestKopf, dbContestKopfZus));
}

void TContestLogStd::btnauswertungaClick(TObject*) {
  // Other contest types fall through and the click does nothing.
  const QChar contestType = model_->GetTyp();
  if (contestType == u'P' || contestType == u'5') {
    ZeigePartyAuswertung(model_->kopf().getRecKopf().DatumVon, model_->kopf());
  } else if (contestType == u'W') {
    ZeigeWagAuswertung(model_->kopf(), model_->kopfZus());
    // Runs after the modal chart has closed, and also when the missing start date kept it from
    // opening.
    inModel([this] { model_->btnCleara1Click(true); });
  }
}
