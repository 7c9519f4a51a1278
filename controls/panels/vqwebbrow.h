#pragma once
// TvqWebbrow: a panel that shows pages under a title bar ("Webbrowser")
// and above a bar of navigation buttons with an address box. The page
// area shows local pages only and runs no scripts; an address typed into
// the box, or a link to the web, goes to the desktop's browser through the
// web access (only http, https and mail addresses are handed on).
//
// The published Show and Enable properties keep one flag per control, so
// that the bar can be rebuilt at any time: every flag write rebuilds it.
// Reading one gives the control's current Visible or Enabled state.

#include <QString>
#include <QUrl>
#include <functional>

#include "controls/panels/vqpanel.h"
#include "controls/panels/webbrow_parts.h"

class TPopupMenu;
class TvqBitBtn;

class TvqWebbrow : public TvqPanel {
 public:
  explicit TvqWebbrow(TComponent* AOwner);

  // ---- Published properties
  TPopupMenu* popupfavoriten() const { return popupfavoriten_; }
  void SetPopupfavoriten(TPopupMenu* menu);
  bool ShowButtons() const;
  void SetShowButtons(bool on);
  bool ShowTitel() const;
  void SetShowTitel(bool on);
  bool ShowBtnSchliessen() const;
  void SetShowBtnSchliessen(bool on);
  bool ShowBtnEinstellungen() const;
  void SetShowBtnEinstellungen(bool on);
  bool ShowBtnFavoriten() const;
  void SetShowBtnFavoriten(bool on);
  bool ShowBtnEdit() const;
  void SetShowBtnEdit(bool on);
  // The large browser window does not exist: always false.
  bool ShowBtnExtern() const { return false; }
  void SetShowBtnExtern(bool on);
  bool ShowBtnReset() const;
  void SetShowBtnReset(bool on);
  bool ShowBtnAbbruch() const;
  // Loading cannot be stopped: the flag stays false.
  void SetShowBtnAbbruch(bool on);
  bool ShowBtnSchliessenUnten() const;
  void SetShowBtnSchliessenUnten(bool on);
  bool ShowBtnVorwaerts() const;
  void SetShowBtnVorwaerts(bool on);
  bool ShowBtnzurueck() const;
  void SetShowBtnzurueck(bool on);
  bool ShoweWebbrowser() const;
  void SetShoweWebbrowser(bool on);
  bool EnableBtnEinstellungen() const;
  void SetEnableBtnEinstellungen(bool on);
  bool EnableBtnFavoriten() const;
  void SetEnableBtnFavoriten(bool on);
  bool EnableBtnEdit() const;
  void SetEnableBtnEdit(bool on);
  bool EnableBtnReset() const;
  void SetEnableBtnReset(bool on);
  bool EnableBtnAbbruch() const;
  void SetEnableBtnAbbruch(bool on);
  bool EnableBtnSchliessenUnten() const;
  void SetEnableBtnSchliessenUnten(bool on);
  bool EnableBtnVorwaerts() const;
  void SetEnableBtnVorwaerts(bool on);
  bool EnableBtnzurueck() const;
  void SetEnableBtnzurueck(bool on);
  bool EnableeWebbrowser() const;
  void SetEnableeWebbrowser(bool on);

  std::function<void(TObject*, bool)> onFreigabeWebbrowser;
  TNotifyEvent onBtnEinstellungenClick;
  TNotifyEvent onBtnObenschliessenClick;
  TNotifyEvent onDocumentComplete;

  // ---- Operations
  // Every "Ø" becomes "0" and "www." gets "http://" in front; a local file
  // shows in the page area, anything else goes to the desktop's browser.
  void NavigateTo(const QString& url);
  // The address shown (the page's, or the one last handed out).
  QString getURL() const { return navurl; }
  // Enables or disables the page area, shows the edit button pressed or
  // not and tells onFreigabeWebbrowser.
  void FreigabeWebbrowser(bool frei);
  void setTitle(const QString& s);
  // Lays the buttons of the second row out anew from the flags.
  void Zeigepanelbuttonswebbrowser();

  // ---- Child controls
  const WebTitleBar& titleBar() const { return title_; }
  const WebPageArea& pageArea() const { return pageArea_; }
  const WebButtonBar& buttonBar() const { return bar_; }

 private:
  WebTitleBar title_;
  WebPageArea pageArea_;
  WebButtonBar bar_;
  QString navurl;

  // The flags of one control of the bar.
  struct BarFlags {
    TControl* control;
    bool visible;
    bool enabled;
  };
  enum Flag { fZurueck, fVorwaerts, fAbbruch, fReset, fFavoriten, fExtern, fEinstellungen, fEdit, fSchliessenUnten,
              fAdresse, kFlagCount };

  TvqBitBtn* barButton(const QString& name, const QString& hint, int width, int tabOrder);
  bool shown(Flag f) const;
  bool enabled(Flag f) const;
  void setShown(Flag f, bool on);
  void setEnabled(Flag f, bool on);
  // Visible and Enabled of every control from its flags.
  void rebuildBar();
  void buttonBarResized();
  void titleBarResized();

  BarFlags flags_[kFlagCount] = {};
  bool buttonsVisible_ = true;
  bool resizing_ = false;
  TPopupMenu* popupfavoriten_ = nullptr;
};
