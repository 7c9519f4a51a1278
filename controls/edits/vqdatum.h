#pragma once
// TvqDatum: the date field "dd.mm.yyyy" (in time mode the time "hh:mm").
// Inside its right end an up-down control steps the value a day (a
// minute) forward by its upper and back by its lower arrow, the other way
// round with PfeilHochFrueher; beside it a button opens a drop-down
// calendar (in time mode a time picker) on a panel of the window, below the
// field, or above and to its right where there is no room below. A double
// click on a day takes it; Escape, entering, clicking and leaving the field
// close the drop-down. Leaving the field completes a partly typed date
// (ToDates::VervollstaendigeDatum; a time by VervollstaendigeUhrzeit).
//
// The field installs its own handlers for resize, key press, key down,
// enter, exit and click; a window that assigns one of these replaces the
// field's.

#include <cstdint>

#include "controls/edits/vqedit.h"

class TPanel;
class TTimePicker;
class TUpDown;
class TvqCalendarView;

class TvqDatum : public TvqEdit {
 public:
  explicit TvqDatum(TComponent* AOwner);

  void HideUpDown();
  void HideKalenderOderZeitpicker();
  // The drop-down is open.
  bool KalenderOderZeitpickerSichtbar() const;
  TControl* GetKalender_() const;
  // Time mode, for good: the button takes the clock's restyling kind.
  void SetZeitStattDatum();
  void SetEnabled(bool enabled) override;
  void eonenter(TObject* sender) override;
  void eonexit(TObject* sender) override;

  TUpDown* UpDown = nullptr;
  bool erstaufruf = true;
  bool ZeitStattDatum = false;
  std::int32_t clickdatum = -1;  // the day last clicked (a day number), BadDate at first
  TvqCalendarView* CalendarView = nullptr;
  TTimePicker* ZeitPicker = nullptr;
  TvqBitBtn* btn_ = nullptr;
  bool PfeilHochFrueher = false;
  TPanel* CalBG = nullptr;

 protected:
  // Escape is the field's own while the drop-down is open.
  bool WantsKey(TKeyCode key) const override;
  void FontChanged() override;

 private:
  void resizeStep();
  // Keeps the text clear of the up-down control and the button.
  void textMargins();
  void setButtonImage();
  void toggleDropDown();
  void placeDropDown();
  void stepValue(bool up);
  void repaintParts();
  void closeDropDown();
  // Writes a day number or a time as the field's text.
  void writeDate(std::int32_t day);
  void writeTime(std::int32_t seconds);
};
