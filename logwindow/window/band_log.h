#pragma once
// The band log: a small modal window that lists the contacts of one band
// of the open contest log, chosen first in the band choice. Enter or a
// double click changes the contact under the cursor, Delete deletes it,
// both through the open log window. Its column widths live in the contest
// header.

#include <QChar>
#include <QStringList>
#include <memory>

#include "foundation/forms/vqform.h"

class TContestLogBrowCtrl;
class TListBox;
class TdbContest;
class TvqBrowPanel;

// The band choice: the contest's bands, Enter or a double click takes the
// selected one, Escape cancels.
class Tstdband : public TvqForm {
 public:
  explicit Tstdband(TComponent* AOwner);
  void FormKeyDown(TObject* Sender, TKeyCode& Key, TShiftState Shift);
  void listbandDblClick(TObject* Sender);
  // The bands to choose from, the one given selected: the window is as
  // tall as they need and wide enough for its title.
  void showBands(const QStringList& names, int selected);
  TListBox* listband = nullptr;
};

// The contest's bands for the choice, and the band code of each line.
struct BandChoice {
  QStringList names;
  QString codes;
  int preselected = -1;
};
BandChoice bandChoice(QChar aktband);

class TKorrekturstd : public TvqForm {
 public:
  // was: the list kind (2 the band log); aktband: the band preselected in
  // the band choice.
  TKorrekturstd(TComponent* AOwner, std::uint8_t was, QChar aktband);
  ~TKorrekturstd() override;

  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void FormKeyDown(TObject* Sender, TKeyCode& Key, TShiftState Shift);
  void BrowBrowEnter();
  bool BrowDatensatz_Loeschen();
  int BrowBrowColWidths(int i);

  TvqBrowPanel* Brow = nullptr;
  std::uint8_t _was = 0;
  QChar _aktband;
  bool formskaliert = false;
  std::unique_ptr<TdbContest> dbContestQSO;
  std::unique_ptr<TContestLogBrowCtrl> BrowCtrlLog;
  // The band the list shows; null when the band choice was cancelled, and
  // the window is then not shown.
  QChar band;
};
