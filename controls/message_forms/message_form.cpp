#include "controls/message_forms/message_form.h"

#include "controls/message_forms/notice_placement.h"
#include "controls/progress/fortschritt.h"
#include "foundation/forms/layout_access.h"
#include "foundation/forms/winskal.h"
#include "foundation/trace/language.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/button.h"
#include "platform/widgets/frame_metrics.h"
#include "platform/widgets/label.h"
#include "platform/widgets/static_text.h"

namespace qy {
namespace {

TControl* makeText(TvqForm* form, bool screenReader, const QString& name, TWinControl* parent, QRect bounds) {
  if (!screenReader) return build<TLabel>(form, name, parent, bounds);
  auto* staticText = build<TStaticText>(form, name, parent, bounds);
  staticText->SetTabStop(true);
  return staticText;
}

// Line breaks of a text: CR LF, CR and LF each count once.
int lineBreaks(const QString& text) {
  int count = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('\r')) {
      ++count;
      if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
    } else if (text[i] == QLatin1Char('\n')) {
      ++count;
    }
  }
  return count;
}

// The frame the desktop draws around the window's client area.
QMargins frameMarginsOf(const TForm* window) {
  const QRect frame = window->BoundsRect();
  const QPoint origin = window->ClientOrigin();
  return {origin.x() - frame.left(), origin.y() - frame.top(),
          frame.right() - (origin.x() + window->ClientWidth() - 1),
          frame.bottom() - (origin.y() + window->ClientHeight() - 1)};
}

}  // namespace

MessageForm::MessageForm(TComponent* aowner, const MessageFormLook& look) : TvqForm(aowner), look_(look) {
  SetName(QString::fromLatin1(look.name));
  SetBorderStyle(bsDialog);
  SetColor(clBtnFace);
  SetPosition(poScreenCenter);
  if (look.onTop) SetFormStyle(fsStayOnTop);
  Font()->SetName(QStringLiteral("Arial"));
  Font()->SetHeight(-12);
  SetClientWidth(446);
  SetClientHeight(198);
  SetCaption(look.title);
  if (look.escapeCancels) {
    SetKeyPreview(true);
    OnKeyDown = [this](TObject* sender, TKeyCode& key, TShiftState shift) { FormKeyDown(sender, key, shift); };
  }
  OnCreate = [this](TObject* sender) { FormCreate(sender); };

  Panel1 = build<TvqPanel>(this, "Panel1", this, QRect(), alClient);
  Panel1->SetBevelOuter(bvNone);
  Panel1->SetBorderColor(clBlack);
  Panel1->SetShadow(false);

  Image1 = build<TImage>(this, "Image1", Panel1, {24, 16, 0, 0});
  Image1->SetTransparent(true);
  Image1->SetAutoSize(true);
  Image1->SetPicture(messagePicture(look.picture));

  Label1 = makeText(this, look.screenReader, "Label1", Panel1, {128, 16, 0, 0});
  Label1->Font()->SetName(QStringLiteral("Arial"));
  Label1->Font()->SetHeight(-13);
  Label1->Font()->SetStyle(fsBold);
  Label1->SetCaption(look.heading);
  Label2 = makeText(this, look.screenReader, "Label2", Panel1, {128, 48, 0, 0});

  Panel2 = build<TvqPanel>(this, "Panel2", Panel1, {0, 0, 0, 66}, alBottom);
  Panel2->SetBevelOuter(bvNone);

  Bevel1 = build<TBevel>(this, "Bevel1", Panel2, {0, 20, Panel2->ClientWidth(), 2});
  Bevel1->SetShape(bsBottomLine);
}

TvqBitBtn* MessageForm::addButton(const QString& name, TvqBitBtnKind kind, int left, int width) {
  auto* button = build<TvqBitBtn>(this, name, Panel2, {left, 25, width, 35});
  setButtonKind(button, kind);
  buttons.append(button);
  return button;
}

void MessageForm::setButtonKind(TvqBitBtn* button, TvqBitBtnKind kind) {
  button->SetvqKind(kind);
  button->SetvqKindQy5(kind);
  // The kinds bring German captions; the forms speak the user's language.
  const char* english = nullptr;
  switch (kind) {
    case bkYes: english = "&Yes"; break;
    case bkNo: english = "&No"; break;
    case bkCancel: english = "Cancel"; break;
    case bkClose: english = "&Close"; break;
    case bkWeiter: english = "&Continue"; break;
    case bkGAmpelgelb: english = "Wait"; break;
    default: return;
  }
  button->SetCaption(TextDeutschEnglisch(button->Caption(), QString::fromLatin1(english)));
}

void MessageForm::buttonsBuilt() {
  Panel2->OnResize = [this](TObject* sender) { Panel2Resize(sender); };
  Panel2Resize(Panel2);
}

void MessageForm::setTitle(const QString& caption, bool clearWhenEmpty) {
  if (!caption.isEmpty())
    SetCaption(QStringLiteral("   ") + caption);
  else
    SetCaption(clearWhenEmpty ? QString() : look_.title);
}

void MessageForm::setHeading(const QString& heading, bool clearWhenEmpty) {
  if (!heading.isEmpty())
    Label1->SetCaption(heading);
  else
    Label1->SetCaption(clearWhenEmpty ? QString() : look_.heading);
}

void MessageForm::FormCreate(TObject*) {
  if (oWinskal) SetScaled(oWinskal->Skal10(this, false));
  Hook<LayoutAccess>::get().FormLayout(this, true, true);
}

void MessageForm::FormKeyDown(TObject*, TKeyCode& Key, TShiftState) {
  if (Key != VK_ESCAPE) return;
  SetModalResult(mrCancel);
  if (swallowsEscape) Key = 0;
}

void MessageForm::applyPosition() {
  TvqForm::applyPosition();
  const TFortschrittWinForm* progress = shownProgressWindow();
  if (!progress) {
    // Centred on the screen, a form as tall as the room the desktop's
    // panels leave would reach under one of them.
    const QRect room = Monitor().WorkareaRect();
    if (room.isEmpty()) return;
    const int lowest = std::max(room.top(), room.bottom() + 1 - framedHeight(ClientHeight()));
    const int top = std::clamp(Top(), room.top(), lowest);
    if (top != Top()) SetTop(top);
    return;
  }
  // The notice's frame is known only once it shows; the progress window's
  // frame, drawn by the same desktop, tells its size beforehand.
  const QRect own = QRect(Left(), Top(), ClientWidth(), ClientHeight()).marginsAdded(frameMarginsOf(progress));
  const TButton* abbrechen = progress->Button1;
  const QRect keepFree(abbrechen->ClientOrigin(), QSize(abbrechen->Width(), abbrechen->Height()));
  const QRect place =
      besideWindow(own, progress->BoundsRect(), keepFree, progress->Monitor().WorkareaRect(), gapToRun());
  SetBounds(place.left(), place.top(), Width(), Height());
}

int MessageForm::gapToRun() { return Wert2ScreenX(8, eFontFaktorNo); }

QRect MessageForm::room(int clientWidth, int clientHeight) {
  const TFortschrittWinForm* progress = shownProgressWindow();
  if (!progress) return centringMonitor().WorkareaRect();
  const QMargins margins = frameMarginsOf(progress);
  return roomBesideWindow(QSize(clientWidth + margins.left() + margins.right(), framedHeight(clientHeight)),
                          progress->BoundsRect(), progress->Monitor().WorkareaRect(), gapToRun());
}

void MessageForm::Panel2Resize(TObject*) {
  const int W = Panel2->ClientWidth();
  Bevel1->SetWidth(W);
  if (buttons.size() == 1) buttons[0]->SetLeft(W / 2 - buttons[0]->Width() / 2);
}

int MessageForm::buttonRowWidth() {
  const int gap = Wert2ScreenX(5, eFontFaktorWidth);
  int width = gap;
  for (const TvqBitBtn* button : buttons)
    if (button->Visible()) width += button->Width() + gap;
  return width;
}

int MessageForm::framedHeight(int clientHeight) const {
  // The desktop draws the frame once the form shows; until then the
  // frame of the form's own metrics stands for it.
  return clientHeight + std::max(Height() - ClientHeight(), captionBarHeight(this) + 2 * frameBorderHeight(this));
}

void MessageForm::unscrollText() {
  if (!textBox || Label2->Parent() != textBox) return;
  Label2->SetParent(Panel1);
  Label2->SetBounds(textBox->Left(), textBox->Top(), Label2->Width(), Label2->Height());
  textBox->SetVisible(false);
}

void MessageForm::scrollText(int height) {
  if (!textBox) {
    textBox = build<TScrollBox>(this, "textBox", Panel1, QRect());
    textBox->SetBorderStyle(bsNone);
    textBox->SetParentColor(true);
    textBox->HorzScrollBar()->SetVisible(false);
    textBox->VertScrollBar()->SetIncrement(Wert2ScreenX(15, eFontFaktorHeight));
  }
  // The scroll bar keeps a little clear of the text's longest line.
  const int beside = Wert2ScreenX(8, eFontFaktorWidth) + textBox->VertScrollBar()->Thickness();
  textBox->SetBounds(Label2->Left(), Label2->Top(), Label2->Width() + beside, height);
  textBox->SetVisible(true);
  Label2->SetParent(textBox);
  // The box scrolls to the text's last line and no further: the label is
  // as tall as its text, not as the line count the form's size is
  // estimated by, which runs past a long text's end.
  Label2->SetBounds(0, 0, Label2->Width(), std::min(Label2->Height(), textExtent(Label2->Width()).height()));
  textBox->VertScrollBar()->SetPosition(0);
}

QSize MessageForm::textExtent(int wrapWidth) const {
  QString text = Label2->Caption();
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  TCanvas* canvas = Label2->Canvas();
  canvas->Font()->Assign(*Label2->Font());
  QRect bounds(0, 0, wrapWidth > 0 ? wrapWidth : 100000, 100000);
  canvas->TextRect(bounds, text, wrapWidth > 0 ? TTextFormat(tfCalcRect | tfWordBreak) : tfCalcRect);
  return bounds.size();
}

void MessageForm::fitToText(const MessageFit& fit, bool mitcancel, bool unwrapFirst, bool centreShortText) {
  auto* label = dynamic_cast<TLabel*>(Label2);
  const auto V = [this](int n, enumFontFaktor k) { return Wert2ScreenX(n, k); };
  unscrollText();
  if (unwrapFirst && label) label->SetWordWrap(false);

  int w = std::max(V(20, eFontFaktorWidth) + Label2->Left() + Label2->Width(), V(320, eFontFaktorWidth));
  if (fit.headingRule)
    w = std::max(w, V(20, eFontFaktorWidth) + Label1->Left() + Label1->Width());
  if (fit.cancelRule && mitcancel) w = std::max(w, V(420, eFontFaktorWidth));
  w = std::max(w, buttonRowWidth());

  if (w > V(600, eFontFaktorWidth)) {
    // The line count comes from the width of the text on one line, also
    // when the label was wrapped before (a form laid out again).
    const int textWidth = textExtent(0).width();
    if (label) label->SetWordWrap(true);
    const int n = textWidth / std::max(1, V(580, fit.k1));
    Label2->SetHeight((n + 1) * V(15, fit.k2) + lineBreaks(Label2->Caption()) * V(15, eFontFaktorHeight));
    Label2->SetWidth(V(580, eFontFaktorWidth));
    Label2->SetHeight(Label2->Height() + V(fit.a, fit.k3));
    // Lines that break more often than the count above assumes still
    // show whole.
    Label2->SetHeight(std::max(Label2->Height(), textExtent(Label2->Width()).height()));
    w = V(20, eFontFaktorWidth) + Label2->Left() + Label2->Width();
  }
  if (centreShortText && Label1->Caption().isEmpty() && Label2->Height() < Image1->Height())
    Label2->SetTop(Image1->Top() + (Image1->Height() - Label2->Height()) / 2);

  int h = std::max(Label2->Top() + Label2->Height() + Panel2->Height(),
                   Image1->Top() + Image1->Height() + Panel2->Height());
  const int C = captionBarHeight(this);
  const int F = frameBorderHeight(this);
  int e = 0;
  switch (fit.e) {
    case MessageFit::Extra::ScaledCaptionFramePlus10:
      e = V(C + F, eFontFaktorHeight) + V(10, eFontFaktorNo);
      break;
    case MessageFit::Extra::ScaledTwoCaptionsFramePlus10:
      e = V(2 * C + F, eFontFaktorHeight) + V(10, eFontFaktorNo);
      break;
    case MessageFit::Extra::CaptionFramePlus10: e = C + F + V(10, eFontFaktorNo); break;
    case MessageFit::Extra::TwoCaptionsFrame: e = 2 * C + F; break;
  }
  // A form taller than the room it may take would hide its button and
  // the end of its text: the text scrolls in the height left, beside its
  // scroll bar. The room is the screen's; beside a run's progress window,
  // the room that keeps the window and its "Abbrechen" free.
  const QRect room = this->room(w, h + e - (C + 2 * F));
  const int excess = framedHeight(h + e - (C + 2 * F)) - room.height();
  if (!room.isEmpty() && excess > 0 && Label2->Height() > Image1->Height()) {
    const int shown = std::max(Label2->Height() - excess, Image1->Height());
    h -= Label2->Height() - shown;
    scrollText(shown);
    w = std::max(w, V(20, eFontFaktorWidth) + textBox->Left() + textBox->Width());
  }
  // The outer height h + e, less the caption bar and the frame above and
  // below, is the client height.
  SetClientWidth(w);
  SetClientHeight(h + e - (C + 2 * F));
}

}  // namespace qy
