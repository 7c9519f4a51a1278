#pragma once
// The progress window "Fortschritt" of long runs (recounts, conversions):
// a line of text, a bar, on request a cancel button "Abbrechen" and a graph
// of the rate in "QSOs pro sec". Callers use the controller
// TFortschrittWinCtrl: Init (the constructor), Execute, any number of
// UpdateAnzeige, then free it. It is the program's progress window maker
// (qy::ProgressWindows), installed by the controls layer.
//
// The caller's loop runs on the interface thread, so an update repaints at
// once, but only what changed: the line when it differs, the bar when a
// pixel of it moves (its position is set then), the graph when it
// advances. A click on "Abbrechen" is reported by every later update until
// ResetAbbruch. While the run shows a notice beside the window, a click
// on "Abbrechen" closes the notice too; as the notice opens, the window
// shows the step the run noted last (noteProgress), and the rate on the
// way to it. A window that the desktop closes is forgotten by its
// controller.

#include <QElapsedTimer>
#include <QList>
#include <QPointF>
#include <QString>

#include "foundation/forms/vqform.h"
#include "foundation/progress_window.h"
#include "platform/widgets/component_ref.h"

class TButton;
class TImage;
class TLabel;

// The rate the window shows for perSecond records a second: whole numbers,
// below ten with a tenth ("0,4 QSOs pro sec"), so that a slow start does
// not read as standing still.
QString progressRateText(double perSecond);
class TProgressBar;

struct TFortschrittWinRec {
  QString caption_text;  // empty keeps "Fortschritt"
  QString lFortschritt_caption;
  std::int32_t Fortschritt_max = 0;
  bool MitAbbruch = false;
  bool MitGrafik = false;
};

class TFortschrittWinForm : public TvqForm {
 public:
  explicit TFortschrittWinForm(TComponent* aowner);

  void DatenInForm(const TFortschrittWinRec& R);
  // Shows line and position (a position of 0 or below leaves the bar, a
  // maximum of 0 or below the maximum) and hands back whether cancelling
  // was asked for.
  void UpdateAnzeige(const QString& zeile, std::int32_t Progresspos, std::int32_t Progressmax, bool& Abbruch);
  // The step in hand, shown only when a notice opens beside the window
  // before the next update.
  void noteProgress(const QString& zeile, std::int32_t Progresspos);
  void ResetAbbruch() { Abbruchverlangt = false; }
  bool cancelAsked() const { return Abbruchverlangt; }
  // The rate graph's outline: the two bottom corners, then its points.
  const QList<QPointF>& Umriss() const { return punkte; }

  TLabel* lfortschritt = nullptr;
  TProgressBar* fortschritt = nullptr;
  TButton* Button1 = nullptr;
  TImage* Image1 = nullptr;
  TLabel* Label1 = nullptr;

 protected:
  void ModalFormShowsOver() override;

 private:
  void FormCreate(TObject* Sender);
  // Shows line, bar and graph; before a pause (a notice beside the window)
  // the graph and the rate come up to the position however little it
  // moved, as the window then stands still.
  void showProgress(const QString& zeile, std::int32_t Progresspos, std::int32_t Progressmax, bool beforePause);
  void graphStep(std::int32_t Progresspos, std::int32_t Progressmax, bool beforePause);
  void showRate(qint64 now);
  void startGraph();
  void drawGraph();
  // The pixels of the bar that a position fills.
  int barPixels(std::int32_t position, std::int32_t maximum) const;

  // The bar as shown: its maximum, width and the pixels filled. Its
  // position follows only when a pixel moves.
  std::int32_t barMax_ = 0;
  int barWidth_ = 0;
  int barShown_ = 0;
  bool Abbruchverlangt = false;
  bool mitgrafik = false;
  // The step noted since the last update; a position of -1: none.
  QString notedLine_;
  std::int32_t notedPos_ = -1;
  std::int32_t lastprogresspos = 0;
  // Milliseconds of one monotonic clock: the graph's start, its last step
  // and the last change of the rate text; -1 while the graph is not
  // running.
  QElapsedTimer clock;
  qint64 startzeit = -1;
  qint64 lastaktzeit = -1;
  qint64 lastaktzeit2 = -1;
  int imgx = 1;
  int imgy = 0;
  double skaly = 0;  // the peak rate so far, per millisecond
  double rate_ = -1;  // the rate of the last step, per millisecond; -1 before it
  QList<QPointF> punkte;  // the graph's outline
};

class TFortschrittWinCtrl : public qy::ProgressWindow {
 public:
  TFortschrittWinCtrl(TComponent* aowner, const QString& Caption, const QString& Zeile, std::int32_t Progressmax,
                      bool MitAbbruch, bool modal, bool mitgrafik);
  ~TFortschrittWinCtrl() override;

  // Shows the window (modally over the main window when asked; with a
  // cancel button over every other window, which take no input while it
  // shows); true.
  bool Execute() override;
  void UpdateAnzeige(const QString& zeile, int Progresspos, bool& Abbruch, int Neuprogressmax) override;
  void noteProgress(const QString& zeile, int Progresspos) override;
  bool cancelAsked() const override;
  void Bringtofront();
  // The window while it exists.
  TFortschrittWinForm* Form() const { return FortschrittWinForm.get(); }

 private:
  TComponent* aowner;
  QString caption;
  QString Zeile;
  std::int32_t progressmax;
  bool MitAbbruch;
  bool modal;
  bool MitGrafik;
  qy::ComponentRef<TFortschrittWinForm> FortschrittWinForm;
};

namespace qy {
// The progress window on the screen, when one shows.
TFortschrittWinForm* shownProgressWindow();

// The program's progress windows: the controller above.
class FortschrittWindows : public ProgressWindows {
 public:
  std::unique_ptr<ProgressWindow> Init(const ProgressSetup& setup) const override;
};
}  // namespace qy
