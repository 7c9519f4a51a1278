#pragma once
// TContestBrow, the program's main window: the list of the operator's
// contest logs (the list panel Brow, driven by TContestBrowCtrl), a left
// panel with the contest's title, picture and, while all contests are
// listed, the history of the module's logs, and buttons for a new log,
// opening and deleting the current one, the update of call and prefix
// data and the maker's other programs. Closing it ends the program.
//
// The window is made by the program start (program_start.h): its start-up
// starts the database layer first and reports a failure through
// datenbankGestartet(), after which the window must be freed unshown.
//
// The design lives in contest_brow_form.cpp, the left panel and history in
// contest_brow_links.cpp, the layout routine in contest_brow_layout.cpp.

#include <QChar>
#include <QString>
#include <QStringList>

#include "foundation/forms/vqform.h"

class TBevel;
class TCanvas;
class TImage;
class TLabel;
class TPanel;
class TShape;
class TSpeedButton;
class TVirtualImage;
class TvqBitBtn;
class TvqBrowPanel;
class TvqGradient;
class TvqPaintPanel;
class TvqPaintScrollBox;
class TContestBrowCtrl;
class TRowList;
class TBusyIndicator;
namespace qy {
struct ContestBrowPlatz;
}

class TContestBrow : public TvqForm {
 public:
  explicit TContestBrow(TComponent* AOwner);
  ~TContestBrow() override;

  // False when the database layer could not start: the program ends with
  // exit code 1 and the window is not shown.
  bool datenbankGestartet() const { return datenbankGestartet_; }

  TvqForm* GetSkalForm() override { return this; }

  // ---- Contest type and list
  void SetContestTyp(QChar c);
  void ZeigealleConteste() { SetContestTyp(QChar(1)); }
  void DoNachBtnSuche(TObject* Sender);
  void DoOnFormShow();
  void PreFormDestroy();

  // ---- Left panel (contest_brow_links.cpp)
  void ZeigeContestLinks(QChar typ, bool vonListe);
  void AktualisiereSchalter();

  // ---- Layout (contest_brow_layout.cpp)
  void pFormContestBrowResize(TObject* Sender);
  // Keeps the window at least as wide as its button bar needs to show
  // each important button whole, and its left panel to hold its buttons.
  void SetzeKleinsteBreite();
  // Keeps the window, at the width it has, at least as high as its list
  // needs to show its heads, a few rows and its footer above the button
  // bar and the hints, and its left panel the contest's title and picture
  // above its buttons.
  void SetzeKleinsteHoehe();

  // ---- Fields
  QChar ContestTyp_;
  bool allwindowlocked = false;
  // History lines: "dd.mm.yyyy" + ";" + log name (";" shown as ",") + ";"
  // + the header's record reference.
  QStringList tscontrollisthistory;
  TContestBrowCtrl* ContestBrowCtrl = nullptr;

 private:
  int BildBreite() const;
  int BildHoehe() const;
  // The left panel and its buttons where the layout routine put them.
  void placeLeftPanel(const qy::ContestBrowPlatz& platz);
  // Fits each title panel of the left panel to the lines of its title at
  // the panel's width, and at least to its icon; a word wider than the
  // panel makes the title's font smaller. Each also refits when its panel
  // changes its size.
  void fitTitles();
  void fitTitle(TvqPaintPanel* panel, TLabel* titel, TVirtualImage* bild);
  // Draws history line index: its date and name, bold when selected or
  // current in the focused list.
  void ControlListHistoryDrawItem(TCanvas* canvas, int index, const QRect& r, bool selected);
  // A click on a history line: the list goes exactly on that log.
  void ControlListHistoryItemClick(int index);
  void pHistoryResize(TObject* Sender);

  // ---- Actions
  void btnNeuqy3Click(TObject* Sender);
  void btnAendernQy3Click(TObject* Sender);
  void btnLoeschenQy4Click(TObject* Sender);
  // The import of a log file: a hint, then the second half, the choice of
  // the file (btnimportstfcabrilloClick). A chosen file becomes the
  // facade's ImportDateiname for the rest of the run and a new log is
  // configured from it: its header prefills the configuration, and the log
  // window's ADIF import reads it at once.
  void btnImportClick(TObject* Sender);
  void btnimportstfcabrilloClick(TObject* Sender);
  void FormKeyDown(TObject* Sender, TKeyCode& Key, TShiftState Shift);
  void HilfeAnzeigen(int context);

  void baueFormular();
  void baueLinkesPanel();
  void FormCreate();
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  // The buttons of the bar write in black or white, whichever stands out
  // against the bar.
  void SetzeSchalterSchriftfarbe();
  // The list's current record reference, 0 without one.
  int aktuelleRef();
  // The header type character of the list's current record.
  QChar aktuellerTyp();

  bool datenbankGestartet_ = true;

  QString lcopyrightcaption;
  QChar lasthistorycontesttyp;
  TLabel* lastgradientlabel = nullptr;
  TForm* VonForm = nullptr;

  // ---- Controls
  TvqPaintPanel* pFormContestBrow = nullptr;
  TPanel* panelContestTitel = nullptr;
  TvqGradient* gradientTiteloben = nullptr;
  TvqGradient* gradientTitelunten = nullptr;
  TLabel* lAktualisierenTitel = nullptr;
  TImage* Image2 = nullptr;
  TImage* imglinks_ = nullptr;
  TLabel* imgtitelsseparat = nullptr;
  TLabel* lCall = nullptr;
  TLabel* lUtils = nullptr;
  TLabel* lCopyright = nullptr;
  TLabel* lhinweisupdate = nullptr;
  TLabel* lhinweisupdate2 = nullptr;
  TLabel* lworked = nullptr;
  TLabel* MenueBeenden = nullptr;
  TSpeedButton* btncallupdate = nullptr;
  TSpeedButton* btnprefixupdate = nullptr;
  TSpeedButton* btnweitereProgs = nullptr;
  TvqPaintPanel* panelContest = nullptr;
  TPanel* PanelDXOben = nullptr;
  TvqPaintPanel* PanelUnten = nullptr;
  TBevel* bevelunten = nullptr;
  TBevel* bevelunten2 = nullptr;
  TvqPaintPanel* panelbuttonsQy4 = nullptr;
  TPanel* panelbuttonsrechtsQy4 = nullptr;
  TvqBitBtn* btnHilfeQy4 = nullptr;
  TvqBitBtn* btnNeuqy4 = nullptr;
  TvqBitBtn* btnendeQy4 = nullptr;
  TvqBitBtn* btnKopieqy4 = nullptr;
  TvqBitBtn* btnLoeschenQy4 = nullptr;
  TvqBitBtn* btnAendernQy4 = nullptr;
  TvqBitBtn* btnImport = nullptr;
  TvqBitBtn* btnimportstfcabrillo = nullptr;
  TvqBitBtn* btninfo = nullptr;
  TvqBrowPanel* Brow = nullptr;
  // Left panel
  TvqPaintPanel* panellinks = nullptr;
  TShape* Shape1 = nullptr;
  TvqPaintScrollBox* scrollboxlinks = nullptr;
  TvqPaintPanel* panellinksinner = nullptr;
  TvqPaintPanel* pTitelContest = nullptr;
  TVirtualImage* imgTitelContest = nullptr;
  TLabel* lTitelContest = nullptr;
  TvqPaintPanel* pBildContest = nullptr;
  TVirtualImage* virtimglinks = nullptr;
  TvqPaintPanel* pTitelHistory = nullptr;
  TVirtualImage* imgTitelHistory = nullptr;
  TLabel* lTitelHistory = nullptr;
  TvqPaintPanel* pHistory = nullptr;
  TBusyIndicator* ActivityIndicatorHistory = nullptr;
  TRowList* ControlListHistory = nullptr;
};
