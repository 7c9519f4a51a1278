/*
 * Turns the typed edit into a date or time field with step arrows and a drop-down. The text is the
 * value: arrows, calendar and time picker write it in a fixed picture, and leaving the field
 * completes what was typed. CalBG carries both the calendar and the picker, and toggleDropDown
 * places it and shows the one that ZeitStattDatum selects. resizeStep keeps button and arrows at
 * the right edge and passes on to textMargins, which keeps the text clear of them.
 */
#include "controls/edits/vqdatum.h"

#include "controls/buttons/vqbitbtn.h"
#include "controls/control_look.h"
#include "controls/edits/vqcalendarview.h"
#include "foundation/dates/vqdates.h"
#include "foundation/forms/layout_access.h"
#include "foundation/forms/vqform.h"
#include "foundation/forms/winskal.h"
#include "foundation/program_hooks.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/time_picker.h"
#include "platform/widgets/up_down.h"

namespace {
const QString kDatePicture = QStringLiteral("dd.mm.yyyy");
const QString kTimePicture = QStringLiteral("hh:mm");

// A day number of the layer's date.
std::int32_t dayNumberOf(const QDate& date) {
  // An invalid date becomes BadDate instead of being passed to the conversion.
  return date.isValid() ? oDates->DMYtoDate(date.day(), date.month(), date.year()) : BadDate;
}
QDate calendarDate(std::int32_t day) {
  std::int32_t d = 0, m = 0, y = 0;
  oDates->DateToDMY(day, d, m, y);
  return QDate(y, m, d);
}
// The text read as a date, today for an invalid one.
std::int32_t dateOrToday(const QString& text) {
  const std::int32_t day = oDates->DateStringToDate(text, kDatePicture);
  // Gives the arrows and the calendar a starting point when the field is empty or unreadable.
  return day == BadDate ? oDates->Today() : day;
}
// The frame of a single-bordered edit, on each side.
constexpr int kFrameWidth = 2;
// A design value of the main scaling window.
int mainWindowUnits(int value, enumFontFaktor factor) {
  TvqForm* main = oProgrammFkt ? oProgrammFkt->GetHauptSkalForm() : nullptr;
  return main ? main->Wert2ScreenX(value, factor) : value;
}
}  // namespace

TvqDatum::TvqDatum(TComponent* AOwner) : TvqEdit(AOwner) {
  OnResize = [this](TObject*) { resizeStep(); };
  OnKeyPress = [this](TObject*, QChar& key) {
    // Escape closes an open drop-down and is used up by that. With the drop-down closed it passes
    // through unchanged.
    if (key == QChar(u'\x1b') && KalenderOderZeitpickerSichtbar()) {
      closeDropDown();
      key = QChar();
      return;
    }
    repaintParts();
  };
  OnKeyDown = [this](TObject*, TKeyCode& key, TShiftState) {
    if (key == VK_ESCAPE && KalenderOderZeitpickerSichtbar()) {
      closeDropDown();
      key = 0;
    }
  };
  OnExit = [this](TObject* sender) { eonexit(sender); };
  OnEnter = [this](TObject* sender) { eonenter(sender); };
  OnClick = [this](TObject*) {
    closeDropDown();
    repaintParts();
  };

  SetParentFont(true);
  SetDataType(dtString);
  SetAutoSize(false);
  SetText(QString());
  // The length of dd.mm.yyyy.
  SetMaxLength(10);

  UpDown = new TUpDown(this);
  UpDown->SetParent(this);
  UpDown->SetWidth(14);
  UpDown->SetMin(0);
  UpDown->SetMax(32767);
  // The arrows' own position is not read; only the direction of the click counts. Starting near
  // the middle of the range leaves room to step both ways.
  UpDown->SetPosition(15000);
  UpDown->OnClick = [this](TObject*, TUDBtnType button) { stepValue(button == btNext); };

  btn_ = new TvqBitBtn(this);
  btn_->SetParent(this);
  btn_->SetLayout(blGlyphLeft);
  btn_->SetMargin(-1);
  btn_->SetCaption(QString());
  btn_->SetWidth(20);
  btn_->SetTabStop(false);
  btn_->SetCursor(crHandPoint);
  btn_->OnClick = [this](TObject*) { toggleDropDown(); };
  btn_->SetStyleElements(seBorder);
  // Where the style draws the edit's background, the button is filled and framed in that same
  // colour, so it blends into the field.
  if (StyleElements() & seClient) {
    const TColor editBackground =
        qy::Hook<qy::LayoutAccess>::get().ColorSwitch_gc(clWhite, QStringLiteral("Edit"), QStringLiteral("Hintergrund"));
    btn_->SetvqnichtTransparent(true);
    btn_->SetvqnichtTransparentColor(editBackground);
    btn_->SetvqnichtTransparentRahmenColor(editBackground);
  }
  btn_->SetvqKind(bkCustom);
  btn_->SetvqKindQy5(bkCustom);
  setButtonImage();

  CalBG = new TPanel(this);
  CalBG->SetVisible(false);
  CalBG->SetParent(this);
  CalBG->SetShowCaption(false);
  CalBG->SetBorderStyle(bsSingle);
  CalBG->SetBevelInner(bvNone);
  CalBG->SetBevelOuter(bvNone);
  CalBG->SetBorderWidth(1);

  SetHeight(23);
  SetWidth(btn_->Width() + UpDown->Width() + 75);

  CalendarView = new TvqCalendarView(this);
  CalendarView->SetParent(CalBG);
  CalendarView->OnDblClick = [this](TObject*) {
    // Falls back on the day remembered from the last click when the calendar has no valid date at
    // the double click.
    const std::int32_t day = CalendarView->Date().isValid() ? dayNumberOf(CalendarView->Date()) : clickdatum;
    writeDate(day);
    closeDropDown();
  };
  CalendarView->OnClick = [this](TObject*) {
    if (CalendarView->Date().isValid()) clickdatum = dayNumberOf(CalendarView->Date());
  };

  ZeitPicker = new TTimePicker(this);
  ZeitPicker->SetVisible(false);
  ZeitPicker->SetParent(CalBG);
  ZeitPicker->SetBorderStyle(bsSingle);
  ZeitPicker->SetHeight(23);
  // Shared by the two handlers below, which each keep a copy of it.
  const auto pickedTime = [this] {
    const QTime t = ZeitPicker->Time();
    return oDates->HMStoTime(t.hour(), t.minute(), t.second());
  };
  ZeitPicker->OnDblClick = [this, pickedTime](TObject*) {
    writeTime(pickedTime());
    closeDropDown();
  };
  ZeitPicker->OnCloseUp = [this, pickedTime](TObject*) {
    // Closing the picker writes a time in time mode only, so a date in the field is not
    // overwritten.
    if (ZeitStattDatum) writeTime(pickedTime());
    closeDropDown();
  };

  // Now that button and arrows exist, they get their first proper places.
  resizeStep();
}

void TvqDatum::setButtonImage() {
  qy::Hook<qy::ControlLook>::get().setButtonImages(btn_, QStringLiteral("Schalter\\KalenderKlein"), 15);
}

void TvqDatum::resizeStep() {
  // OnResize is assigned before the parts are created, so a call can come too early.
  if (!btn_ || !UpDown) return;
  // The button and the arrows stand inside the edit's frame, flush with its
  // right inner edge, so that field, arrows and button show as one box. The
  // children of the edit are placed on its outer bounds, the frame included.
  const int rand = BorderStyle() == bsNone ? 0 : kFrameWidth;
  btn_->SetHeight(Height() - 2 * rand);
  UpDown->SetHeight(Height() - 2 * rand);
  btn_->SetWidth(oWinskal ? oWinskal->Wert2ScreenX(20, nullptr, false, eFontFaktorWidth, nullptr) : 20);
  // The order counts: the button first, then the arrows against its left edge, then the margins
  // against the arrows. With width 109, frame 2, a button of 20 and arrows of 14, the button
  // stands at 87 and the arrows at 73.
  btn_->SetLeft(Width() - btn_->Width() - rand);
  btn_->SetTop(rand);
  setButtonImage();
  UpDown->SetLeft(btn_->Left() - UpDown->Width());
  UpDown->SetTop(rand);
  textMargins();
}

void TvqDatum::textMargins() {
  if (!UpDown) return;
  const int margin = OhneEditMargins ? 0 : oWinskal ? oWinskal->Wert2ScreenX(4, nullptr, false, eFontFaktorNo, nullptr) : 4;
  // The right margin reaches from the arrows to the outer edge, in the example above 109 - 73 =
  // 36.
  SetMargins(margin, Width() - UpDown->Left());
}

void TvqDatum::FontChanged() {
  TvqEdit::FontChanged();
  // The margins are set again once the base class has dealt with the new font.
  textMargins();
}

// Claims Escape only while there is a drop-down to close.
bool TvqDatum::WantsKey(TKeyCode key) const { return key == VK_ESCAPE && KalenderOderZeitpickerSichtbar(); }

// ---- Values

void TvqDatum::writeDate(std::int32_t day) { SetText(oDates->DateToDateString(day, kDatePicture)); }

void TvqDatum::writeTime(std::int32_t seconds) { SetText(oDates->TimeToTimeString(seconds, kTimePicture)); }

void TvqDatum::stepValue(bool up) {
  // PfeilHochFrueher turns the arrows round: with it, up goes back and down goes forward.
  const bool forward = up != PfeilHochFrueher;
  if (ZeitStattDatum) {
    std::int32_t t = oDates->TimeStringToTime(Text(), kTimePicture);
    // An empty or unreadable time is stepped from the current time, as an unreadable date is from
    // today.
    if (t == BadTime) t = oDates->CurrentTime();
    writeTime(forward ? oDates->IncTime(t, 0, 1, 0) : oDates->DecTime(t, 0, 1, 0));
  } else {
    writeDate(oDates->IncDate(dateOrToday(Text()), forward ? 1 : -1, 0, 0));
  }
}

// ---- The drop-down

TControl* TvqDatum::GetKalender_() const { return CalendarView; }

bool TvqDatum::KalenderOderZeitpickerSichtbar() const {
  // The panel and one of its two children must be visible; a child's own flag alone does not
  // count.
  return CalBG && CalBG->Visible() && (CalendarView->Visible() || ZeitPicker->Visible());
}

void TvqDatum::HideKalenderOderZeitpicker() {
  CalendarView->Hide();
  ZeitPicker->Hide();
  CalBG->Hide();
}

void TvqDatum::closeDropDown() {
  if (KalenderOderZeitpickerSichtbar()) HideKalenderOderZeitpicker();
}

void TvqDatum::HideUpDown() { UpDown->Hide(); }

void TvqDatum::SetZeitStattDatum() {
  ZeitStattDatum = true;
  btn_->SetvqKindQy5(bkKUhrzeit);
  btn_->SetSpacing(0);
}

void TvqDatum::placeDropDown() {
  TControl* dropped = ZeitStattDatum ? static_cast<TControl*>(ZeitPicker) : CalendarView;
  CalendarView->SetBounds(Left(), Top(), mainWindowUnits(200, eFontFaktorWidth), mainWindowUnits(200, eFontFaktorHeight));
  CalendarView->InitFarben(nullptr);
  TWinControl* editParent = Parent();
  // The constructor makes the panel a child of the edit, whose small area would clip it, so it
  // moves to the form before it is shown.
  if (CalBG->Parent() != editParent)
    if (TForm* form = GetParentForm(this)) CalBG->SetParent(form);
  TWinControl* panelParent = CalBG->Parent();
  CalBG->SetParentColor(true);
  // The edit may sit in a nested container, so its lower left corner goes through screen
  // coordinates into those of the panel's parent.
  const QPoint below = panelParent->ScreenToClient(editParent->ClientToScreen(QPoint(Left(), Top() + Height())));
  CalBG->SetBounds(below.x(), below.y(), CalBG->Width(), CalBG->Height());

  // The drop-down lies inside the panel's frame.
  const int frame = CalBG->BorderWidth() + (CalBG->BorderStyle() == bsSingle ? 1 : 0);
  // A border width of 1 and the single border make a frame of 2, so a calendar 200 wide needs a
  // panel of 204.
  const int width = dropped->Width() + 2 * frame, height = dropped->Height() + 2 * frame;
  CalBG->SetBounds(CalBG->Left(), CalBG->Top(), width, height);
  if (!ZeitStattDatum && panelParent->ClientWidth() < CalBG->Left() + width)
    CalBG->SetLeft(panelParent->ClientWidth() - width);
  dropped->SetBounds(frame, frame, dropped->Width(), dropped->Height());

  // Where there is no room below: above the field and to its right, or
  // left of it where that passes the right edge.
  if (CalBG->Top() + CalBG->ClientHeight() > panelParent->ClientHeight()) {
    // Top still points below the field. For a field at 300 with height 23 and a panel of client
    // height 200, 323 - 46 - 200 = 77, so the panel ends at 277, one field height above the field.
    CalBG->SetTop(CalBG->Top() - 2 * Height() - CalBG->ClientHeight());
    CalBG->SetLeft(CalBG->Left() + Width());
    // Taking off twice the width undoes the shift to the right and goes one field width left of
    // the starting place.
    if (CalBG->Left() + CalBG->Width() > panelParent->ClientWidth()) CalBG->SetLeft(CalBG->Left() - 2 * Width());
  }
  // These limits come last: if the panel fits nowhere, its upper left corner stays in view.
  if (CalBG->Top() < 0) CalBG->SetTop(0);
  if (CalBG->Left() < 0) CalBG->SetLeft(0);
}

void TvqDatum::toggleDropDown() {
  placeDropDown();
  // Read before the visibility changes below, as it decides between opening and closing.
  const bool open = !KalenderOderZeitpickerSichtbar();
  // Only the drop-down of the mode shows in the panel.
  CalendarView->SetVisible(open && !ZeitStattDatum);
  ZeitPicker->SetVisible(open && ZeitStattDatum);
  CalBG->SetAutoSize(true);
  CalBG->SetVisible(open);
  if (open) CalBG->BringToFront();
  CalBG->Repaint();
  if (erstaufruf) {
    CalBG->SetAutoSize(false);
    CalBG->SetAutoSize(true);
    erstaufruf = false;
  }
  // Opens on the date in the field, or on today if the text is no date.
  if (!ZeitStattDatum && open) CalendarView->SetDate(calendarDate(dateOrToday(Text())));
}

// ---- Focus and state

void TvqDatum::repaintParts() {
  btn_->Repaint();
  UpDown->Repaint();
}

void TvqDatum::eonenter(TObject* sender) {
  // The base class handles caption and label hint first; a drop-down still open from before is
  // then closed.
  TvqEdit::eonenter(sender);
  closeDropDown();
  repaintParts();
}

void TvqDatum::eonexit(TObject* sender) {
  TvqEdit::eonexit(sender);
  // Partly typed input is completed on leaving, by the rules for a time or a date depending on the
  // mode.
  SetText(ZeitStattDatum ? oDates->VervollstaendigeUhrzeit(Text()) : oDates->VervollstaendigeDatum(Text(), false));
  closeDropDown();
  repaintParts();
}

void TvqDatum::SetEnabled(bool enabled) {
  // Setting the state the field already has does not reach the base class.
  if (enabled != Enabled()) TvqEdit::SetEnabled(enabled);
}
