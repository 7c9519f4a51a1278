#pragma once
// The helpers of the contest log object that work on the log window's
// controls: the marking of the entry labels, Enter and the next field, the
// call key, the switch between entry mode and list mode, the hover look of
// the menu labels, the correction window and the column widths of the log
// list. The contest log window hands them its controls.
//
// Entry labels are the labels whose FocusControl is an entry field; those
// with a Tag of 9999 or more take no part in the marking. Maroon marks the
// label of the field under the pointer, red that of the field with the
// focus.

#include <QChar>
#include <QString>

class QObject;
class TContLogAlle;
class TControl;
class TForm;
class TLabel;
class TObject;
class TPanel;
class TdbContest;
class TvqBrow;
class TvqEdit;
class TvqForm;

namespace qy {

// Every marked label of OwnerForm back to black, except the label of the
// control that has the focus in aktivForm's scaling form.
void Reseteffekte(TForm* OwnerForm, TvqForm* aktivForm);
// The label of sender red, the others reset.
void SetRedAktControl(TForm* OwnerForm, TvqForm* aktivform, TObject* sender);
// The label of sender maroon (not when sender has the focus).
void SetMaroonMouseControl(TForm* OwnerForm, TvqForm* aktivform, TObject* sender);
// Sender, a label whose field has not the focus, maroon.
void SetMaroonMouseLabel(TForm* OwnerForm, TvqForm* aktivform, TObject* sender);
// Within the entry panel: the pointer over a field or a label.
void SetLabelColorEditMouseEnter(TPanel* paneleingabe, TObject* Sender);
void SetLabelColorEditMouseLeave(TPanel* paneleingabe, TObject* Sender);
void SetLabelColorMouseEnter(TPanel* paneleingabe, TObject* Sender);
void SetLabelColorMouseLeave(TPanel* paneleingabe, TObject* Sender);

// Enter for the focused control of aktivform's scaling form: its key-down
// handler gets the key 13 when it is an edit or a list box with one.
void btnDefaultClick_(TvqForm* aktivform);
// The key filter of the entry fields: "0" becomes "Ø" where the edit and
// the settings ask for slashed zeros, and a typed "Ø" becomes "0" where
// they do not; "#" in the call field appends "/p" once and acts as Enter.
void CallKeyPress(TvqEdit* Sender, QChar& Key, TForm* AktivForm);
// The focus to the next edit of the entry panel in tab order after Sender
// (wrapping; eMode included when it lies elsewhere).
void eCallKeyDownPrim(TObject* Sender, TForm* OwnerForm, TvqForm* aktivform, TPanel* paneleingabe,
                      TPanel* panel2, TvqEdit* eMode);
// The focus past the exchange fields to the time, and from the time to the
// date; true when it moved.
bool NaechstesEingabeFeld(TObject* sender, TvqEdit* eRSTr4, TvqEdit* eRSTr3, TvqEdit* eRSTr2, TvqEdit* eRSTr1,
                          bool swlmode, TvqEdit* eqth, TvqEdit* ezeit, TvqEdit* edatum, TvqForm* aktivForm);
// Entry mode (en) or list mode: the buttons of the bars and of the bottom
// panel, and the list-mode hint of the caption label.
void EnableButtonsOben(bool en, TPanel* panelButtonsObena, TPanel* panelButtonsObenb, TPanel* panelButtonsUnten,
                       TLabel* lBrowCaption);
// Shows the correction window modally where it stood last time, and
// remembers where it stands now; the header table stays on its header.
void ShowKorrekturWindow(TContLogAlle& log, TvqForm* KorrForm, TdbContest& dbContestKopf);
// The stored width of column i of the log list in screen pixels, scaled
// by the settings' font scale and the list's; 100 without a width.
int GetLogSpalten(int i, TvqBrow* brow, TdbContest& dbContestKopf, bool formskaliert);
// The log list's column widths into the header.
void speicherLogSpalten(TvqBrow* brow, TdbContest& dbContestKopf, bool formskaliert);

}  // namespace qy
