/*
 * Paints the whole button without the inherited Paint, reading the state afresh at every call:
 * edge or face first, then the rounded rectangle, then the caption on top.
 */
#include "controls/buttons/zevbtn.h"

TZevBtn::TZevBtn(TComponent* AOwner) : TSpeedButton(AOwner) {
  SetFlat(true);
  SetTransparent(true);
}

void TZevBtn::Paint() {
  TCanvas* canvas = Canvas();
  canvas->Font()->Assign(*Font());
  const QRect rect = ClientRect();
  // The edge while down or under the pointer, else the face colour.
  if (Down() || (MouseInControl() && Enabled())) {
    qy::drawEdge(canvas, rect, Down());
  } else if (!Transparent()) {
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(rect);
  }
  canvas->Brush()->SetColor(zevcolor);
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Pen()->SetColor(clBlack);
  canvas->Pen()->SetStyle(psSolid);
  // Comes after the black pen is set, so that silver wins for both frame and caption.
  if (!Enabled()) {
    canvas->Font()->SetColor(clSilver);
    canvas->Pen()->SetColor(clSilver);
  }
  canvas->RoundRect(1, 1, Width() - 1, Height() - 1, 10, 10);
  // With a clear brush the caption gets no filled box behind it on the rounded face.
  canvas->Brush()->SetStyle(bsClear);
  const QString text = Caption();
  canvas->TextOut((Width() - canvas->TextWidth(text)) / 2, (Height() - canvas->TextHeight(text)) / 2, text);
}
