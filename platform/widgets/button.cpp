/*
 * Wraps a Qt push button whose style draws the bare face, while Paint() adds the caption and, in
 * TBitBtn, the glyph. Mouse, Space and shortcuts arrive through Qt's clicked signal, Enter and
 * Escape through DialogKey(); both paths end in Click(), which passes the modal result on before
 * the base class's Click(). TBitBtn changes the drawing alone: it overrides captionRect(), and the
 * inherited Paint() writes the caption wherever that puts it.
 */
#include "platform/widgets/button.h"
#include "platform/widgets/text_fit.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/widgets/form.h"
#include "platform/widgets/qt_access.h"
#include "platform/widgets/widget_bridge.h"

namespace {

constexpr int kGlyphSpacing = 4;

// The style draws the button's face; the button's Paint() draws glyph and
// caption over it.
class ButtonWidget : public qy::Bridge<QPushButton> {
 public:
  bool ownerDrawn = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!ownerDrawn) {
      QStylePainter face(this);
      QStyleOptionButton option;
      initStyleOption(&option);
      // Text and icon are taken out of the option because the widget does hold the caption as its
      // text; left in, the caption would be drawn twice.
      option.text.clear();
      option.icon = QIcon();
      face.drawControl(QStyle::CE_PushButton, option);
    }
    TControl* c = control();
    if (!c) return;
    QPainter painter(this);
    qy::guarded([c, &painter] { qy::ControlEvents::paint(c, &painter); });
  }
};

// The cast holds because the TButton constructor hands a ButtonWidget to the base class.
QPushButton* pushButton(const TButton* button) { return static_cast<QPushButton*>(qy::qtWidget(button)); }

}  // namespace

// ---- TButton

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner, new ButtonWidget) {
  auto* widget = static_cast<ButtonWidget*>(pushButton(this));
  widget->setClicksOnRelease(false);
  SetTabStop(true);
  SetBounds(0, 0, 75, 25);
  // Mouse, Space and shortcuts all end in QAbstractButton::clicked.
  QObject::connect(widget, &QAbstractButton::clicked, widget, [this] { qy::guarded([this] { Click(); }); });
}

void TButton::SetDefault(bool on) {
  default_ = on;
  pushButton(this)->setDefault(on);
}

bool TButton::Pressed() const { return pushButton(this)->isDown(); }

void TButton::SetOwnerDrawn(bool on) {
  static_cast<ButtonWidget*>(pushButton(this))->ownerDrawn = on;
  Invalidate();
}

// Qt clicks on release only if the button is still down, so lifting it here drops the click.
void TButton::CancelPress() { pushButton(this)->setDown(false); }

void TButton::SetWordWrap(bool on) {
  wordWrap_ = on;
  Invalidate();
}

void TButton::Click() {
  // The result is set before the base call, so code run by that call finds it already on the form.
  // With mrNone the form is left alone.
  if (TForm* form = GetParentForm(this); form && modalResult_ != mrNone)
    form->SetModalResult(modalResult_);
  TWinControl::Click();
}

bool TButton::AnswersEnter() const {
  // The form's focused control, also while the window is not the active one.
  const TForm* form = GetParentForm(this);
  QWidget* focus = form ? qy::qtWidget(form)->focusWidget() : nullptr;
  if (focus == qy::qtWidget(this)) return true;
  // The default button steps back only for another TButton. With the focus in an edit, or nowhere,
  // the cast gives null and the default button answers.
  return default_ && !dynamic_cast<TButton*>(focus ? qy::controlOf(focus) : nullptr);
}

bool TButton::DialogKey(TKeyCode key, TShiftState shift) {
  // A key held with any shift state is refused, as is a button that cannot take the focus; false
  // tells the caller that the key was not used here.
  if (shift != 0 || !CanFocus()) return false;
  if ((key == VK_RETURN && AnswersEnter()) || (key == VK_ESCAPE && cancel_)) {
    Click();
    return true;
  }
  return false;
}

void TButton::CaptionChanged() {
  // The Qt text gives the Alt shortcut and the accessible name; the caption
  // is drawn by Paint().
  pushButton(this)->setText(Caption());
  Invalidate();
}

// Measuring in TBitBtn::textSize() and drawing in Paint() share these flags, so that the measured
// block matches the text drawn.
int TButton::captionFlags() const {
  return Qt::AlignCenter | Qt::TextShowMnemonic | (wordWrap_ ? Qt::TextWordWrap : 0);
}

void TButton::Paint() {
  QPainter* painter = Canvas()->painter();
  painter->setFont(Font()->qfont());
  painter->setPen(qy::toQColor(Enabled() ? ReadableInk(Font()->Color(), ShownBackground()) : clGrayText));
  qy::noteTextDrawn(painter, captionRect(), captionFlags(), Caption());
  painter->drawText(captionRect(), captionFlags(), Caption());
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

// Centres glyph, gap and text as one block. With a client area of 75 by 25, a 16 by 16 glyph and
// text of 30 by 13, the block is 16 + 4 + 30 = 50 wide and starts at 12; the glyph sits at (12, 4)
// for blGlyphLeft and at (46, 4) for blGlyphRight.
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
  // Measures within the base class's caption area on purpose: the overridden captionRect() calls
  // glyphRect(), which calls this method, and would recurse without end.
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
      // QRect::right() is the last column inside the rectangle, hence the + 1. A glyph over
      // columns 12 to 27 puts the text at 27 + 1 + 4 = 32.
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
    else if (QStyle* style = qy::qtWidget(this)->style())
      style->drawItemPixmap(painter, glyph, Qt::AlignCenter,
                            style->generatedIconPixmap(QIcon::Disabled, glyph_, nullptr));
  }
  // The base method calls the virtual captionRect(), so the caption lands beside the glyph without
  // more code here.
  TButton::Paint();
}
