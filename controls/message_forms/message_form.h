#pragma once
// The common build of the message forms: a picture, a bold heading, the
// text and a row of buttons below a line, on a form that sizes itself to
// its text.
//
//   Panel1 (client)  Image1 at 24,16   Label1 (heading) at 128,16
//                                      Label2 (text) at 128,48
//   Panel2 (bottom, 66 high)  Bevel1 at 0,20   buttons at top 25, 35 high
//
// The normal forms show heading and text as labels; the screen-reader forms
// as static texts with tab stops, so that a screen reader reaches them with
// the Tab key. Sizes are design units (pixels at 96 pixels per inch),
// converted with Wert2ScreenX. A text taller than the screen leaves room
// for scrolls in a box (textBox) at its place: the form stays on the
// screen, and all of its text can be read. Beside a run's progress window
// the room is what the screen leaves beside that window, so that the
// run's "Abbrechen" stays free.

#include "controls/buttons/vqbitbtn.h"
#include "controls/message_forms/message_pictures.h"
#include "controls/panels/vqpanel.h"
#include "foundation/forms/vqform.h"
#include "platform/widgets/bevel.h"
#include "platform/widgets/image.h"
#include "platform/widgets/scroll_box.h"

namespace qy {

// How a form fits itself to its text; one row per form.
struct MessageFit {
  // Extra outer height over the content: C caption bar, F frame height.
  enum class Extra {
    ScaledCaptionFramePlus10,      // V(C + F, Height) + V(10, No)
    ScaledTwoCaptionsFramePlus10,  // V(2C + F, Height) + V(10, No)
    CaptionFramePlus10,            // C + F + V(10, No)
    TwoCaptionsFrame,              // 2C + F
  };
  bool headingRule;       // at least as wide as the heading needs
  bool cancelRule;        // at least V(420) while the cancel button shows
  enumFontFaktor k1;      // kind of V(580) that the text width is divided by
  enumFontFaktor k2;      // kind of the line height V(15)
  int a;                  // extra height of a wrapped text, V(a, k3)
  enumFontFaktor k3;
  Extra e;
};

struct MessageFormLook {
  const char* name;
  bool screenReader;       // static texts with tab stops instead of labels
  MessagePicture picture;
  QString title;           // default window title
  QString heading;         // default heading
  bool onTop;
  bool escapeCancels;      // Escape gives modal result 2
};

class MessageForm : public TvqForm {
 public:
  TvqPanel* Panel1 = nullptr;
  TImage* Image1 = nullptr;
  TControl* Label1 = nullptr;  // TLabel, or TStaticText in the screen-reader forms
  TControl* Label2 = nullptr;
  TvqPanel* Panel2 = nullptr;
  TBevel* Bevel1 = nullptr;
  // The box Label2 scrolls in while its text is taller than the screen
  // leaves room for; made when first needed, hidden otherwise.
  TScrollBox* textBox = nullptr;

 protected:
  MessageForm(TComponent* aowner, const MessageFormLook& look);

  TvqBitBtn* addButton(const QString& name, TvqBitBtnKind kind, int left, int width);
  // Gives the button the kind (also for the newer layout) and the kind's
  // caption in the user's language.
  void setButtonKind(TvqBitBtn* button, TvqBitBtnKind kind);
  // Called once the buttons exist: Panel2 places them from now on.
  void buttonsBuilt();

  // Window title: "   " + caption; an empty caption gives the default
  // title, or none with clearWhenEmpty. The same for the heading.
  void setTitle(const QString& caption, bool clearWhenEmpty);
  void setHeading(const QString& heading, bool clearWhenEmpty);

  // Label2 back on Panel1 where it scrolled in textBox, so that its place
  // can be set as the form's design has it.
  void unscrollText();

  // Fits the form to its text. unwrapFirst lets a label take the width of
  // its text first; centreShortText centres a text without heading that is
  // lower than the picture on the picture.
  void fitToText(const MessageFit& fit, bool mitcancel, bool unwrapFirst, bool centreShortText);

  // The creation handler: the scaling flag, then the suite's look.
  virtual void FormCreate(TObject* Sender);
  // Escape gives modal result 2; with swallowsEscape the key ends there.
  void FormKeyDown(TObject* Sender, TKeyCode& Key, TShiftState Shift);
  bool swallowsEscape = false;
  // Centred on the screen, or beside a progress window that shows: over
  // it, the notice would hide its "Abbrechen".
  void applyPosition() override;
  // Places the buttons when Panel2 changes its size: one button centred.
  virtual void Panel2Resize(TObject* Sender);
  QList<TvqBitBtn*> buttons;

 private:
  // Size of the text on one line per line break (wrapWidth 0), or broken
  // into lines of wrapWidth.
  QSize textExtent(int wrapWidth) const;
  // The outer height of the form with that client height.
  int framedHeight(int clientHeight) const;
  // The room on the screen the form with that client size may take: the
  // work area, or beside a progress window that shows, the room that
  // keeps the window free (its text scrolls when it is taller).
  QRect room(int clientWidth, int clientHeight);
  // The distance the form keeps from a run's progress window.
  int gapToRun();
  // Label2 in textBox, which shows height pixels of it.
  void scrollText(int height);
  // The width the visible buttons need side by side, with a gap around each.
  int buttonRowWidth();

  MessageFormLook look_;
};

}  // namespace qy
