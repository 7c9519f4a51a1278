#pragma once
// The evaluation charts of the contest log: for the QSO parties the
// contacts per age of the worked station's club membership in steps of
// one, five or ten years (Tpartyauswertungform), for the 24-hour contest
// the contacts and new multipliers per hour (Twagauswertungform). Both are
// bar charts of panels, shapes and labels on a white panel, shown modally;
// they read the log through a table object of their own and change
// nothing.
//
//   ZeigePartyAuswertung(kopf.getRecKopf().DatumVon, kopf);
//   ZeigeWagAuswertung(kopf, kopfZus);

#include <QColor>
#include <cstdint>

#include "foundation/forms/vqform.h"

class TdbContest;
class TLabel;
class TRadioButton;
class TvqBitBtn;
class TvqPanel;

// What both charts share: the chart panel, the bottom bar with its OK
// button, and the frame, scale and bars of a chart.
class TAuswertungsdiagramm : public TvqForm {
 public:
  explicit TAuswertungsdiagramm(TComponent* aowner);

  TvqPanel* panelausw = nullptr;
  TvqPanel* Panel1 = nullptr;
  TvqBitBtn* btnOK = nullptr;

 protected:
  // A filled rectangle from (left, top) to (right, bottom) inclusive.
  void ZeichneRechteck(int left, int top, int right, TColor colour, int bottom);
  TLabel* caption(int left, int top, const QString& text, bool bold = false, TColor colour = clBlack,
                  const QString& name = QString());
  void drawYAxis();
  // The largest count as the chart's scale; false (with the text shown)
  // when there is nothing to draw.
  bool scaleTo(int largest, const QString& emptyText);
  // A bar of count c in colour from x, w pixels wide.
  void drawBar(const QString& name, int x, int w, int c, TColor colour);
  void drawYLabels();
  // Frees everything on the chart panel.
  void clear();

  int m_ = 0;
};

class Tpartyauswertungform : public TAuswertungsdiagramm {
 public:
  // kopf: the header table of the log whose contacts are counted.
  Tpartyauswertungform(TComponent* aowner, TdbContest& kopf);
  // Draws the chart for the checked step anew.
  void ZeichneAuswertung();

  TRadioButton* r1 = nullptr;
  TRadioButton* r5 = nullptr;
  TRadioButton* r10 = nullptr;

 private:
  TdbContest& kopf_;
};

class Twagauswertungform : public TAuswertungsdiagramm {
 public:
  Twagauswertungform(TComponent* aowner, TdbContest& dbContestKopf, TdbContest& dbContestKopfZus);
};

// Opens the party chart; a log without start date gets a message instead.
void ZeigePartyAuswertung(std::int32_t DatumVon, TdbContest& dbContestKopf);
// Opens the hour chart; a log without start date gets a message instead.
void ZeigeWagAuswertung(TdbContest& dbContestKopf, TdbContest& dbContestKopfZus);
