#pragma once
// What the list panel asks of each of its views (the string grid, the data
// grid and the data list). A view not built yet answers as an empty one:
// nothing to show, no current record, a refresh that succeeds.

#include <QString>

#include "platform/widgets/basic_types.h"

class TWinControl;

// Where the cursor goes after the list is rebuilt: exactly on the record
// given, on the first of the range, on the last, on the one after the
// record given, or nowhere in particular.
enum enumBrowRefMode { eBrowRefExakt, eBrowRefErste, eBrowRefLetzte, eBrowRefNaechste, eBrowRefNone };

// What moved a scroll bar: a line or page up or down, the thumb to a
// position (dragged: scTrack), the top or bottom, or the end of a move.
enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };

class TvqBrowView {
 public:
  virtual ~TvqBrowView() = default;
  // Makes the view ready for a new page engine.
  virtual void Reinit() {}
  // Binds the view to the panel's table; reinit rebuilds its fields.
  virtual void InitDataSource(bool /*reinit*/) {}
  virtual void SetAndUpdateBrowserEx(const QString& /*NewKeyStr*/, int /*NewRef*/,
                                     enumBrowRefMode /*RefMode*/, bool /*updateerzwingen*/) {}
  // Puts the view back on its current row, with neueinlesen reading its
  // rows anew; false when that row is gone.
  virtual bool refresh_Position(bool /*neueinlesen*/) { return true; }
  // The reference of the current row; 0 without one.
  virtual int GetCurrentDatRef() { return 0; }
  // Reads the current record into the table object; 0 when it was read.
  virtual int GetCurrentRec() { return 1; }
  virtual TWinControl* control() { return nullptr; }

  // Moves of the cursor that the panel's buttons, wheel and keys ask for.
  virtual void FirstPage() {}
  virtual void LastPage() {}
  virtual void PageDown() {}
  virtual void PageUp() {}
  virtual void LineDown() {}
  virtual void LineUp() {}
  // A key handed on by the panel; true when the view used it.
  virtual bool iProcessPostCommand(TShiftState /*BS*/, TKeyCode /*BK*/, bool /*Status*/) { return false; }
  // The vertical scroll bar's event, with the bar's maximum.
  virtual void OnScroll(TScrollCode /*ScrollCode*/, int& /*ScrollPos*/, int /*Max*/) {}
};
