/*
 * Gives a button its caption, glyph and behaviour from a single kind. SetvqKind takes caption and
 * modal result from lookOf and the picture from glyphOf, and Click later uses the stored kind to
 * decide whether to close the form.
 */
#include "foundation/forms/vqbitbtn.h"

#include <QPainter>
#include <QPainterPath>

#include "foundation/trace/language.h"
#include "platform/widgets/form.h"

namespace {

struct KindLook {
  QString caption;
  TModalResult modalResult;
};

KindLook lookOf(TvqBitBtnKind kind) {
  switch (kind) {
    case bkYes: return {TextDeutschEnglisch(QStringLiteral("&Ja"), QStringLiteral("&Yes")), mrYes};
    case bkNo: return {TextDeutschEnglisch(QStringLiteral("&Nein"), QStringLiteral("&No")), mrNo};
    case bkCancel:
      return {TextDeutschEnglisch(QStringLiteral("Abbrechen"), QStringLiteral("Cancel")), mrCancel};
    case bkClose:
      // No modal result is needed, because Click closes the form itself.
      return {TextDeutschEnglisch(QStringLiteral("&Schließen"), QStringLiteral("&Close")), mrNone};
    case bkWeiter:
      return {TextDeutschEnglisch(QStringLiteral("&Weiter"), QStringLiteral("&Continue")), 15};
    case bkGAmpelgelb:
      return {TextDeutschEnglisch(QStringLiteral("Warte"), QStringLiteral("Wait")), mrNone};
    case bkCustom: break;
  }
  return {QString(), mrNone};
}

// The kind's glyph, 16 x 16: a tick, a cross, an arrow or a yellow light.
QPixmap glyphOf(TvqBitBtnKind kind) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const auto pen = [&p](QColor color) { p.setPen(QPen(color, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); };
  switch (kind) {
    case bkYes:
      pen(QColor(0, 140, 0));
      p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
      break;
    case bkNo:
    case bkCancel:
    case bkClose:
      // The three kinds share the cross; closing is grey, refusing and cancelling are red.
      pen(kind == bkClose ? QColor(60, 60, 60) : QColor(200, 0, 0));
      p.drawLine(QPointF(4, 4), QPointF(12, 12));
      p.drawLine(QPointF(12, 4), QPointF(4, 12));
      break;
    case bkWeiter: {
      pen(QColor(0, 110, 200));
      p.drawLine(QPointF(3, 8), QPointF(12, 8));
      p.drawPolyline(QPolygonF({QPointF(8.5, 4), QPointF(12.5, 8), QPointF(8.5, 12)}));
      break;
    }
    case bkGAmpelgelb:
      p.setPen(QPen(QColor(120, 100, 0), 1));
      p.setBrush(QColor(255, 200, 0));
      p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
      break;
    case bkCustom: return QPixmap();
  }
  return pixmap;
}

}  // namespace

TvqBitBtn::TvqBitBtn(TComponent* AOwner) : TBitBtn(AOwner) {}

void TvqBitBtn::SetvqKind(TvqBitBtnKind kind) {
  vqKind_ = kind;
  // A custom button keeps its present caption, glyph, modal result and flags, including those an
  // earlier kind has set.
  if (kind == bkCustom) return;
  const KindLook look = lookOf(kind);
  SetCaption(look.caption);
  SetGlyph(glyphOf(kind));
  SetModalResult(look.modalResult);
  // Both flags are set for every kind but bkCustom, so a change from bkYes to bkNo also takes
  // Default away again.
  SetDefault(kind == bkYes);
  SetCancel(kind == bkCancel || kind == bkNo);
}

// On a form, a bkClose button does not reach TBitBtn::Click, so what a plain click does is left
// out. Without a parent form it clicks like the others.
void TvqBitBtn::Click() {
  if (vqKind_ == bkClose) {
    if (TForm* form = GetParentForm(this)) {
      form->Close();
      return;
    }
  }
  TBitBtn::Click();
}
