#pragma once
// The log window's button bars and what they keep between fittings: the
// two top bars, whose row of buttons fits the bar's width and folds away
// what does not fit, and the bar below the log, whose change button turns
// into a menu button of both log commands where the bar is narrow.
//
// The bars' parts are found in the form by their names; a top bar's parts
// end in the bar's letter ("panelButtonsa": "btnGefaltet" + 'a', ...).

#include <QHash>
#include <QList>
#include <QString>

#include "platform/widgets/basic_types.h"

class TvqBitBtn;
class TvqForm;
class TvqPanel;

namespace qy {

class ButtonBars {
 public:
  explicit ButtonBars(TvqForm& form) : form_(form) {}

  // Fits the top bar to each change of its size, and fills its fold
  // button's menu with the folded buttons when it opens.
  void connectTopBar(TvqPanel* bar);
  // Fits the row of a top bar between the own call and the buttons at its
  // right end; always: also when neither the bar's width nor its shown
  // parts changed since the last fitting.
  void fitTopBar(TvqPanel* bar, bool always);

  // Places the buttons of the bar below the log; too narrow for the three
  // side by side, the change button becomes a menu of both commands and
  // the band log button moves up beside it.
  void fitLogBar(TvqPanel* bar);
  // The change command of the wide change button, which the menu's item
  // runs while the button is a menu button.
  void clickChange();

 private:
  int width(int value) const;
  // The room a squeezed top bar has left: back to the buttons at its right
  // end up to their own widths, the rest shared by the buttons the row
  // shows (the fold button where it shows none), so that no gap stays.
  static void giveBack(int spare, const QList<TvqBitBtn*>& shown, TvqBitBtn* fold, const QList<TvqBitBtn*>& ends);

  TvqForm& form_;
  // Each top bar's width and shown parts at its last fitting.
  QHash<const TvqPanel*, QString> fitted_;
  // Each top bar's own call at its full width, before any fitting.
  QHash<const TvqPanel*, int> ownCallWidth_;
  // The change button is the menu button; its own click is kept meanwhile.
  bool changeAsMenu_ = false;
  TNotifyEvent changeClick_;
};

}  // namespace qy
