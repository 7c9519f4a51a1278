#pragma once
// The window of the contest configuration: what both layouts share. It
// shows the controller's two records and reads them back, keeps the fields
// it has no controls for, reacts to the operator (categories, dates, the
// own call, the DOK, the VHF options, Escape) and opens the output menu.
// The controller decides what is shown; the window adds its layout rules.
// The two layouts differ in their caption, the program options and the
// accept step (acceptStep).

#include <QString>
#include <array>
#include <cstdint>

#include "contest/records/output_items.h"
#include "dialogs/configuration/configuration_records.h"
#include "foundation/forms/vqform.h"

class TComboBox;
class TGroupBox;
class TImage;
class TLabel;
class TMemo;
class TMenuItem;
class TPageControl;
class TPanel;
class TPopupMenu;
class TRadioButton;
class TScrollBox;
class TTabSheet;
class TVirtualImage;
class TvqBitBtn;
class TvqCheckBox;
class TvqDatum;
class TvqEdit;
class TEingContStdCtrl;
class TdbContest;
struct TContestRec;

class ConfigurationWindow : public TvqForm {
 public:
  static constexpr int categoryButtons = 20;
  static constexpr int bandColumns = 7;

  ConfigurationWindow(TComponent* AOwner, std::uint8_t wie, bool BeimEnde, TEingContStdCtrl* Ctrl);

  virtual void DatenInForm(const TEingContStdCtrlRec& R);
  virtual void DatenAusForm(TEingContStdCtrlRec& R);
  void DatenInFormZusatz(const TEingContStdCtrlZusatzRec& RZ);
  void DatenAusFormZusatz(TEingContStdCtrlZusatzRec& RZ);
  // Colours the named control as missing input.
  void markControl(const QString& name, TColor colour);

  // One output run of kind wasdrucken, for the band ukwband (the character
  // 0 for the whole log), through the output jobs.
  void DruckeContest(enumDruckContest wasdrucken, QChar ukwband);

 protected:
  // Reads the form and, with pruefen, runs the checks; on success marks the
  // log as accepted (wie 1), sets the modal result (vonStart: start; else,
  // unless for an output, save) and reloads the rules. False when a check
  // blocks.
  virtual bool acceptStep(bool pruefen, bool vonDruck, bool vonStart) = 0;
  // After the checks have filled the controller's error list: shows the
  // list (when zeigen), then refuses a value that would be stored wrong
  // with a message and its field marked. False, with the dialog kept open,
  // when an entry blocks or a value is refused.
  bool pruefeWerte(const TEingContStdCtrlRec& R, bool zeigen);
  int typ() const;
  TContestRec& rules() const;
  TdbContest& kopfTab() const;
  // The rule reload of the header table (storing a numbered header).
  void RegelnNeuLaden();
  // What both layouts do once the values are taken: closes with OK after
  // "Contest starten", with Yes unless the print menu asked, and reloads the
  // rules. True.
  bool Uebernommen(bool vonDruck, bool vonStart);
  int GetTeilnahmeart() const;
  void SetTeilnahmeart(int tag);
  // Moves the visible buttons of the button bar together at its right end.
  void arrangeButtons();

  std::uint8_t wie;
  bool BeimEnde;
  TEingContStdCtrl* Ctrl;
  // A disabled Cabrillo entry loses its recommendation too.
  bool kurzCabrillo = false;
  // The output menu opens even when the accept step found missing input.
  bool menueTrotzFehler = false;

  // The controls a layout places or captions differently.
  TLabel* lZeit = nullptr;
  TvqEdit* eZeitvon = nullptr;
  TvqEdit* eZeitbis = nullptr;
  TMemo* MemoImportDatei = nullptr;
  TPanel* panelButtons = nullptr;
  TvqBitBtn* btnDruck = nullptr;

 private:
  // Shows the output menu at the output button (after accepting the form).
  void ZeigeDruckMenue();
  void ZeigeBandSpalten();
  // The band columns of the evaluation as wide as their widest figure, at
  // least as designed; the totals right of the last column; the
  // evaluation wider, and the picture beside it narrower, where they need
  // more room than designed.
  void fitEvaluationColumns();
  void buildPersonalData();
  void buildCategories();
  void buildExtras();
  void buildEvaluation();
  void buildButtons();
  void buildMenu();
  TvqEdit* labelledEdit(const char* name, TWinControl* parent, const QString& label, int left, int top, int width,
                        int maxLength);
  TLabel* label(const char* name, TWinControl* parent, int left, int top, const QString& caption = QString());
  TTabSheet* card(const char* name, TPageControl* cards);
  TMenuItem* menuItem(const char* name, const QString& caption, enumDruckContest kind);

  void FormCreate();
  void FormKeyDown(TKeyCode& Key);
  void TeilnahmeartClick(TRadioButton* button);
  void dateEntered(TvqEdit* edit, QString& enter);
  void dateLeft(TvqEdit* edit, const QString& enter, std::uint8_t bit, bool date);
  void callLeft(TvqEdit* edit);
  void dokChanged();
  void checkdokClick();
  void checklocmultiClick();
  void restoreLook(TControl* control);
  // The contest picture: the store's picture of that name, else the
  // picture file when it exists, else none.
  void ZeigeAuswertungsBild(const QString& name, const QString& file);
  void DruckEDIClick();
  void DruckADIFClick();

  bool teilnahmeclicksperre = false;
  QString datumvonenter, datumbisenter, zeitvonenter, zeitbisenter;
  bool startBtnNichtaktivieren = false;
  TEingContStdCtrlRec Rdummy;
  TEingContStdCtrlZusatzRec RZdummy;

  // ---- Controls
  TPanel* panelTitel = nullptr;
  TLabel* lCaption1 = nullptr;
  TvqEdit* eName = nullptr;
  TvqDatum* edatumvon = nullptr;
  TvqDatum* eDatumBis = nullptr;
  TvqBitBtn* btnregeln = nullptr;
  TvqEdit* eCall_ = nullptr;
  TLabel* lCallsuffix = nullptr;
  TvqEdit* eCallSuffix = nullptr;
  TvqEdit* eSWL = nullptr;
  TvqEdit* ecname = nullptr;
  TvqEdit* eStrasse = nullptr;
  TvqEdit* ePLZ = nullptr;
  TvqEdit* eOrt = nullptr;
  TvqEdit* eLand = nullptr;
  TvqEdit* eEMail = nullptr;
  TvqEdit* eLoc = nullptr;
  TvqEdit* eDOK = nullptr;
  TLabel* leDOK = nullptr;
  TGroupBox* grouputc = nullptr;
  TRadioButton* rZeitOrt = nullptr;
  TRadioButton* rZeitUTC = nullptr;
  TGroupBox* groupLogFuehrung = nullptr;
  TRadioButton* rQSOEigen = nullptr;
  TRadioButton* rQSOlive = nullptr;
  TRadioButton* rQSONachtrag = nullptr;

  TPageControl* CardPanelTeilnahmeart = nullptr;
  TTabSheet* CardTeilnahmeartStd = nullptr;
  TTabSheet* CardTeilnahmeartUKW = nullptr;
  TScrollBox* ScrollBoxTeilnahmeart = nullptr;
  std::array<TRadioButton*, categoryButtons> RadioButton{};
  TLabel* lHinweisCabrillo = nullptr;
  TvqEdit* ePunktekm = nullptr;
  TComboBox* eband = nullptr;
  TRadioButton* rEinmannUKW = nullptr;
  TRadioButton* rMehrmannUKW = nullptr;
  TvqCheckBox* checkdok = nullptr;
  TvqCheckBox* checklocmulti = nullptr;

  TPanel* PanelZusatz = nullptr;
  TPageControl* CardPanelZusatz = nullptr;
  TTabSheet* CardZusatzStdDatum = nullptr;
  TTabSheet* CardZusatzStdFrage = nullptr;
  TTabSheet* CardZusatzStd1 = nullptr;
  TTabSheet* CardZusatzStd2 = nullptr;
  TTabSheet* CardZusatzStd3 = nullptr;
  TTabSheet* CardZusatzUKW = nullptr;
  TvqDatum* eLizdatum = nullptr;
  TGroupBox* GroupFrage_ = nullptr;
  TLabel* Label4 = nullptr;
  TRadioButton* eHMja = nullptr;
  TRadioButton* eHMnein = nullptr;
  TLabel* Label15 = nullptr;
  TLabel* Label16 = nullptr;
  TvqEdit* eJahre = nullptr;
  TGroupBox* groupZusatz2 = nullptr;
  TRadioButton* rZusatz21 = nullptr;
  TRadioButton* rZusatz22 = nullptr;
  TRadioButton* rZusatz23 = nullptr;
  TLabel* Label12 = nullptr;
  TGroupBox* groupzusatz3_ = nullptr;
  TMemo* memogroupzusatz3 = nullptr;
  TvqCheckBox* checkboxgroupzusatz3 = nullptr;
  TvqCheckBox* checkboxgroupzusatz3_2 = nullptr;
  TLabel* lgroupzusatz3 = nullptr;
  TvqEdit* egroupzusatz3 = nullptr;
  TvqEdit* eTRX = nullptr;
  TvqEdit* ePwr = nullptr;
  TvqEdit* eAnt = nullptr;
  TvqEdit* ehoehegrund = nullptr;
  TvqEdit* ehoehenn = nullptr;

  TPageControl* CardPanelAuswertung = nullptr;
  TGroupBox* groupAuswertung = nullptr;
  TLabel* lTotal = nullptr;
  // The evaluation's places as designed (scaled), kept at the first fit:
  // left and width of the first band column, the gap after a column, left
  // and width of the totals, the widths of the evaluation and its group,
  // the picture's left and width.
  struct EvaluationPlaces {
    int columnLeft = -1, columnWidth = 0, gap = 0, totalsLeft = 0, totalsWidth = 0, width = 0, groupWidth = 0,
        imageLeft = 0, imageWidth = 0;
  } evaluationPlaces_;
  TTabSheet* CardAuswertungStd = nullptr;
  TTabSheet* CardAuswertungUKW = nullptr;
  TLabel* lBandKopf = nullptr;
  TLabel* lQSOKopf = nullptr;
  TLabel* lMultiMulti = nullptr;
  TLabel* lPunkteKopf = nullptr;
  std::array<TLabel*, bandColumns> lQSO{}, leQSO{}, leMulti{}, lePunkte{};
  TLabel* lQSOtotal = nullptr;
  TLabel* lMultitotal = nullptr;
  TLabel* lpunktetotal = nullptr;
  TLabel* lpunktegesamt = nullptr;
  TLabel* lgrossfeldcaption = nullptr;
  TLabel* lgrossfeld = nullptr;
  TLabel* lpunkteqso = nullptr;
  TLabel* lodx = nullptr;
  TLabel* llaender = nullptr;
  TLabel* lverbindungen = nullptr;
  TLabel* lgesamtentfernung = nullptr;
  TLabel* lgesamtpunkte = nullptr;
  TPanel* panelImage = nullptr;
  TImage* ImageAuswertung_ = nullptr;
  TVirtualImage* VirtualImageAuswertung = nullptr;

  TvqBitBtn* btnHilfe = nullptr;
  TvqBitBtn* btnstart = nullptr;
  TvqBitBtn* btnOK = nullptr;

  TPopupMenu* druckwagpopup = nullptr;
  TMenuItem* DruckCabrillo = nullptr;
  TMenuItem* DruckSTF = nullptr;
  TMenuItem* DruckEDI = nullptr;
  TMenuItem* ELogGesamtdatei1 = nullptr;
  TMenuItem* DruckELogDeckblatt = nullptr;
  TMenuItem* DruckELogListe = nullptr;
  TMenuItem* DruckEBandliste = nullptr;
  TMenuItem* DruckEMultiliste = nullptr;
  TMenuItem* N1 = nullptr;
  TMenuItem* DruckADIF = nullptr;
  TMenuItem* DruckCSV = nullptr;
  TMenuItem* DruckPapierDeckblatt = nullptr;
  TMenuItem* DruckPapierListe = nullptr;
  TMenuItem* DruckPapierBandliste = nullptr;
  TMenuItem* DruckPapierMultiListe = nullptr;
};
