// The small features of the log window around the entry area and the log:
// the cluster views, the map menu's spot switches, the frequency-scan
// switch, the outside pages, help, notes, the maker's label and the keyer
// keys. The cluster, map, CAT, keyer and statistics features themselves
// are not part of this program: their controls are there, most of their
// handlers do nothing.

#include "contest/log/cont_log_alle.h"
#include "contest/rules/contest_fkt.h"
#include "contest/tables/db_contest.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "controls/panels/vqpanel.h"
#include "dialogs/configuration/contest_module_access.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/web_access.h"
#include "logwindow/window/contest_log_std.h"
#include "logwindow/window/entry_window_helpers.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/image.h"
#include "platform/widgets/keys.h"
#include "platform/widgets/label.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/speed_button.h"
#include "settings/setups.h"

using namespace Qt::StringLiterals;

namespace {

// Looks a component up by name and casts it to T, a control unless the caller says otherwise. The
// result is null when the component has another type, so a menu item asked for as a control gives
// null. Many callers use the result unchecked, so the names here must match the ones given when
// the form is built.
template <class T = TControl>
T* sidePart(const TComponent* owner, const QString& name) {
  return dynamic_cast<T*>(owner->FindComponent(name));
}

// The outside pages: fixed addresses, handed to the desktop only.
constexpr const char16_t* pageMUF = u"https://prop.kc2g.com/";
constexpr const char16_t* pageForecast = u"https://www.voacap.com/hf/";
constexpr const char16_t* pageDXMap = u"https://www.dxmaps.com/";
constexpr const char16_t* pageLDK = u"https://www.darc.de/der-club/referate/dx/diplome/";

// The help page of the contest log window.
constexpr int contestLogHelp = 310110029;

}  // namespace

// Needs the form parts from buildSidePanels, since several are used without a null test. It also
// has to run after connectEntryKeys: that method assigns the window's OnKeyDown outright and would
// drop the wrapper installed here.
void TContestLogStd::connectSidePanels() {
  // Tries the name as a control first, then as a menu item, so one list can mix buttons and menu
  // entries. A name that fits neither is skipped silently.
  const auto onClick = [this](const QString& name, TNotifyEvent fn) {
    if (auto* c = sidePart(this, name))
      c->OnClick = fn;
    else if (auto* item = sidePart<TMenuItem>(this, name))
      item->OnClick = fn;
  };
  for (const QString& n : {u"btnDXSpot"_s, u"MenuItemClusterDX"_s})
    onClick(n, [this](TObject* s) { btnDXSpotClick(s); });
  for (const QString& n : {u"btndxalarm"_s, u"MenuItemClusterAlarm"_s})
    onClick(n, [this](TObject* s) { btndxalarmClick(s); });
  for (const QString& n : {u"btnMonitor"_s, u"MenuItemClusterMonitor"_s})
    onClick(n, [this](TObject* s) { btnMonitorClick(s); });
  onClick(u"btnClusterMenue"_s, [this](TObject*) {
    auto* b = sidePart(this, u"btnClusterMenue"_s);
    // The point is the button's upper right corner in its own coordinates, (30, 0) for a button 30
    // wide, turned into screen coordinates for the popup. The button is measured at click time, so
    // the menu follows a moved or resized bar.
    const QPoint p = b->ClientToScreen(QPoint(b->Width(), 0));
    PopupClusterschalter->Popup(p.x(), p.y());
  });
  onClick(u"btnKarteMenue_"_s, [this](TObject*) {
    auto* b = sidePart(this, u"btnKarteMenue_"_s);
    const QPoint p = b->ClientToScreen(QPoint(b->Width(), 0));
    PopupContestKarte->Popup(p.x(), p.y());
  });
  auto* clustertext = sidePart<TvqEdit>(this, u"eclustertext"_s);
  clustertext->OnKeyDown = [this](TObject* s, TKeyCode& k, TShiftState sh) { eclustertextKeyDown(s, k, sh); };
  // The cluster text line keeps its keys: the window's own keys (Escape
  // clears the contact being typed) are for the entry area.
  OnKeyDown = [this, clustertext, windowKeys = OnKeyDown](TObject* s, TKeyCode& k, TShiftState sh) {
    // windowKeys is the handler that was installed before this assignment, copied when the lambda
    // is made. It may be empty, hence the test before the call.
    if (windowKeys && !clustertext->Focused()) windowKeys(s, k, sh);
  };
  onClick(u"menContestKarteSpots"_s, [this](TObject* s) { menContestKarteSpotsClick(s); });
  onClick(u"menContestKarteSpotsloeschen"_s, [this](TObject* s) { menContestKarteSpotsloeschenClick(s); });
  // Sets the first check mark from the stored setting; from then on menContestKarteSpotsClick
  // updates it with each switch.
  sidePart<TMenuItem>(this, u"menContestKarteSpots"_s)->SetChecked(oSetups->getContest()->KarteSpots);
  onClick(u"MenuItemLogAendern"_s, [this](TObject*) { bars_.clickChange(); });
  // Passes the click on to the delete button with that button as sender. The handler is read when
  // the entry is clicked, so one assigned to the button later is used too, and without one nothing
  // happens.
  onClick(u"MenuItemLogLoeschen"_s, [this](TObject*) {
    if (btnLoeschen->OnClick) btnLoeschen->OnClick(btnLoeschen);
  });
  onClick(u"imgfreqscan"_s, [this](TObject* s) { imgfreqscanClick(s); });
  for (const QString& n : {u"btnkartea1"_s, u"btnkarteb1"_s}) onClick(n, [this](TObject* s) { btnkartea1Click(s); });
  for (const QString& n : {u"btnHilfea"_s, u"btnHilfeb"_s}) onClick(n, [this](TObject* s) { btnHilfeaClick(s); });
  for (const QString& n : {u"btnNotiza1"_s, u"btnNotizb1"_s}) onClick(n, [this](TObject* s) { btnNotiza1Click(s); });
  for (const QString& n : {u"btnmufa"_s, u"btnMUFb"_s}) onClick(n, [this](TObject* s) { lBtnMUFClick(s); });
  for (const QString& n : {u"btnPropagation1a"_s, u"btnPropagation1b"_s})
    onClick(n, [this](TObject* s) { lbtnvocapClick(s); });
  for (const QString& n : {u"btnPropagation2a"_s, u"btnPropagation2b"_s})
    onClick(n, [this](TObject* s) { btnPropagation2aClick(s); });
  onClick(u"btnLDKDiplom"_s, [this](TObject* s) { btnLDKDiplomClick(s); });
  onClick(u"lCopyright"_s, [this](TObject* s) { lCopyrightClick(s); });
  // The underline is added to the style bits already set, so a bold face would stay bold and
  // repeated moves change nothing more.
  lCopyright->OnMouseMove = [this](TObject*, TShiftState, int, int) {
    lCopyright->Font()->SetStyle(lCopyright->Font()->Style() | fsUnderline);
  };
  onClick(u"btnweitere"_s, [this](TObject* s) { btnweitereClick(s); });
  // All eleven keys share one handler, which tells them apart by the Tag that buildSidePanels gave
  // each button.
  for (int i = 1; i <= 11; ++i)
    onClick(u"btnkeyerf"_s + QString::number(i), [this](TObject* s) { btnkeyerf1Click(s); });
  for (const QString& n : {u"btnauswertunga"_s, u"btnauswertungb"_s})
    onClick(n, [this](TObject* s) { btnauswertungaClick(s); });
  // The field labels are marked while the pointer is over them.
  for (const QString& n : {u"leCall"_s, u"lersts"_s, u"lerstr"_s, u"leDatum"_s, u"lezeit"_s, u"leCall2"_s, u"leFreq"_s,
                           u"leName"_s, u"leQTH"_s, u"lRSTr2Name"_s, u"lRSTr3Name"_s, u"lRSTr4Name"_s,
                           u"lRSTs2Name_"_s, u"lrsts3Name_"_s, u"lRSTs4Name_"_s, u"lRSTsName"_s}) {
    auto* l = sidePart(this, n);
    l->OnMouseEnter = [this](TObject* s) { qy::SetLabelColorMouseEnter(panelEingabe, s); };
    l->OnMouseLeave = [this](TObject* s) { qy::SetLabelColorMouseLeave(panelEingabe, s); };
  }
  // These seven are also in the list above; the date, time and extra report labels get only the
  // enter and leave marking. The active form is asked for at each move, not once at connection.
  for (const QString& n : {u"leCall"_s, u"lersts"_s, u"lerstr"_s, u"leCall2"_s, u"leFreq"_s, u"leName"_s, u"leQTH"_s})
    sidePart(this, n)->OnMouseMove = [this](TObject* s, TShiftState, int, int) {
      qy::SetMaroonMouseLabel(this, GetAktivForm(), s);
    };
}

// Works like a radio group: the entry whose name equals item is checked and the other two are
// cleared. A name outside the three would leave none checked.
void TContestLogStd::markClusterView(const QString& item) {
  for (const QString& n : {u"MenuItemClusterMonitor"_s, u"MenuItemClusterDX"_s, u"MenuItemClusterAlarm"_s})
    sidePart<TMenuItem>(this, n)->SetChecked(n == item);
}

void TContestLogStd::btnDXSpotClick(TObject*) {
  sidePart(this, u"panelclustertext"_s)->SetVisible(false);
  // Shrinks the bottom bar to the radio group's height plus one pixel: a group built 59 high gives
  // a bar of 60.
  PanelUnten->SetHeight(sidePart(this, u"radioDXAlarm"_s)->Height() + 1);
  markClusterView(u"MenuItemClusterDX"_s);
}

// Same layout as the DX spot view; only the checked menu entry differs.
void TContestLogStd::btndxalarmClick(TObject*) {
  sidePart(this, u"panelclustertext"_s)->SetVisible(false);
  PanelUnten->SetHeight(sidePart(this, u"radioDXAlarm"_s)->Height() + 1);
  markClusterView(u"MenuItemClusterAlarm"_s);
}

// Unlike the other two views this one leaves the bottom bar's height alone, so the bar keeps the
// height it had before.
void TContestLogStd::btnMonitorClick(TObject*) {
  sidePart(this, u"panelclustertext"_s)->SetVisible(false);
  markClusterView(u"MenuItemClusterMonitor"_s);
}

// Escape replaces the typed text with a prefix and puts the caret behind it, at position 4, so
// that typing goes on after the blank. Other keys pass through unchanged. The cast is unchecked:
// connect this only to a TvqEdit.
void TContestLogStd::eclustertextKeyDown(TObject* Sender, TKeyCode& Key, TShiftState) {
  if (Key != VK_ESCAPE) return;
  auto* e = static_cast<TvqEdit*>(Sender);
  e->SetText(u"ESC "_s);
  e->SetSelStart(static_cast<int>(e->Text().size()));
}

void TContestLogStd::menContestKarteSpotsClick(TObject*) {
  // The whole contest setup is copied, changed in one field and stored back, so the other settings
  // keep their values.
  ToSetupContest c = *oSetups->getContest();
  c.KarteSpots = !c.KarteSpots;
  oSetups->setContest(c);
  sidePart<TMenuItem>(this, u"menContestKarteSpots"_s)->SetChecked(c.KarteSpots);
}

void TContestLogStd::menContestKarteSpotsloeschenClick(TObject*) {
  // Storing the switch off once clears the map's spots; the operator's
  // choice is stored again right after.
  ToSetupContest c = *oSetups->getContest();
  // With the switch on, the values stored are false, then true; with it off, false twice. Either
  // way the setting ends as it began, so the menu's check mark needs no update.
  const bool before = c.KarteSpots;
  c.KarteSpots = false;
  oSetups->setContest(c);
  c.KarteSpots = before;
  oSetups->setContest(c);
}

void TContestLogStd::imgfreqscanClick(TObject*) {
  // The flag is flipped first, so the notice describes the new state.
  freqscan = !freqscan;
  const QString notice = freqscan ? u"Die Frequenz-Scan-Funktion wurde eingeschaltet.\n"
                                    u"Tasten Pfeil hoch/runter: Frequenzänderung um 100 Hz\n"
                                    u"Tasten Ctrl + Pfeil hoch/runter: Frequenzänderung um 1 kHz\n"
                                    u"Ausschalten über gleiches Symbol. Zurück zur Ursprungs-Freq. mit ESC."_s
                                  : u"Die Frequenz-Scan-Funktion wurde ausgeschaltet."_s;
  oMessages->vqWeiter(u"Frequenz-Scan"_s, u"TRX-Frequenz ändern"_s, notice, false);
  // The focus goes to the frequency field whether the scan was switched on or off, provided the
  // field exists and can take it.
  if (auto* f = sidePart<TWinControl>(this, u"eFreq"_s); f && f->CanFocus()) f->SetFocus();
}

// The focused control is matched to a model field by its name. With no focused control, or one
// whose name the model does not know, the click does nothing.
void TContestLogStd::btnkartea1Click(TObject*) {
  // No map is opened; the field that has the focus finishes its entry.
  if (TWinControl* active = GetAktivForm()->ActiveControl())
    if (const auto field = qy::controlNamed(active->Name())) inModel([&] { model_->wagPost_Edit(*field); });
}

void TContestLogStd::btnHilfeaClick(TObject*) {
  qy::Hook<qy::ContestModuleAccess>::installed()->ZeigeHilfe(contestLogHelp);
}

void TContestLogStd::btnNotiza1Click(TObject*) {
  // Remembered before the note is opened, because the focus may have moved by the time it is to be
  // given back.
  TWinControl* active = GetAktivForm()->ActiveControl();
  // With no call typed the note names the last contact, for which the
  // table object is positioned there. That is a copy of the entry's: the
  // contact being typed keeps its band, frequency and numbers.
  const TdbContest& entry = *model_->dbContestQSO;
  // The copy is created with the entry's type and log number, then filled from the entry's table
  // object. It is a local object and is gone when the click ends.
  TdbContest note(entry.GetTyp(), entry.GetLogNummer(), eTreiberSQLite);
  note.copyFrom(model_->dbContestQSO.get(), eDBcopyPrim, eDBAddStd);
  // The note call stands first in the condition so that it runs even when no control had the
  // focus. The focus is restored only if that call returns true and the control can still take it.
  if (TContLogAlle::btnNotizClick(model_->kopf(), note) && active && active->CanFocus()) active->SetFocus();
}

// Shared way out for the page buttons below. The address must end in a null character, as the
// conversion finds its length from that.
void TContestLogStd::openPage(const char16_t* address) {
  qy::Hook<qy::WebAccess>::get().Go2Internet(QString::fromUtf16(address));
}

void TContestLogStd::lBtnMUFClick(TObject*) { openPage(pageMUF); }
void TContestLogStd::lbtnvocapClick(TObject*) { openPage(pageForecast); }
void TContestLogStd::btnPropagation2aClick(TObject*) { openPage(pageDXMap); }
void TContestLogStd::btnLDKDiplomClick(TObject*) { openPage(pageLDK); }

void TContestLogStd::lCopyrightClick(TObject*) { oContestFkt->AufrufInternet(); }
void TContestLogStd::btnweitereClick(TObject*) { oContestFkt->InfoFensterProgramme(); }

// The Tag is the key's number, so btnkeyerf3 leads to KeyerSenden(3). A sender that is not a speed
// button is ignored.
void TContestLogStd::btnkeyerf1Click(TObject* Sender) {
  if (auto* b = dynamic_cast<TSpeedButton*>(Sender)) KeyerSenden(b->Tag());
}
