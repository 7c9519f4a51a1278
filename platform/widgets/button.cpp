#include "platform/widgets/button.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/widgets/form.h"

namespace {
constexpr int kGlyphSpacing = 4;
}

// ---- TButton

TButton::TButton(TComponent* AOwner) : QtControl(AOwner) {
  SetTabStop(true);
  SetBounds(0, 0, 75, 25);
  // Mouse, Space and shortcuts all end in QAbstractButton::clicked.
  QObject::connect(this, &QAbstractButton::clicked, this, [this] { qy::guarded([this] { Click(); }); });
}

void TButton::SetDefault(bool on) {
  default_ = on;
  setDefault(on);
}

void TButton::SetWordWrap(bool on) {
  wordWrap_ = on;
  Invalidate();
}

void TButton::Click() {
  if (TForm* form = GetParentForm(this); form && modalResult_ != mrNone)
    form->SetModalResult(modalResult_);
  TWinControl::Click();
}

bool TButton::answersEnter() const {
  // The form's focused control, also while the window is not the active one.
  const TForm* form = GetParentForm(this);
  QWidget* focus = form ? form->qtWidget()->focusWidget() : nullptr;
  if (focus == qtWidget()) return true;
  return default_ && !dynamic_cast<TButton*>(focus ? qy::controlOf(focus) : nullptr);
}

bool TButton::DialogKey(TKeyCode key, TShiftState shift) {
  if (shift != 0 || !CanFocus()) return false;
  if ((key == VK_RETURN && answersEnter()) || (key == VK_ESCAPE && cancel_)) {
    Click();
    return true;
  }
  return false;
}

void TButton::CaptionChanged() {
  // The Qt text gives the Alt shortcut and the accessible name; the caption
  // is drawn by Paint().
  setText(Caption());
  Invalidate();
}

int TButton::captionFlags() const {
  return Qt::AlignCenter | Qt::TextShowMnemonic | (wordWrap_ ? Qt::TextWordWrap : 0);
}

void TButton::Paint() {
  QPainter* painter = Canvas()->painter();
  painter->setFont(Font()->qfont());
  painter->setPen(Enabled() ? qy::toQColor(Font()->Color()) : qy::toQColor(clGrayText));
  painter->drawText(captionRect(), captionFlags(), Caption());
}

void TButton::paintEvent(QPaintEvent*) {
  {
    QStylePainter face(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    face.drawControl(QStyle::CE_PushButton, option);
  }
  QPainter painter(this);
  qy::guarded([this, &painter] { qtPaint(&painter); });
}

// ---- TBitBtn

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner) {}

void TBitBtn::SetGlyph(const QPixmap& glyph) {
  glyph_ = glyph;
  Invalidate();
}

void TBitBtn::SetLayout(TButtonLayout layout) {
  layout_ = layout;
  Invalidate();
}

QRect TBitBtn::glyphRect() const {
  if (glyph_.isNull()) return QRect();
  const QSize g = glyph_.deviceIndependentSize().toSize();
  const QSize text = textSize();
  const int w = ClientWidth(), h = ClientHeight();
  switch (layout_) {
    case blGlyphTop:
    case blGlyphBottom: {
      const int block = g.height() + kGlyphSpacing + text.height();
      const int top = (h - block) / 2;
      return QRect((w - g.width()) / 2, layout_ == blGlyphTop ? top : top + block - g.height(),
                   g.width(), g.height());
    }
    case blGlyphLeft:
    case blGlyphRight: {
      const int block = g.width() + kGlyphSpacing + text.width();
      const int left = (w - block) / 2;
      return QRect(layout_ == blGlyphLeft ? left : left + block - g.width(), (h - g.height()) / 2,
                   g.width(), g.height());
    }
  }
  return QRect();
}

QSize TBitBtn::textSize() const {
  return QFontMetrics(Font()->qfont()).boundingRect(TButton::captionRect(), captionFlags(), Caption()).size();
}

QRect TBitBtn::captionRect() const {
  const QRect glyph = glyphRect();
  if (glyph.isNull()) return TButton::captionRect();
  const QSize text = textSize();
  switch (layout_) {
    case blGlyphTop: return QRect(QPoint((ClientWidth() - text.width()) / 2, glyph.bottom() + 1 + kGlyphSpacing), text);
    case blGlyphBottom:
      return QRect(QPoint((ClientWidth() - text.width()) / 2, glyph.top() - kGlyphSpacing - text.height()), text);
    case blGlyphLeft:
      return QRect(QPoint(glyph.right() + 1 + kGlyphSpacing, (ClientHeight() - text.height()) / 2), text);
    case blGlyphRight:
      return QRect(QPoint(glyph.left() - kGlyphSpacing - text.width(), (ClientHeight() - text.height()) / 2), text);
  }
  return TButton::captionRect();
}

void TBitBtn::Paint() {
  if (const QRect glyph = glyphRect(); !glyph.isNull()) {
    QPainter* painter = Canvas()->painter();
    if (Enabled())
      painter->drawPixmap(glyph, glyph_);
    else
      style()->drawItemPixmap(painter, glyph, Qt::AlignCenter,
                              style()->generatedIconPixmap(QIcon::Disabled, glyph_, nullptr));
  }
  TButton::Paint();
}
