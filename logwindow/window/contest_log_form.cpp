// The design of the contest log window: its regions, controls, captions,
// menus and timers as the form holds them before the entry form is built.

#include "browser/panel/vqbrow_panel.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqdatum.h"
#include "controls/edits/vqedit.h"
#include "controls/panels/vqpanel.h"
#include "logwindow/window/contest_log_std.h"
#include "logwindow/window/form_parts.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/scroll_box.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/shape.h"
#include "platform/widgets/timer.h"

using namespace Qt::StringLiterals;
using qy::build;

namespace {

// Makes a label that sizes itself: width and height are given as 0 and the auto size takes them
// from the text, so callers pass only the left top corner. Owner and parent are separate on
// purpose: the form is passed as owner, which lets FindComponent reach the label by name whichever
// panel it sits on. Without a caption the label starts empty.
TLabel* label(TComponent* owner, const QString& name, TWinControl* parent, int left, int top,
              const QString& caption = QString()) {
  auto* l = build<TLabel>(owner, name, parent, {left, top, 0, 0}, caption);
  l->SetAutoSize(true);
  l->SetTransparent(true);
  return l;
}

}  // namespace

// Builds the regions from the outside in, since each builder needs its parent panel. The left and
// right columns take the edges of pFormContlogStd first, then panelContLog fills what is left
// between them. Inside it the button bars and the entry area stand in panelObenUntergrund at the
// top, and the log area fills the rest. The builders called here use fields set by earlier steps,
// such as panelObenUntergrund in buildEntryArea and panelContLog in buildLogArea, so the order of
// the calls matters.
void TContestLogStd::buildForm() {
  SetName(u"ContestLogStd"_s);
  SetCaption(u"Contest"_s);
  SetBounds(40, 40, 1240, 820);
  SetKeyPreview(true);

  pFormContlogStd = build<TvqPaintPanel>(this, u"pFormContlogStd"_s, this, QRect(), alClient);
  pFormContlogStd->SetBevelOuter(bvNone);
  buildLeftColumn();
  buildRightColumn();
  panelContLog = qy::formPanel(this, u"panelContLog"_s, pFormContlogStd, QRect(), alClient);
  panelContLog->SetAlignWithMargins(true);
  panelContLog->SetMargins(QMargins(0, 10, 0, 0));
  panelObenUntergrund = qy::formPanel(this, u"panelObenUntergrund"_s, panelContLog, {0, 0, 0, 393}, alTop);
  panelObenUntergrund->SetAlignWithMargins(true);
  panelObenUntergrund->SetMargins(QMargins(20, 0, 20, 0));
  // Bar b is the upper one although its letter comes second: the three bars are 33 high and start
  // at 0, 33 and 66.
  panelButtonsb = qy::formPanel(this, u"panelButtonsb"_s, panelObenUntergrund, {0, 0, 0, 33}, alTop);
  panelButtonsa = qy::formPanel(this, u"panelButtonsa"_s, panelObenUntergrund, {0, 33, 0, 33}, alTop);
  panelButtonsC = qy::formPanel(this, u"panelButtonsC"_s, panelObenUntergrund, {0, 66, 0, 33}, alTop);
  panelButtonsC->SetVisible(false);
  buildButtonBar(panelButtonsa, u'a');
  buildButtonBar(panelButtonsb, u'b');
  // A button of one pixel that is the default button of its bar: it receives the Enter key without
  // being seen, and without a tab stop the Tab key passes it by. buildButtonBar gives bars a and b
  // one each in the same way.
  auto* Button2 = build<TButton>(this, u"Button2"_s, panelButtonsC, {0, 0, 1, 1});
  Button2->SetDefault(true);
  Button2->SetTabStop(false);
  qy::formKnopf(this, u"btnCWClose"_s, panelButtonsC, {0, 0, 60, 0}, alLeft, u"CW"_s);
  buildEntryArea();
  buildLogArea();
  buildTimers();

  MenueFeldauswahl = new TPopupMenu(this);
  MenueFeldauswahl->SetName(u"MenueFeldauswahl"_s);
  MenueFeldauswahl->SetOwnerDraw(true);
  // Creates a menu item owned by the form and appends it to MenueFeldauswahl, so the order of the
  // calls below is the order in the menu. The returned pointer is kept in a field.
  const auto item = [this](const QString& name, const QString& caption) {
    auto* i = new TMenuItem(this);
    i->SetName(name);
    i->SetCaption(caption);
    MenueFeldauswahl->Items()->Add(i);
    return i;
  };
  menueFeldauswahlLive = item(u"menueFeldauswahlLive"_s, u"Live-Eingabe"_s);
  menueFeldauswahlNachtrag = item(u"menueFeldauswahlNachtrag"_s, u"Nachtrag von QSOs"_s);
  menueFeldauswahlManuell = item(u"menueFeldauswahlManuell"_s, u"Meine Voreinstellungen"_s);
  buildSidePanels();
}

// Fills the left column from both ends. The controls aligned to the bottom are given falling tops,
// 700, 660, 620 and 580, which state their order from the lowest upwards; the top ones follow 0,
// 20 and 60 in the same way.
void TContestLogStd::buildLeftColumn() {
  panellinks = qy::formPanel(this, u"panellinks"_s, pFormContlogStd, {0, 0, 170, 0}, alLeft);
  MenueBeenden = build<TLabel>(this, u"MenueBeenden"_s, panellinks, {0, 0, 0, 20}, alTop,
                               u"    Contest beenden  "_s);
  MenueBeenden->SetLayout(tlCenter);
  MenueBeenden->SetTag(100);
  MenueBeenden->SetAlignWithMargins(true);
  MenueBeenden->SetMargins(QMargins(0, 5, 0, 0));
  btnbeenden = qy::formKnopf(this, u"btnbeenden"_s, panellinks, {0, 20, 0, 30}, alTop,
                     u"Beenden und Zusammenfassung anzeigen"_s);
  btnbeenden->SetVisible(false);
  btnweitere = qy::formKnopf(this, u"btnweitere"_s, panellinks, {0, 700, 0, 30}, alBottom, u"weitere AFU-Programme"_s);
  btnweitere->SetVisible(false);
  lCopyright = build<TLabel>(this, u"lCopyright"_s, panellinks, {0, 660, 0, 18}, alBottom);
  lCopyright->SetAlignment(taCenter);
  lCopyright->SetWordWrap(true);
  lCopyright->SetAutoSize(true);
  btnadifimport = qy::formKnopf(this, u"btnadifimport"_s, panellinks, {0, 620, 0, 30}, alBottom, u"Import von ADIF-Dateien"_s);
  btnLDKDiplom = qy::formKnopf(this, u"btnLDKDiplom"_s, panellinks, {0, 580, 0, 30}, alBottom, u"LDK-Diplom"_s);
  btnLDKDiplom->SetVisible(false);
  // The casts are needed because the braced list must have a single element type, and it mixes
  // buttons with a label.
  for (TControl* c : {static_cast<TControl*>(btnweitere), static_cast<TControl*>(lCopyright),
                      static_cast<TControl*>(btnadifimport), static_cast<TControl*>(btnLDKDiplom)}) {
    c->SetAlignWithMargins(true);
    c->SetMargins(QMargins(8, 5, 8, 5));
  }

  // The running evaluation: the multiplier block, the point block and the
  // totals below each other.
  panelauswertung = qy::formPanel(this, u"panelauswertung"_s, panellinks, {0, 60, 170, 330}, alTop);
  panelauswertung->SetAlignWithMargins(true);
  panelauswertung->SetMargins(QMargins(0, 5, 0, 0));
  // Both blocks share two columns, names at 8 and values at 100. The multiplier block is headed at
  // 5, the point block at 120.
  label(this, u"Label11"_s, panelauswertung, 8, 5, u"Band"_s);
  label(this, u"Label24"_s, panelauswertung, 100, 5, u"Multi"_s);
  label(this, u"Label27"_s, panelauswertung, 8, 120, u"Band"_s);
  label(this, u"Label30_"_s, panelauswertung, 100, 120, u"Punkte"_s);
  // Seven rows of 14 pixels in each block. Row 3 stands at 22 + 28 = 50 in the multiplier block
  // and at 137 + 28 = 165 in the point block; the last multiplier row, at 106, ends just where the
  // point heading begins at 120. The names end in an underscore, and the band label of row 7 is
  // spelled "lmulti7_" with a small m, unlike rows 1 to 6.
  for (int i = 1; i <= 7; ++i) {
    const QString n = QString::number(i);
    // Band name and value of each row.
    label(this, (i == 7 ? u"lmulti"_s : u"lMulti"_s) + n + u'_', panelauswertung, 8, 22 + 14 * (i - 1));
    label(this, u"leMulti"_s + n + u'_', panelauswertung, 100, 22 + 14 * (i - 1));
    label(this, u"lPunkte"_s + n + u'_', panelauswertung, 8, 137 + 14 * (i - 1));
    label(this, u"lePunkte"_s + n + u'_', panelauswertung, 100, 137 + 14 * (i - 1));
  }
  // The totals follow 16 pixels apart from 240 to 304, below the last point row at 221. Apart from
  // the heading they start empty.
  label(this, u"Label22"_s, panelauswertung, 8, 240, u"Total"_s);
  label(this, u"ltotalqso"_s, panelauswertung, 8, 256);
  label(this, u"ltotalmulti"_s, panelauswertung, 8, 272);
  label(this, u"ltotalpunkte"_s, panelauswertung, 8, 288);
  label(this, u"ltotal"_s, panelauswertung, 8, 304);
}

// One of the two alternative button bars; b is its letter ('a' or 'b').
void TContestLogStd::buildButtonBar(TvqPanel* bar, QChar b) {
  // The letter as a string, so that it can be joined to the part names. Since both bars belong to
  // the same form, this letter is what keeps their component names apart.
  const QString x(b);
  // The own call three times, each a pixel further: a raised lettering.
  auto* ownCall = qy::formPanel(this, u"panelGlobCall"_s + x, bar, {0, 0, 110, 0}, alLeft);
  // Counts down so that label 3, shifted furthest to (2, 7), is made first and label 1, at (0, 5),
  // last and therefore in front.
  for (int i = 3; i >= 1; --i) {
    auto* l = build<TLabel>(this, u"lglobcall"_s + QString::number(i) + x, ownCall, {i - 1, 5 + i - 1, 110, 22});
    l->SetAlignment(taCenter);
    l->SetTransparent(true);
    l->Font()->SetSize(12);
    l->Font()->SetStyle(fsBold);
  }
  struct ButtonSpec {
    QString name;
    QString caption;
  };
  // The order of this table is the order of the row. The names are not formed alike: some carry a
  // digit after the letter, others end in the letter, and the MUF button differs between the bars
  // even in its capitals ("btnmufa", "btnMUFb"). Code that looks a button up needs the exact name.
  const ButtonSpec buttons[] = {
      {u"btnBand"_s + x + u'1', u"Band"_s},        {u"btnBand"_s + x + u'2', u"Band"_s},
      {u"btnMode"_s + x + u'1', u"Mode"_s},        {u"btnMode"_s + x + u'2', u"Mode"_s},
      {u"btnListe"_s + x + u'1', u"Log"_s},        {u"btnKorrektur"_s + x, u"Korrektur"_s},
      {u"btnNotiz"_s + x + u'1', u"Notiz"_s},      {u"btnNameqth"_s + x, u"Name/QTH"_s},
      {u"btnkarte"_s + x + u'1', u"Karte"_s},      {u"btnauswertung"_s + x, u"Auswertung"_s},
      {b == u'a' ? u"btnmufa"_s : u"btnMUFb"_s, u"MUF"_s},
      {u"btnPropagation1"_s + x, u"Prop.1"_s},     {u"btnPropagation2"_s + x, u"Prop.2"_s},
      {u"btnCallsuche"_s + x + u'1', u"Suche"_s}, {u"btnHilfe"_s + x, u"Hilfe"_s},
      {u"btnClear"_s + x + u'1', u"Leeren"_s},
  };
  // The lefts only put the buttons in order; as they are aligned left, the steps of 100 leave no
  // gaps between buttons 70 wide. The sixteen buttons take 1120 pixels, and with the own call
  // (110) and the right end of bar a (60 + 80 + 50) the bar would need 1420, more than the form's
  // design width of 1240. Hence the folding.
  int left = 200;
  for (const ButtonSpec& k : buttons) {
    qy::formKnopf(this, k.name, bar, {left, 0, 70, 0}, alLeft, k.caption);
    left += 100;
  }
  // The buttons a too narrow row folds away are reached through the menu
  // of this button at the row's end; it shows only while some are folded.
  auto* fold = qy::formKnopf(this, u"btnGefaltet"_s + x, bar, {left, 0, 30, 0}, alLeft, u"»"_s);
  // The menu stays empty here; ButtonBars fills it with the folded buttons when it opens.
  auto* menu = new TPopupMenu(this);
  menu->SetName(u"PopupGefaltet"_s + x);
  fold->SetvqMenue(menu);
  fold->OhnePfeil = true;
  fold->SetVisible(false);
  // Two buttons of 28 pixels at 0 and 30 fit the panel's 60 pixels with a gap of 2.
  auto* sizeButtons = qy::formPanel(this, u"panelSchriftgroesse"_s + x, bar, {0, 0, 60, 0}, alRight);
  qy::formKnopf(this, u"btnSchriftgross"_s + x, sizeButtons, {0, 0, 28, 0}, alLeft, u"A+"_s);
  qy::formKnopf(this, u"btnSchriftklein"_s + x, sizeButtons, {30, 0, 28, 0}, alLeft, u"A-"_s);
  qy::formKnopf(this, u"btnkeying"_s + x, bar, {0, 0, 80, 0}, alRight, u"CW-Keyer"_s);
  // Only bar a has this button. Its name carries no letter, so making it for bar b as well would
  // give the form two components of one name.
  if (b == u'a') qy::formKnopf(this, u"btnCAT"_s, bar, {0, 0, 50, 0}, alRight, u"CAT"_s);
  // The names break the letter rule: bar a's button is plain "btndefault", bar b's "btndefaultb".
  auto* defaultButton = build<TButton>(this, b == u'a' ? u"btndefault"_s : u"btndefaultb"_s, bar, {0, 0, 1, 1});
  defaultButton->SetDefault(true);
  defaultButton->SetTabStop(false);
}

// Creates the entry controls without arranging them: edits, captions and value labels all start at
// the top left corner of panelEingabe, and only sizes, limits and links are settled here. The
// edits must come before the captions, because the captions look up their edits by name.
void TContestLogStd::buildEntryArea() {
  sbEingabe = build<TScrollBox>(this, u"sbEingabe"_s, panelObenUntergrund, {0, 100, 0, 165}, alTop);
  sbEingabe->SetBorderStyle(bsNone);
  sbEingabe->VertScrollBar()->SetVisible(false);
  // Not aligned, so the panel keeps its own width of 600 inside the scroll box, whatever width the
  // box has. Its height equals the box's 165, so nothing needs scrolling vertically.
  panelEingabe = qy::formPanel(this, u"panelEingabe"_s, sbEingabe, {0, 0, 600, 165}, alNone);
  // Makes one edit on the entry panel. A maxLength of 0 means that no limit is set. The edit is
  // returned so that a caller can change it further, as the loop over the hidden date and time
  // edits does.
  const auto edit = [this](const QString& name, int maxLength, bool upperCase) {
    auto* e = build<TvqEdit>(this, name, panelEingabe, {0, 0, 80, 0});
    e->SetTabStop(true);
    if (maxLength > 0) e->SetMaxLength(maxLength);
    if (upperCase) e->SetCharCase(ecUpperCase);
    return e;
  };
  // In the tab order of the design (a normal log).
  edit(u"eCall"_s, 14, true);
  // Only the first field is limited to three characters; the other three pass 0 and get no limit
  // here. The sent reports below follow the same pattern.
  for (const QString& name : {u"eRSTr1"_s, u"eRSTr2"_s, u"eRSTr3"_s, u"eRSTr4"_s})
    edit(name, name == u"eRSTr1" ? 3 : 0, true);
  edit(u"eFreq"_s, 10, true);
  edit(u"eName"_s, 0, false);
  edit(u"eQTH"_s, 0, false);
  for (const QString& name : {u"eRSTs1"_s, u"eRSTs2"_s, u"eRSTs3"_s, u"eRSTs4"_s})
    edit(name, name == u"eRSTs1" ? 3 : 0, true);
  // Date and time take fields with a drop-down calendar and time picker.
  auto* date = build<TvqDatum>(this, u"eDatumD"_s, panelEingabe, {0, 0, 80, 23});
  auto* time = build<TvqDatum>(this, u"eZeitD"_s, panelEingabe, {0, 0, 80, 23});
  time->SetMaxLength(14);
  // Date and time use the same control class; this call makes the second one a time field.
  time->SetZeitStattDatum();
  for (TvqDatum* d : {date, time}) d->SetTabStop(true);
  edit(u"emode"_s, 6, true);
  edit(u"eCall2"_s, 14, true);
  // Plain text edits for date and time, hidden from the start beside the visible eDatumD and
  // eZeitD.
  for (const QString& name : {u"eDatumT"_s, u"ezeitT"_s}) edit(name, 0, false)->SetVisible(false);
  // The narrow report fields show their three characters without margins.
  for (const QString& name : {u"eRSTr1"_s, u"eRSTs1"_s}) {
    // The result is used at once without a check, so both names must match edits created above;
    // renaming one there means renaming it here.
    auto* e = dynamic_cast<TvqEdit*>(FindComponent(name));
    e->OhneEditMargins = true;
    e->SetMargins(0, 0);
  }

  struct FieldCaption {
    QString name;
    QString caption;
    QString edit;  // the edit it is the caption of
  };
  // An empty caption leaves the label blank at first, and an empty edit name means that the label
  // belongs to no edit.
  const FieldCaption captions[] = {
      {u"leNummer"_s, u"QSO / lfd.Nr"_s, QString()}, {u"leCall"_s, u"Call"_s, u"eCall"_s},
      {u"leCall2"_s, u"Call 2"_s, u"eCall2"_s},      {u"lersts"_s, u"RSTs"_s, u"eRSTs1"_s},
      {u"lerstr"_s, u"RSTr"_s, u"eRSTr1"_s},         {u"lRSTr2Name"_s, QString(), u"eRSTr2"_s},
      {u"lRSTr3Name"_s, QString(), u"eRSTr3"_s},     {u"lRSTr4Name"_s, QString(), u"eRSTr4"_s},
      {u"lRSTs2Name_"_s, QString(), u"eRSTs2"_s},    {u"lrsts3Name_"_s, QString(), u"eRSTs3"_s},
      {u"lRSTs4Name_"_s, QString(), u"eRSTs4"_s},    {u"lRSTsName"_s, QString(), QString()},
      {u"leFreq"_s, u"Frequenz"_s, u"eFreq"_s},      {u"leName"_s, u"Name"_s, u"eName"_s},
      {u"leQTH"_s, u"QTH"_s, u"eQTH"_s},             {u"leMode1"_s, u"Mode"_s, u"emode"_s},
      {u"leMode2"_s, u"F7"_s, QString()},            {u"leBand1"_s, u"Band"_s, QString()},
      {u"leBand2"_s, u"F8"_s, QString()},            {u"leDatum"_s, u"Datum"_s, u"eDatumD"_s},
      {u"lezeit"_s, u"Zeit"_s, u"eZeitD"_s},         {u"lebeam"_s, u"Beam:"_s, QString()},
      {u"leqrb"_s, u"QRB:"_s, QString()},            {u"leDXCCland"_s, u"Land:"_s, QString()},
      {u"lenter"_s, QString(), QString()},           {u"lQSLs"_s, u"&QSL senden: nein"_s, QString()},
      {u"lqsopartner"_s, u"QSO-Partner"_s, QString()}, {u"lcallname"_s, QString(), QString()},
  };
  // The cast goes to TWinControl rather than TvqEdit because two of the linked fields, eDatumD and
  // eZeitD, are TvqDatum controls.
  for (const FieldCaption& b : captions) {
    TLabel* l = label(this, b.name, panelEingabe, 0, 0, b.caption);
    if (!b.edit.isEmpty()) l->SetFocusControl(dynamic_cast<TWinControl*>(FindComponent(b.edit)));
  }
  // The labels for the values, empty until something is shown. Their names mostly differ from
  // their captions' by a missing "e", as "lqrb" beside "leqrb", so the two are easily confused.
  for (const QString& name : {u"lNummer"_s, u"lRSTs1"_s, u"lRSTs2_"_s, u"lrsts3_"_s, u"lrsts4_"_s, u"lRSTr1"_s,
                              u"lRSTr2_"_s, u"lrstr3"_s, u"lrstr4"_s, u"lZeit"_s, u"lDatum"_s, u"lMode"_s,
                              u"lband"_s, u"lbeam"_s, u"lqrb"_s, u"lDXCCLand"_s})
    label(this, name, panelEingabe, 0, 0);
  auto* freqscan = build<TImage>(this, u"imgfreqscan"_s, panelEingabe, {0, 0, 16, 16});
  freqscan->SetVisible(false);
  for (const QString& name : {u"shTrenner1"_s, u"shTrenner2"_s}) {
    auto* s = build<TShape>(this, name, panelEingabe, {0, 0, 2, 165});
    s->Pen()->SetColor(clGray);
  }
  // Both lists are created empty, hidden and after the other entry controls, which places them in
  // front of the fields when they are shown.
  listband = build<TListBox>(this, u"listband"_s, panelEingabe, {0, 0, 80, 100});
  listmode = build<TListBox>(this, u"listmode"_s, panelEingabe, {0, 0, 80, 100});
  listband->SetVisible(false);
  listmode->SetVisible(false);
}

// Divides panelLog by alignment: the caption bar at the top, the button bar at the bottom, two
// panels of 259 pixels at the right, and the list in the rest. The side panels and panelCluster
// start hidden, leaving the room to BrowLogbuch, which fills the innermost panel.
void TContestLogStd::buildLogArea() {
  panelLog = qy::formPanel(this, u"panelLog"_s, panelContLog, QRect(), alClient);
  panelLog->SetAlignWithMargins(true);
  panelLog->SetMargins(QMargins(20, 0, 20, 0));
  PanelDXOben = qy::formPanel(this, u"PanelDXOben"_s, panelLog, {0, 0, 0, 33}, alTop);
  lContestCaption = label(this, u"lContestCaption"_s, PanelDXOben, 4, 8, u"Contest"_s);
  lzurueck = build<TLabel>(this, u"lzurueck"_s, PanelDXOben, {0, 0, 380, 0}, alRight,
                           u"Contest-Log verlassen und Zusammenfassung anzeigen"_s);
  lzurueck->SetLayout(tlCenter);
  PanelUnten = qy::formPanel(this, u"PanelUnten"_s, panelLog, {0, 0, 0, 60}, alBottom);
  // These are only starting places: three buttons 100 wide, the last ending at 320, and 15 pixels
  // free above and below them in the bar's 60. ButtonBars::fitLogBar moves them when the bar is
  // too narrow.
  btnAendern = qy::formKnopf(this, u"btnAendern"_s, PanelUnten, {1, 15, 100, 30}, alNone, u"Ändern [ET]"_s);
  btnLoeschen = qy::formKnopf(this, u"btnLoeschen"_s, PanelUnten, {110, 15, 100, 30}, alNone, u"Löschen [Entf]"_s);
  btnBandliste = qy::formKnopf(this, u"btnBandliste"_s, PanelUnten, {220, 15, 100, 30}, alNone, u"Bandlog [F3]"_s);
  paneluntenrechtsStat = qy::formPanel(this, u"paneluntenrechtsStat"_s, panelLog, {0, 0, 259, 0}, alRight);
  paneluntenrechtsKarte = qy::formPanel(this, u"paneluntenrechtsKarte"_s, panelLog, {0, 0, 259, 0}, alRight);
  paneluntenrechtsStat->SetVisible(false);
  paneluntenrechtsKarte->SetVisible(false);
  paneluntenlinks = qy::formPanel(this, u"paneluntenlinks"_s, panelLog, QRect(), alClient);
  panelCluster = qy::formPanel(this, u"panelCluster"_s, paneluntenlinks, {0, 0, 300, 0}, alRight);
  panelCluster->SetVisible(false);
  panellogbuch = qy::formPanel(this, u"panellogbuch"_s, paneluntenlinks, QRect(), alClient);
  BrowLogbuch = build<TvqBrowPanel>(this, u"BrowLogbuch"_s, panellogbuch, QRect(), alClient);
}

// The right column starts hidden. One block is fixed at its top and one at its bottom, and the
// grid of values takes the height between them.
void TContestLogStd::buildRightColumn() {
  panelrechts = qy::formPanel(this, u"panelrechts"_s, pFormContlogStd, {0, 0, 200, 0}, alRight);
  panelrechts->SetVisible(false);
  peinmulti = qy::formPanel(this, u"peinmulti"_s, panelrechts, {0, 0, 0, 100}, alTop);
  label(this, u"leinmultiname"_s, peinmulti, 8, 8);
  label(this, u"leinmulti"_s, peinmulti, 8, 30);
  build<TImage>(this, u"imgeinmulti"_s, peinmulti, {140, 8, 48, 48});
  panelrechtsauswertung = qy::formPanel(this, u"panelrechtsauswertung"_s, panelrechts, {0, 0, 0, 150}, alBottom);
  // Must exist before buildRightEvaluation runs, which finds this label by name and moves it down
  // into its heading row.
  label(this, u"lMultiMulti"_s, panelrechtsauswertung, 100, 5, u"Multi"_s);
  panelrechtsmulties = qy::formPanel(this, u"panelrechtsmulties"_s, panelrechts, QRect(), alClient);
  GridMulties = build<TStringGrid>(this, u"GridMulties"_s, panelrechtsmulties, QRect(), alClient);
  // With no fixed columns or rows, cell 0/0 is an ordinary cell, which the starting position set
  // below depends on.
  GridMulties->SetFixedCols(0);
  GridMulties->SetFixedRows(0);
  // No lines between the cells, a scroll bar down the side alone, the
  // panel's colour: the values stand on the column like a list.
  GridMulties->SetOptions(0);
  GridMulties->SetScrollBars(ssVertical);
  GridMulties->SetParentColor(true);
  GridMulties->SetTabStop(false);
  // The current cell starts at the top left, where the grid shows its
  // first values.
  GridMulties->SetCol(0);
  GridMulties->SetRow(0);
  buildRightEvaluation();
}

// Lays out the evaluation as a table with columns at 8, 60, 100 and 140 under a heading row at 24.
// It needs panelrechtsauswertung and the label lMultiMulti, both made by buildRightColumn before
// its call.
void TContestLogStd::buildRightEvaluation() {
  TWinControl* p = panelrechtsauswertung;
  label(this, u"lrechtsauswertungueberschrift"_s, p, 8, 4, u"Contest-Auswertung"_s);
  label(this, u"Label1"_s, p, 8, 24, u"Band"_s);
  label(this, u"Label2"_s, p, 60, 24, u"QSO"_s);
  // Puts the label into the heading row at 24, over the multiplier column; the size of 0 is left
  // to its auto size, as in label().
  dynamic_cast<TControl*>(FindComponent(u"lMultiMulti"_s))->SetBounds(100, 24, 0, 0);
  label(this, u"lmultipunkte"_s, p, 140, 24, u"Punkte      "_s);
  // Rows are 20 pixels apart, from 44 for n = 1 to 164 for n = 7. The ending "b" keeps these names
  // apart from those of the left column, which end in an underscore: "leMulti1b" here, "leMulti1_"
  // there.
  for (int n = 1; n <= 7; ++n) {
    const QString z = QString::number(n) + u'b';
    const int top = 24 + 20 * n;
    label(this, u"lqso"_s + z, p, 8, top);
    label(this, u"leQSO"_s + z, p, 60, top);
    label(this, u"leMulti"_s + z, p, 100, top);
    label(this, u"lePunkte"_s + z, p, 140, top);
  }
  // The totals; their places follow the rows shown.
  label(this, u"lCaptionTotal"_s, p, 8, 0, u"Total"_s);
  label(this, u"ltotalqsob"_s, p, 8, 0);
  label(this, u"ltotalmultib"_s, p, 8, 0);
  label(this, u"ltotalpunkteb"_s, p, 8, 0);
  label(this, u"ltotalb"_s, p, 8, 0)->Font()->SetStyle(fsBold);
  label(this, u"Label13_"_s, p, 80, 0, u"Punkte"_s);
}


// Creates the timers as plain components with a name and an interval in milliseconds, from 25 to
// 10000. No pointer is stored here and no event is attached; the form owns each timer, and it can
// be found by its name.
void TContestLogStd::buildTimers() {
  struct TimerSpec {
    const char16_t* name;
    int interval;
  };
  for (const TimerSpec& u : {TimerSpec{u"timerzeit", 1000}, TimerSpec{u"TimerCallChange", 200}, TimerSpec{u"timeranordnen", 2000},
                       TimerSpec{u"TimerMultiInScrollboxsichtbar", 500}, TimerSpec{u"TimerUpdatealles", 250},
                       TimerSpec{u"TimerImportBeiShow", 1000}, TimerSpec{u"TimerCAT", 1000}, TimerSpec{u"TimerCATUeberwachung", 200},
                       TimerSpec{u"TimerShowDXAlarm", 200}, TimerSpec{u"TimerHintClustershape", 10000},
                       TimerSpec{u"TimerHoldNumbers", 25}}) {
    auto* t = new TTimer(this);
    t->SetName(QString::fromUtf16(u.name));
    t->SetInterval(u.interval);
    // A new TTimer is enabled by default, so it is switched off explicitly; otherwise it would run
    // from its creation, while the form is still being built.
    t->SetEnabled(false);
  }
}
