// The date field with its up-down control and drop-down calendar, the
// calendar's colours, and the fetch field.

#include <gtest/gtest.h>

#include "controls/buttons/vqbitbtn.h"
#include "controls/control_look.h"
#include "controls/edits/vqcalendarview.h"
#include "controls/edits/vqdatum.h"
#include "controls/edits/vqhole.h"
#include "controls/vqgrafik.h"
#include "foundation/dates/clock.h"
#include "foundation/dates/vqdates.h"
#include "foundation/forms/vqform.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/button.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/time_picker.h"
#include "platform/widgets/up_down.h"
#include "tests/controls/controls_fixture.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

// A dialog with a date field, a second field to leave it for, and a
// cancel button that Escape clicks.
class DateDialog : public TvqForm {
 public:
  explicit DateDialog(TComponent* owner) : TvqForm(owner) {
    SetBounds(30, 30, 520, 440);
    SetClientWidth(500);
    SetClientHeight(400);
    SetColor(clWhite);
    datum = build<TvqDatum>(this, "eDatum", this, {20, 20, 0, 0});
    other = build<TvqEdit>(this, "eName", this, {200, 20, 120, 23});
    cancel = build<TButton>(this, "btnAbbruch", this, {400, 360, 80, 28}, QStringLiteral("Abbruch"));
    cancel->SetCancel(true);
    cancel->OnClick = [this](TObject*) { ++cancelled; };
  }

  TvqDatum* datum;
  TvqEdit* other;
  TButton* cancel;
  int cancelled = 0;
};

class DateField : public ControlsFixture {
 protected:
  DateField() {
    // Friday, 14 March 2025, at noon.
    setClockSource([] { return QDateTime(QDate(2025, 3, 14), QTime(12, 0)); });
    showForm(form);
  }
  ~DateField() override {
    form->Free();
    setClockSource({});
  }

  void step(bool up) { click(form->datum->UpDown, QPoint(7, up ? 3 : form->datum->UpDown->Height() - 3)); }

  DateDialog* form = createForm<DateDialog>(Application);
};

TEST_F(DateField, BuildsItsPartsInsideTheField) {
  TvqDatum* d = form->datum;
  EXPECT_EQ(d->Height(), 23);
  EXPECT_EQ(d->Width(), 109);
  EXPECT_EQ(d->MaxLength(), 10);
  EXPECT_EQ(d->Text(), QString());
  EXPECT_EQ(d->btn_->Parent(), d);
  // Button and arrows stand inside the edit's 2-pixel frame, the button
  // flush with its right inner edge.
  EXPECT_EQ(d->btn_->BoundsRect(), QRect(109 - 20 - 2, 2, 20, 19));
  EXPECT_EQ(d->UpDown->BoundsRect(), QRect(109 - 20 - 2 - 14, 2, 14, 19));
  EXPECT_EQ(d->UpDown->Max(), 32767);
  EXPECT_FALSE(d->btn_->TabStop());
  EXPECT_EQ(d->btn_->vqKind(), bkCustom);
  EXPECT_FALSE(d->KalenderOderZeitpickerSichtbar());
  d->HideUpDown();
  EXPECT_FALSE(d->UpDown->Visible());
}

TEST_F(DateField, ArrowsStepADayOrAMinute) {
  TvqDatum* d = form->datum;
  const struct {
    QString text;
    bool frueher, up;
    QString result;
  } dates[] = {
      {QStringLiteral("31.12.2024"), false, true, QStringLiteral("01.01.2025")},
      {QString(), false, false, QStringLiteral("13.03.2025")},  // yesterday
      {QStringLiteral("31.12.2024"), true, true, QStringLiteral("30.12.2024")},
      {QStringLiteral("31.02.2024"), true, false, QStringLiteral("15.03.2025")},  // no date: today
  };
  for (const auto& c : dates) {
    d->SetText(c.text);
    d->PfeilHochFrueher = c.frueher;
    step(c.up);
    EXPECT_EQ(d->Text(), c.result) << c.text.toStdString();
  }
  d->PfeilHochFrueher = false;
  d->SetZeitStattDatum();
  EXPECT_EQ(d->btn_->vqKindQy5(), bkKUhrzeit);
  const struct {
    QString text;
    bool up;
    QString result;
  } times[] = {
      {QStringLiteral("00:00"), false, QStringLiteral("23:59")},
      {QStringLiteral("23:59"), true, QStringLiteral("00:00")},
      {QStringLiteral("25:00"), true, QStringLiteral("12:01")},  // no time: now
  };
  for (const auto& c : times) {
    d->SetText(c.text);
    step(c.up);
    EXPECT_EQ(d->Text(), c.result) << c.text.toStdString();
  }
}

TEST_F(DateField, LeavingCompletesTheTypedDate) {
  TvqDatum* d = form->datum;
  focus(d);
  typeText(d, QStringLiteral("5"));
  pressKey(form, Qt::Key_Tab);
  EXPECT_TRUE(form->other->Focused());
  EXPECT_EQ(d->Text(), oDates->VervollstaendigeDatum(QStringLiteral("5"), false));
  EXPECT_EQ(d->Text(), QStringLiteral("05.03.2025"));  // the fifth of today's UTC month
  // A time field completes as a time.
  d->SetZeitStattDatum();
  focus(d);
  d->SetText(QString());
  typeText(d, QStringLiteral("930"));
  pressKey(form, Qt::Key_Tab);
  EXPECT_EQ(d->Text(), QStringLiteral("09:30"));
}

TEST_F(DateField, EscapeClosesTheOpenCalendarElseItGoesToTheWindow) {
  TvqDatum* d = form->datum;
  focus(d);
  d->btn_->Click();  // a window's shortcut for the button
  ASSERT_TRUE(d->KalenderOderZeitpickerSichtbar());
  EXPECT_TRUE(d->Focused());
  pressKey(form, Qt::Key_Escape);
  EXPECT_FALSE(d->KalenderOderZeitpickerSichtbar());
  EXPECT_EQ(form->cancelled, 0);  // taken
  pressKey(form, Qt::Key_Escape);
  EXPECT_EQ(form->cancelled, 1);  // passed on
  // Entering and clicking the field close it too.
  d->btn_->Click();
  click(d, QPoint(10, 10));
  EXPECT_FALSE(d->KalenderOderZeitpickerSichtbar());
}

TEST_F(DateField, TheCalendarOpensBelowOrWhereThereIsRoom) {
  TvqDatum* d = form->datum;
  const struct {
    QPoint at;
    int clientWidth;
    QPoint expected;
  } cases[] = {
      {{20, 20}, 500, {20, 43}},     // below
      {{20, 300}, 500, {129, 73}},   // above and to the right
      {{380, 300}, 500, {187, 73}},  // in from the right edge, then left by twice the field
      {{5, 200}, 500, {114, 0}},     // never above the top
      {{10, 300}, 250, {0, 73}},     // never left of the left edge
  };
  for (const auto& c : cases) {
    form->SetClientWidth(c.clientWidth);
    d->SetBounds(c.at.x(), c.at.y(), d->Width(), d->Height());
    d->SetText(QStringLiteral("24.12.2024"));
    click(d->btn_);
    ASSERT_TRUE(d->KalenderOderZeitpickerSichtbar());
    EXPECT_EQ(d->CalBG->Parent(), form);
    EXPECT_EQ(d->CalBG->BoundsRect().topLeft(), c.expected) << c.at.x() << "," << c.at.y();
    EXPECT_EQ(d->CalBG->BoundsRect().size(), QSize(204, 204));  // in its frame
    EXPECT_EQ(d->CalendarView->BoundsRect(), QRect(2, 2, 200, 200));
    EXPECT_EQ(d->CalendarView->Date(), QDate(2024, 12, 24));
    click(d->btn_);
    EXPECT_FALSE(d->KalenderOderZeitpickerSichtbar());
  }
  // From a panel of the window: below the field in the window's pixels.
  form->SetClientWidth(500);
  auto* panel = build<TPanel>(form, "panel", form, {30, 40, 300, 100});
  d->SetParent(panel);
  d->SetBounds(10, 10, 130, d->Height());  // room for the whole text
  d->SetText(QStringLiteral("kein Datum"));
  click(d->btn_);
  EXPECT_EQ(d->CalBG->BoundsRect().topLeft(), QPoint(40, 73));
  EXPECT_EQ(d->CalendarView->Date(), QDate(2025, 3, 14));  // an invalid text opens on today
  saveScreen(form, QStringLiteral("controls_date_field_calendar"));

  // A click remembers the day, a double click takes it and closes.
  d->CalendarView->SetDate(QDate(2025, 3, 3));
  d->CalendarView->OnClick(d->CalendarView);
  EXPECT_EQ(d->clickdatum, oDates->DMYtoDate(3, 3, 2025));
  d->CalendarView->OnDblClick(d->CalendarView);
  EXPECT_EQ(d->Text(), QStringLiteral("03.03.2025"));
  EXPECT_FALSE(d->KalenderOderZeitpickerSichtbar());

  // Time mode: the time picker drops down and gives "hh:mm".
  d->SetZeitStattDatum();
  click(d->btn_);
  ASSERT_TRUE(d->KalenderOderZeitpickerSichtbar());
  EXPECT_TRUE(d->ZeitPicker->Visible());
  EXPECT_FALSE(d->CalendarView->Visible());
  d->ZeitPicker->SetTime(QTime(7, 5, 30));
  d->ZeitPicker->OnCloseUp(d->ZeitPicker);
  EXPECT_EQ(d->Text(), QStringLiteral("07:05"));
  EXPECT_FALSE(d->KalenderOderZeitpickerSichtbar());
}

// The layout's background colour as the test sets it.
struct Background : ControlLook {
  TColor colour = 0;
  TColor background() const override { return colour; }
};

// The calendar's colours are shades of the layout's background: white
// with black days where black reads better than white on the background's
// lighter shade, that shade with white days otherwise (the mid blue of the
// test layout counts as light). Today's cell carries its white on a shade
// that reads, the selected day's number takes black where white would not
// read on the selection, and a weekend's or a neighbouring month's day is
// written in the nearest colour to its own that reads.
TEST_F(DateField, CalendarColoursComeFromTheBackgroundAndRead) {
  Background layoutLook;
  Hook<ControlLook>::Scope scope(&layoutLook);
  const auto shade = [](TColor c, float p) { return oGrafik->GetColorProzent_gc(c, p); };
  const auto reads = [](TColor ink, TColor on) { return oGrafik->contrastRatio(ink, on) >= 4.5; };
  const QDate todayUTC(2025, 3, 14), saturday(2025, 3, 15), monday(2025, 3, 17);
  for (const auto& [b, light] : {std::pair{TColor(0x301808), false}, std::pair{TColor(0xCF9F7F), true},
                                 std::pair{TColor(0xF0F0F0), true}}) {
    SCOPED_TRACE(std::to_string(b));
    layoutLook.colour = b;
    auto* calendar = new TvqCalendarView(form);
    calendar->SetParent(form);
    EXPECT_EQ(calendar->FirstDayOfWeek(), dwMonday);
    EXPECT_FALSE(calendar->HighlightToday());
    EXPECT_FALSE(calendar->TabStop());
    EXPECT_EQ(calendar->Color(), light ? clWhite : shade(b, 15));
    EXPECT_EQ(calendar->Font()->Color(), light ? TColor(0) : clWhite);
    EXPECT_EQ(calendar->SelectionColor(), shade(b, light ? -5 : 40));
    EXPECT_EQ(calendar->FocusedColor(), TColor(0x6D9CC6));
    const auto dayLook = [calendar](const QDate& date) {
      TDrawViewInfoParams params{calendar->Color(), calendar->Font()->Color()};
      calendar->OnDrawDayItem(calendar, params, date);
      return params;
    };
    EXPECT_EQ(dayLook(todayUTC).ForegroundColor, clWhite);
    EXPECT_EQ(dayLook(saturday).ForegroundColor, light ? shade(b, -15) : shade(b, 60));
    EXPECT_EQ(dayLook(monday).ForegroundColor, calendar->Font()->Color());  // the platform's
    EXPECT_EQ(dayLook(monday).BkColor, calendar->Color());
    EXPECT_TRUE(reads(calendar->Font()->Color(), calendar->Color()));
    EXPECT_TRUE(reads(clWhite, dayLook(todayUTC).BkColor));
    EXPECT_NE(dayLook(todayUTC).BkColor, calendar->Color());
    // A weekend day, and a day of the neighbouring month.
    for (const TColor ink : {dayLook(saturday).ForegroundColor, calendar->DisabledColor()}) {
      const TColor written = calendar->ReadableInk(ink, calendar->Color());
      EXPECT_TRUE(reads(written, calendar->Color())) << std::hex << ink;
      if (light) {
        EXPECT_NE(written, calendar->Font()->Color()) << std::hex << ink;
      }
    }
    // The selected day's number reads on the selection.
    calendar->SetDate(monday);
    TDrawViewInfoParams selected{calendar->SelectionColor(), calendar->Font()->Color()};
    calendar->OnDrawDayItem(calendar, selected, monday);
    EXPECT_TRUE(reads(selected.ForegroundColor, selected.BkColor));
    if (!light) {
      settings.kontrast = true;
      EXPECT_EQ(dayLook(saturday).ForegroundColor, oGrafik->GetColorSchwarzWeiss_gc(shade(b, 15), 0));
      settings.kontrast = false;
    }
    calendar->Free();
  }
}

TEST_F(DateField, FetchFieldLooksUpByItsButtonAndAltDown) {
  auto* hole = build<TvqHole>(form, "eHole", form, {20, 100, 0, 0});
  EXPECT_EQ(hole->Width(), 93);
  EXPECT_EQ(hole->Height(), 23);
  EXPECT_EQ(hole->btn->BoundsRect(), QRect(93 - 18 - 3, 0, 18, 20));
  QList<TObject*> lookups;
  QList<TKeyCode> keys;
  hole->OnDblClick = [&](TObject* sender) { lookups << sender; };
  hole->OnKeyDown = [&](TObject*, TKeyCode& key, TShiftState) { keys << key; };
  focus(hole);
  pressKey(hole, Qt::Key_Down, Qt::AltModifier);
  pressKey(hole, Qt::Key_Down);
  pressKey(hole, Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(lookups, QList<TObject*>({hole}));
  EXPECT_EQ(keys, QList<TKeyCode>({VK_DOWN, VK_DOWN}));  // ordinary keys
  click(hole->btn);
  EXPECT_EQ(lookups, QList<TObject*>({hole, hole->btn}));
  hole->SetEnabled(false);
  EXPECT_FALSE(hole->btn->Enabled());
}

}  // namespace
}  // namespace qy::test
