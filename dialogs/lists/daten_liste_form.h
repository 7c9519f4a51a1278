#pragma once
// TDatenListeForm: the list window of TDatenListeCtrl. A thin form: it
// hands every event of its list panel to the controller's browser
// controller and every button and menu command to the controller. In pick
// mode a double click, the take-over button or Return take the current
// record over; Escape cancels.
//
// In panel mode the outer panel pForm lives on a host panel of another
// window and the eight frame edges around it size the host by dragging.

#include <QPoint>
#include <QString>

#include "dialogs/lists/daten_fkt.h"
#include "foundation/forms/vqform.h"

class TDatenListeCtrl;
class TLabel;
class TMenuItem;
class TPopupMenu;
class TProgressBar;
class TTimer;
class TvqBitBtn;
class TvqBrowPanel;
class TvqPaintPanel;
class TvqPanel;

// The window message a double click in pick mode posts to the window, so
// that it closes after the list has finished its click.
constexpr unsigned WM_CLOSENACHDOPPELKLICK = 33236;

class TDatenListeForm : public TvqForm {
 public:
  TDatenListeForm(TComponent* AOwner, TNotifyEvent FktUebernahme, const QString& Caption, bool Gross,
                  bool ModeUebernahme, TDatenListeCtrl* Ctrl);

  void WndProc(TMessage& Message) override;
  void OnFortschritt(enumDatenListeFormFortschritt mode, int aktuell, int gesamt, bool& abbruchangefordert);
  void VisibleRand(bool Value);
  void SetThemaMusterID();
  // The keys go to the list's data control from the start: once the
  // controller has bound the list, so that its view is the one shown.
  void focusList();
  void SetCBounds(const QRect& bounds, bool maximized);
  void getCBounds(QRect& bounds, bool& maximized) const;
  // The host panel's window in panel mode, else the owner's (or its
  // owner's) window, else the main window or the window itself.
  TvqForm* GetSkalForm() override;
  void DoFormAfterMonitorDpiChanged(TObject*, int, int) override {}

  // The commands, as the buttons and the menu give them.
  void btnNeuClick(TObject* Sender);
  void btnAendernClick(TObject* Sender);
  void btnLoeschenClick(TObject* Sender);
  void btnSucheqy3Click(TObject* Sender);
  void MenuItemDruckClick(TObject* Sender);
  void btnEndeqy4Click(TObject* Sender);
  void btnabbruchqy4Click(TObject* Sender);

  TvqPaintPanel* pForm = nullptr;
  TvqPaintPanel *prando = nullptr, *prandu = nullptr, *prandl = nullptr, *prandr = nullptr;
  TvqPaintPanel *prandol = nullptr, *prandor = nullptr, *prandul = nullptr, *prandur = nullptr;
  TvqPaintPanel* pFormInner = nullptr;
  TvqPanel* panelDazIveziTitel = nullptr;
  TLabel* lDazIveziTitel = nullptr;
  TvqPanel* panelCaptions = nullptr;
  TvqPanel* panelCaption = nullptr;
  TvqPanel* panelCaption1 = nullptr;
  TLabel* lCaption1 = nullptr;
  TvqPanel *panelrandlinks = nullptr, *panelrandrechts = nullptr;
  TvqBrowPanel* Brow = nullptr;
  TvqPaintPanel* panelbuttonsqy4 = nullptr;
  TvqPanel* panelschalter = nullptr;
  TProgressBar* ProgressBar = nullptr;
  TvqBitBtn* btnabbruchqy4 = nullptr;
  TvqBitBtn* btnEndeqy4 = nullptr;
  TvqBitBtn* btnSucheqy4 = nullptr;
  TvqBitBtn* btnzusatz = nullptr;
  TLabel* lHinweisUnterSchaltern = nullptr;
  TPopupMenu* PopupIOTA = nullptr;
  TMenuItem *menueitemUebernahme = nullptr, *MenuItemNeu = nullptr, *MenuItemAendern = nullptr,
            *MenuItemLoeschen = nullptr, *MenuItemSuche = nullptr, *MenuItemDruck = nullptr,
            *menuitemZusatzfunktion1 = nullptr, *menuitemZusatzfunktion2 = nullptr;
  TTimer* TimerPreload = nullptr;

  bool ModeUebernahme = false;
  TDatenListeCtrl* ctrl = nullptr;
  QString fCaption;
  bool Zusatzfunktionabbruchangefordert = false;
  bool gross = false;
  TNotifyEvent FktUebernahme;
  // Screen points where the left button went down on each frame edge.
  QPoint pprandl, pprandr, pprando, pprandu, pprandol, pprandor, pprandul, pprandur;
  bool altshadow = false;
  // The help topic of the window (help is not offered on this platform).
  int HelpContext = 0;

 private:
  void buildControls();
  void buildMenu();
  void wireList();
  void FormCreate(TObject* Sender);
  void FormKeyDown(TObject* Sender, TKeyCode& Key, TShiftState Shift);
  void BrowBrowDoppelKlick();
  void WMCloseNachDoppelklick();
  void runCommand(void (TDatenListeCtrl::*command)());
  void extraFunction(bool (TDatenListeCtrl::*function)());
  void buttonRowHeight();
  // A frame edge that sizes the host panel: which host edges follow the
  // mouse (left, top, right, bottom).
  void frameEdge(TvqPaintPanel* edge, QPoint& down, bool left, bool top, bool right, bool bottom);
  QPoint* dragging_ = nullptr;
};
