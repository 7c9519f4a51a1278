#pragma once
// What the log list of the contest log window hands to the dialog that
// changes a stored contact, and the forwarding through which the band log
// (and the contest-module facade) reaches the open log window.

#include <functional>

#include "contest/points/berechne_punkte_func.h"

class TContLogAlle;
class TdbContest;
class TvqBrowPanel;

// The QSO edit dialog on the current record of dbQSO: the visibility of
// the received exchange edits 2 to 4 of the entry form, the log's rule
// object and the window's point function.
struct QsoEditRequest {
  TdbContest* dbQSO = nullptr;
  bool eRSTr2 = false;
  bool eRSTr3 = false;
  bool eRSTr4 = false;
  TContLogAlle* contlogalle = nullptr;
  TBerechnePunkteFunc BerechnePunkte;
  // Writes the changed contact with the log judged again (dosetze: the
  // change touches numbering, duplicates or multipliers).
  std::function<bool(bool dosetze)> store;
};
// Runs the dialog; true when the change was stored, dosetze set when it
// touches numbering, duplicates or multipliers. May throw.
using QsoEditRun = std::function<bool(const QsoEditRequest&, bool& dosetze)>;

namespace qy {
// Runs "QSO ändern" on the call's contact.
bool runQsoEditDialog(const QsoEditRequest& request, bool& dosetze);
}  // namespace qy

// When a log window is open: edit the contact under the cursor of brow
// and redraw the window's log list.
void ContestLogStd_browAendernClick(TvqBrowPanel* brow);
// When a log window is open: delete the contact under the cursor of
// browprim.
void ContestLogStd_LoeschenPrim(TvqBrowPanel* browprim);
