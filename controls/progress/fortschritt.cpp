#include "controls/progress/fortschritt.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "foundation/forms/winskal.h"
#include "platform/widgets/application.h"
#include "platform/widgets/bitmap.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/screen.h"

namespace {

const QColor kGraphFrame(192, 192, 192);
const QColor kGraphLine(0, 0, 255);
const QColor kGraphFill(189, 213, 221);
const QColor kGraphMark(128, 128, 128);

// How long a run waits at most for its progress window to show on the
// screen before it starts.
constexpr int firstPaintMs = 2000;

}  // namespace

// ---- The window

TFortschrittWinForm::TFortschrittWinForm(TComponent* aowner) : TvqForm(aowner) {
  SetName(QStringLiteral("FortschrittWinForm"));
  SetCaption(QStringLiteral("Fortschritt"));
  SetBorderStyle(bsSingle);
  SetBorderIcons(0);
  SetFormStyle(fsStayOnTop);
  SetPosition(poScreenCenter);
  SetColor(clWhite);
  Font()->SetName(QStringLiteral("Arial"));
  Font()->SetHeight(-12);
  SetClientWidth(385);
  SetClientHeight(193);
  lfortschritt = qy::build<TLabel>(this, QStringLiteral("lfortschritt"), this, {8, 8, 53, 15});
  fortschritt = qy::build<TProgressBar>(this, QStringLiteral("fortschritt"), this, {8, 32, 369, 16});
  Button1 = qy::build<TButton>(this, QStringLiteral("Button1"), this, {304, 28, 75, 25}, QStringLiteral("Abbrechen"));
  // A notice of the run that shows beside the window goes with the stop,
  // as its close box would close it: the run ends after its record in
  // hand.
  Button1->OnClick = [this](TObject*) {
    Abbruchverlangt = true;
    CloseModalFormOver();
  };
  // Stopped by the mouse or by Escape: a run may ask questions on its way,
  // and an Enter typed once too often for one of them must not stop it.
  Button1->SetTabStop(false);
  Button1->SetCancel(true);
  Image1 = qy::build<TImage>(this, QStringLiteral("Image1"), this, {8, 64, 297, 73});
  Label1 = qy::build<TLabel>(this, QStringLiteral("Label1"), this, {312, 72, 65, 57});
  Label1->SetAutoSize(false);
  Label1->SetWordWrap(true);
  // The outline starts with the bottom corners.
  punkte = {QPointF(Image1->Width() - 2, Image1->Height() - 2), QPointF(1, Image1->Height() - 2), QPointF(1, imgy)};
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnClose = [](TObject*, TCloseAction& Action) { Action = caFree; };
  clock.start();
}

void TFortschrittWinForm::FormCreate(TObject*) {
  if (oWinskal) SetScaled(oWinskal->Skal10(this, false));
}

void TFortschrittWinForm::DatenInForm(const TFortschrittWinRec& R) {
  if (!R.caption_text.isEmpty()) SetCaption(R.caption_text);
  lfortschritt->SetCaption(R.lFortschritt_caption);
  lfortschritt->Show();
  lfortschritt->Repaint();
  fortschritt->SetMax(R.Fortschritt_max);
  fortschritt->SetPosition(0);
  Button1->SetVisible(R.MitAbbruch);
  if (R.MitAbbruch) fortschritt->SetWidth(Button1->Left() - fortschritt->Left() - 8);
  barMax_ = R.Fortschritt_max;
  barWidth_ = fortschritt->Width();
  barShown_ = 0;
  Image1->SetLeft(fortschritt->Left());
  // The graph ends left of the rate beside it.
  Image1->SetWidth(std::min(fortschritt->Width(), Label1->Left() - 7 - fortschritt->Left()));
  mitgrafik = R.MitGrafik;
  if (mitgrafik) {
    TBitmap white(Image1->Width(), Image1->Height());
    Image1->SetPicture(white);
    punkte[0] = QPointF(Image1->Width() - 2, Image1->Height() - 2);
  } else {
    SetClientHeight(ClientHeight() - Image1->Height());
    Image1->Hide();
    Label1->Hide();
  }
}

int TFortschrittWinForm::barPixels(std::int32_t position, std::int32_t maximum) const {
  if (maximum <= 0) return 0;
  return static_cast<int>(std::clamp<qint64>(position, 0, maximum) * barWidth_ / maximum);
}

void TFortschrittWinForm::UpdateAnzeige(const QString& zeile, std::int32_t Progresspos, std::int32_t Progressmax,
                                        bool& Abbruch) {
  notedPos_ = -1;
  showProgress(zeile, Progresspos, Progressmax, false);
  Abbruch = Abbruchverlangt;
}

void TFortschrittWinForm::noteProgress(const QString& zeile, std::int32_t Progresspos) {
  notedLine_ = zeile;
  notedPos_ = Progresspos;
}

void TFortschrittWinForm::ModalFormShowsOver() {
  if (notedPos_ < 0) return;
  showProgress(notedLine_, notedPos_, barMax_, true);
  notedPos_ = -1;
}

void TFortschrittWinForm::showProgress(const QString& zeile, std::int32_t Progresspos, std::int32_t Progressmax,
                                       bool beforePause) {
  // A window the screen did not show yet when the run started paints as
  // soon as it shows.
  AwaitPainted(0);
  bool changed = false;
  if (!zeile.isEmpty() && zeile != lfortschritt->Caption()) {
    lfortschritt->SetCaption(zeile);
    lfortschritt->Repaint();
    changed = true;
  }
  if (Progresspos > 0) {
    const std::int32_t maximum = Progressmax > 0 ? Progressmax : barMax_;
    // The bar itself is touched only when a pixel of it moves.
    const int pixels = barPixels(Progresspos, maximum);
    if (pixels != barShown_ || maximum != barMax_) {
      if (maximum != barMax_) fortschritt->SetMax(maximum);
      fortschritt->SetPosition(Progresspos);
      fortschritt->Repaint();
      barMax_ = maximum;
      barShown_ = pixels;
      changed = true;
    }
  }
  if (mitgrafik) graphStep(Progresspos, Progressmax, beforePause);
  if (changed) BringToFront();
}

// ---- The rate graph

void TFortschrittWinForm::startGraph() {
  const int H = Image1->Height();
  startzeit = clock.elapsed();
  lastaktzeit = lastaktzeit2 = startzeit;
  lastprogresspos = 0;
  rate_ = -1;
  if (imgy == 0) imgy = H / 2;
  imgx = 1;
  punkte = {QPointF(Image1->Width() - 2, H - 2), QPointF(1, H - 2), QPointF(1, imgy)};
  drawGraph();
}

void TFortschrittWinForm::graphStep(std::int32_t Progresspos, std::int32_t Progressmax, bool beforePause) {
  if (lastaktzeit < 0 || Progresspos == 0) {
    startGraph();
    return;
  }
  const int W = Image1->Width(), H = Image1->Height();
  const qint64 now = clock.elapsed();
  const qint64 dt = now - lastaktzeit, dl = now - lastaktzeit2;
  if (Progressmax <= 0) return;
  const double x = double(W - 2) * Progresspos / Progressmax;
  // The graph advances by more than a pixel, more than 10 ms after its
  // last step; before a pause by any step on.
  const bool advances =
      beforePause ? dt > 0 && Progresspos > lastprogresspos : dt > 10 && (x - imgx > 1 || imgx <= 1);
  if (!advances) {
    if (beforePause) showRate(now);
    return;
  }
  const double rate = double(Progresspos - lastprogresspos) / double(dt);
  rate_ = rate;
  imgx = static_cast<int>(std::nearbyint(x));
  if (lastaktzeit == startzeit) skaly = rate;
  if (rate > skaly) {
    // A new peak: the points drawn so far move up to its scale.
    for (qsizetype i = 2; i < punkte.size(); ++i)
      punkte[i].setY(std::clamp(std::nearbyint(punkte[i].y() * skaly / rate), 1.0, double(H - 1)));
    skaly = rate;
  }
  if (skaly == 0) skaly = 1;
  imgy = std::clamp(static_cast<int>(std::nearbyint(rate / skaly * H * 0.5)), 1, H - 1);
  punkte.append(QPointF(imgx, imgy));
  punkte[0] = QPointF(imgx, H - 1);
  drawGraph();
  if (dl > 400 || beforePause) showRate(now);
  lastaktzeit = now;
  lastprogresspos = Progresspos;
}

QString progressRateText(double perSecond) {
  const QString number = perSecond < 9.95 ? QString::number(perSecond, 'f', 1).replace(u'.', u',')
                                          : QString::number(std::nearbyint(perSecond), 'f', 0);
  return number + QStringLiteral(" QSOs pro sec");
}

void TFortschrittWinForm::showRate(qint64 now) {
  if (rate_ < 0) return;
  const QString text = progressRateText(rate_ * 1000);
  if (text == Label1->Caption()) return;
  Label1->SetCaption(text);
  Label1->Repaint();
  lastaktzeit2 = now;
}

void TFortschrittWinForm::drawGraph() {
  const int W = Image1->Width(), H = Image1->Height();
  QImage picture(W, H, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setPen(kGraphFrame);
  painter.drawLine(0, 0, 0, H - 1);
  painter.drawLine(0, H - 1, W - 1, H - 1);
  painter.drawLine(0, 0, W - 1, 0);
  painter.drawLine(W - 1, 0, W - 1, H - 1);
  if (punkte.size() > 3) {
    // Filled as a closed area, outlined open: no edge back to the start.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGraphFill);
    painter.drawPolygon(QPolygonF(punkte), Qt::WindingFill);
    painter.setPen(kGraphLine);
    painter.drawPolyline(QPolygonF(punkte));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(kGraphMark);
    painter.drawLine(imgx, 10, imgx, H - 2);
  }
  painter.end();
  Image1->SetPicture(picture);
  Image1->Repaint();
}

// ---- The controller

TFortschrittWinCtrl::TFortschrittWinCtrl(TComponent* owner, const QString& Caption, const QString& zeile,
                                         std::int32_t Progressmax, bool mitAbbruch, bool isModal, bool mitgrafik)
    : aowner(owner),
      caption(Caption),
      Zeile(zeile),
      progressmax(Progressmax),
      MitAbbruch(mitAbbruch),
      modal(isModal),
      MitGrafik(mitgrafik) {}

TFortschrittWinCtrl::~TFortschrittWinCtrl() {
  if (TFortschrittWinForm* form = FortschrittWinForm.get()) form->Free();
}

bool TFortschrittWinCtrl::Execute() {
  auto* form = qy::createForm<TFortschrittWinForm>(aowner);
  FortschrittWinForm.reset(form);
  form->DatenInForm(TFortschrittWinRec{caption, Zeile, progressmax, MitAbbruch, MitGrafik});
  if (modal) {
    form->ShowTransparentModal();
  } else if (MitAbbruch) {
    // The caller's run lets the events be handled for the cancel button:
    // no other window may take input meanwhile, and the button must take
    // clicks also above a modal window the run was started from.
    form->ShowBlockingOthers();
  } else {
    form->Show();
    form->BringToFront();
  }
  // The run that follows handles no events until its first update, or
  // none at all: the window paints now.
  if (!modal) form->AwaitPainted(firstPaintMs);
  return true;
}

void TFortschrittWinCtrl::noteProgress(const QString& zeile, int Progresspos) {
  if (TFortschrittWinForm* form = FortschrittWinForm.get()) form->noteProgress(zeile, Progresspos);
}

namespace {
// A run that can be stopped stops at the end of the session.
bool sessionEnds() { return Application && Application->SessionEnding(); }
}  // namespace

void TFortschrittWinCtrl::UpdateAnzeige(const QString& zeile, int Progresspos, bool& Abbruch, int Neuprogressmax) {
  if (Neuprogressmax > 0) progressmax = Neuprogressmax;
  if (TFortschrittWinForm* form = FortschrittWinForm.get()) form->UpdateAnzeige(zeile, Progresspos, progressmax, Abbruch);
  if (MitAbbruch && sessionEnds()) Abbruch = true;
  // A click handled here is reported by the next call.
  if (MitAbbruch && Application) Application->ProcessMessages();
}

bool TFortschrittWinCtrl::cancelAsked() const {
  const TFortschrittWinForm* form = FortschrittWinForm.get();
  return (form && form->cancelAsked()) || (MitAbbruch && sessionEnds());
}

void TFortschrittWinCtrl::Bringtofront() {
  if (TFortschrittWinForm* form = FortschrittWinForm.get()) form->BringToFront();
}

TFortschrittWinForm* qy::shownProgressWindow() {
  for (int i = 0; Screen && i < Screen->FormCount(); ++i)
    if (auto* form = dynamic_cast<TFortschrittWinForm*>(Screen->Forms(i)); form && form->Visible()) return form;
  return nullptr;
}

std::unique_ptr<qy::ProgressWindow> qy::FortschrittWindows::Init(const ProgressSetup& setup) const {
  return std::make_unique<TFortschrittWinCtrl>(Application, setup.Caption, setup.Zeile, setup.Progressmax,
                                               setup.MitAbbruch, setup.modal, setup.mitgrafik);
}
