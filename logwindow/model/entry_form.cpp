// The entry form per contest type: which exchange fields there are and how
// they are captioned, the band and mode lists with the current band and
// mode, whether time, date and reports are typed or filled in, the Tag and
// tab order of the fields, and the multiplier display.

#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/trace/language.h"
#include "logwindow/model/band_windows.h"
#include "logwindow/model/contest_log_model.h"
#include "logwindow/model/painting_lock.h"
#include "refdata/bands/baender.h"
#include "settings/setups.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace mt = multiTyp;

namespace {

// Caption of an exchange kind that depends on the contest type (kinds 16
// and 19); an empty text for a type without one.
QString typeCaption(int kind, QChar typ) {
  // The type is a character but the cases are its code numbers, so a type 'k' arrives here as 107.
  // The two kinds share some types and differ in others: 107 gives QCWA for both, while 105 gives
  // Naval for a club number and falls to DIG for a member number or zone.
  const char16_t t = typ.unicode();
  if (kind == mt::memberOrZone) {
    switch (t) {
      case 2: return u"CQ-Zone"_s;
      case 102:
      case 119: return u"AGCW"_s;
      case 107: return u"QCWA"_s;
      case 110: return u"IBFD"_s;
      case 112: return u"DSW/Paddel"_s;
      default: return u"DIG"_s;  // 55 ('7') and all others
    }
  }
  // Reached for each kind but memberOrZone. The empty default matters: reportCaptions turns it
  // into a blank label, whereas the switch above has a text for every type.
  switch (t) {
    case 4: return u"EUR"_s;
    case 7: return u"ITU/HQ"_s;
    case 105: return u"Naval"_s;
    case 107: return u"QCWA"_s;
    case 112: return u"DSW/Paddel"_s;
    default: return QString();
  }
}

bool isOneOf(int kind, std::initializer_list<int> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

// Compares the whole text, case included, with each place of the array. Places left empty take
// part too, so an empty text is found as soon as one place is empty.
bool ContestLogModel::ModeInListe(const QString& text) const {
  for (const QString& mode : contestRec().ModeArray)
    if (mode == text) return true;
  return false;
}

// Counts filled places, not different modes: a mode entered twice counts twice. fillModeList asks
// it whether the contest has a single mode.
int ContestLogModel::AnzahlModes() const {
  int n = 0;
  for (const QString& mode : contestRec().ModeArray)
    if (!mode.isEmpty()) ++n;
  return n;
}

// The order of the tests is the rule: live entry wins and forbids typing, late entry comes next
// and allows it, and the header's setting decides only when neither menu item is checked.
bool ContestLogModel::RSTsEditierbar() const {
  if (c(Control::menueFeldauswahlLive).checked) return false;
  if (c(Control::menueFeldauswahlNachtrag).checked) return true;
  return kopf().getRecKopf().RSTs_vorgeben;
}

bool ContestLogModel::RSTrEditierbar() const {
  if (c(Control::menueFeldauswahlLive).checked) return false;
  if (c(Control::menueFeldauswahlNachtrag).checked) return true;
  return kopf().getRecKopf().RSTr_vorgeben;
}

// Decides whether the sent fields 2 to 4 appear as edits. It has the same precedence as
// RSTsEditierbar, but falls back to the additional header record, so the first sent report and the
// others can differ.
bool ContestLogModel::RSTsStdZeigen() const {
  if (c(Control::menueFeldauswahlLive).checked) return false;
  if (c(Control::menueFeldauswahlNachtrag).checked) return true;
  return kopfZus().getRecKopfZus().stdshowRSTs;
}

void ContestLogModel::InitContLogOhneZoom(bool value, bool withoutZoom) {
  if (!withoutZoom) {
    InitContLogPrim(value);
    return;
  }
  // The entry area goes back to its design at zoom 100, is rebuilt there
  // and scaled again from its new design, which the font-scale memory
  // records anew. At zoom 100 the memory is renewed too, so that a later
  // size step starts from the rebuilt design.
  const int zoom = oSetups->getLayout()->ContScalei;
  // A stored zoom of 0 counts as unscaled, like 100: the setting stays untouched and both scaling
  // steps are left out, while the build and the renewal of the font-scale memory still run.
  const bool zoomed = zoom != 100 && zoom != 0;
  const auto setZoom = [](int z) {
    ToSetupLayout layout = *oSetups->getLayout();
    layout.ContScalei = z;
    oSetups->setLayout(layout);
  };
  if (zoomed) {
    setZoom(100);
    view().ScaleCont();
  }
  InitContLogPrim(value);
  // Has to stand between the build and the second scaling. With a zoom of 150 the area is at 100
  // here; taken after the next ScaleCont, the enlarged sizes would be recorded as the design.
  view().reinitFontScale();
  if (zoomed) {
    setZoom(zoom);
    view().ScaleCont();
  }
}

// With value true this is the full build: captions, band and mode lists, panels and the multiplier
// display. With false only time, date, report fields, tags and tab order are set again.
// InitContLogPrimok turns true only at the end, so during the first build fillBandList and
// fillModeList still see it false and choose the starting band and mode.
void ContestLogModel::InitContLogPrim(bool value) {
  // Painting resumes first, then the build is marked done.
  struct Finish {
    // Locals are destroyed in reverse order, so this object, declared before the painting lock,
    // ends after it. Swapping the two declarations would mark the build done while painting is
    // still held. Being a destructor, it also runs when the function is left early.
    ContestLogModel& m;
    ~Finish() {
      m.c(Control::timeranordnen).enabled = true;
      m.window_.InitContLogPrimok = true;
      m.trace(u"TContestLogStd.InitContLogPrim out"_s);
    }
  } finish{*this};
  PaintingLock painting{*this};

  c(Control::GridMulties).visible = true;
  trace(u"TContestLogStd.InitContLogPrim in"_s);
  const TContestRec& rec = contestRec();
  const TContestKopf k = kopf().getRecKopf();
  const QChar typ = GetTyp();

  if (value) {
    // Captions and buttons.
    window_.Caption = oSetups->GetGlobCall(false, false) + u"  "_s +
                      TextDeutschEnglisch(u"Contest-Logbuch"_s, u"Contest-Logbook"_s) + u" : "_s + shortText(k.Name);
    c(Control::lContestCaption).text = window_.Caption;
    EnterStr = TextDeutschEnglisch(u"<Enter> = weiter && speichern"_s, u"<CR> = next && save"_s);
    c(Control::lenter).text = EnterStr;
    c(Control::btnauswertunga).visible = rec.SchalterAuswertungSichtbar;
    c(Control::btnauswertungb).visible = rec.SchalterAuswertungSichtbar;
    c(Control::btnLDKDiplom).visible = typ == u'A';
    c(Control::btnweitere).visible = true;
    timerzeitTimer();
    c(Control::lCopyright).text = rec.copyrightcaption;
    const QString ownCall = oStrings->DoStrichNull(oSetups->GetGlobCall(false, false));
    for (const Control label : {Control::lglobcall1a, Control::lglobcall2a, Control::lglobcall3a, Control::lglobcall1b,
                                Control::lglobcall2b, Control::lglobcall3b})
      c(label).text = ownCall;
    // On the first build this sets the current band, which scoreLineCaptions puts into its
    // captions further down, so it must come before it.
    fillBandList();
    fillModeList();
  }
  timeAndDate();
  if (value) {
    // The panels of the entry area that the full build shows; the rest of
    // its geometry is the window's.
    c(Control::panelrechtsmulties).visible = true;
    // multiplierDisplay may hide this panel and panelrechtsmulties again for a contest without
    // multipliers, so it has to run after these lines.
    c(Control::peinmulti).visible = true;
    c(Control::lDXCCLand).visible = true;
  }
  // Must precede reportCaptions: SetzeRSTCaption skips a received field that is not visible, and
  // the visibility is decided here.
  reportFields();
  tagsAndTabOrder();
  if (value) {
    reportCaptions();
    c(Control::lcallname).visible = false;
    c(Control::lqsopartner).visible = true;
    // Only switches the fields on. For other types and for listener logs they keep the visibility
    // they already have.
    if ((typ == u'I' || typ == u'l') && !rec.SWLMode)
      for (const Control name :
           {Control::leFreq, Control::eFreq, Control::leName, Control::eName, Control::leQTH, Control::eQTH})
        c(name).visible = true;
    scoreLineCaptions();
    c(Control::lbeam).text.clear();
    c(Control::lqrb).text.clear();
    multiplierDisplay();
    // The sent group goes by the QTH field as the build leaves it, which
    // the North Sea contests have just shown.
    view().PlatziereEingabe(c(Control::eQTH).visible);
  }
}

void ContestLogModel::fillBandList() {
  const TContestRec& rec = contestRec();
  QStringList& list = bandModeChoice_.lists_.listband;
  list.clear();
  // Empty places are skipped, so a position in the list is not a place in BandArray: if only
  // places 1 and 3 are filled, they become list entries 0 and 1.
  for (QChar band : rec.BandArray)
    if (!band.isNull()) list.append(oBaender->Code2BandName(band, false));
  c(Control::btnBanda2).visible = c(Control::btnBandb2).visible = list.size() >= 2;
  c(Control::btnBanda1).visible = c(Control::btnBandb1).visible = false;

  // The log starts on the band it was closed on. A later rebuild of the
  // form (the name/QTH switch) keeps the band of the entry, which its
  // record, label and frequency show.
  if (window_.InitContLogPrimok) return;
  const TContestKopf k = kopf().getRecKopf();
  bandMode_.aktBand = rec.BandArray[1];
  // The stored value is a place in BandArray, counted from 1, not a position in the list. A value
  // outside 1 to 100, or one that points to an empty place, leaves the band of place 1.
  const int last = k.stdlastcontestband_ukwmodesperren;
  if (last >= 1 && last <= 100 && !rec.BandArray[last].isNull()) bandMode_.aktBand = rec.BandArray[last];
  if (k.stdBandauto_ukwlocmulti) {
    std::int32_t date = 0;
    std::int32_t timeOfDay = 0;
    oDates->CurrentDateAndTimeUTC(date, timeOfDay);
    // The time windows have the last word: the band found so far goes in with the current UTC date
    // and time, and the result replaces it.
    bandMode_.aktBand = bandByTimeWindows(rec, bandMode_.aktBand, date, timeOfDay);
  }
}

void ContestLogModel::fillModeList() {
  const TContestRec& rec = contestRec();
  QStringList& list = bandModeChoice_.lists_.listmode;
  list.clear();
  for (const QString& mode : rec.ModeArray)
    if (!mode.isEmpty()) list.append(mode);
  c(Control::btnModea2).visible = c(Control::btnModeb2).visible = list.size() >= 2;
  c(Control::btnModea1).visible = c(Control::btnModeb1).visible = false;

  // Likewise the mode and its digital sub-mode.
  if (window_.InitContLogPrimok) return;
  const int last = kopf().getRecKopf().stdlastcontestmode_ukwdoksperren;
  QString mode = rec.ModeArray[1];
  // As with the band, a stored place that is out of range or empty falls back to place 1.
  if (last >= 1 && last <= 100 && !rec.ModeArray[last].isEmpty()) mode = rec.ModeArray[last];
  bandMode_.aktMode = mode.left(6);
  // Tests the uncut mode, because DIGITAL has seven characters and would already be shortened to
  // DIGITA in aktMode. With a Digimode of RTTY the current mode becomes RTTY, with an empty one
  // DIGI.
  if (mode == u"DIGITAL") {
    bandMode_.aktMode = u"DIGI"_s;
    if (!rec.Digimode.isEmpty()) bandMode_.aktMode = rec.Digimode.left(6);
  }
  // MGM fits into six characters, so the shortened mode can be tested. Without a Digimode it stays
  // MGM.
  if (bandMode_.aktMode == u"MGM" && !rec.Digimode.isEmpty()) bandMode_.aktMode = rec.Digimode.left(6);

  setText(Control::emode, bandMode_.aktMode);
  // Together with ModeInListe this means that the contest's one mode is DIGITAL or MGM. The mode
  // field then shows even when a sub-mode has replaced DIGI or MGM in aktMode.
  const bool onlyOne = AnzahlModes() == 1;
  c(Control::emode).visible = ((bandMode_.aktMode == u"DIGI" || onlyOne) && ModeInListe(u"DIGITAL"_s)) ||
                              ((bandMode_.aktMode == u"MGM" || onlyOne) && ModeInListe(u"MGM"_s));
}

void ContestLogModel::timeAndDate() {
  const TContestRec& rec = contestRec();
  const TContestKopf k = kopf().getRecKopf();
  // The name/QTH button is offered only when the received exchange does not already ask for a name
  // as second or third item or a QTH as third.
  c(Control::btnNameqtha).visible =
      !(rec.ZweitRSTr == mt::name || rec.DrittRSTr == mt::name || rec.DrittRSTr == mt::qth);
  const bool live = c(Control::menueFeldauswahlLive).checked;
  const bool lateEntry = c(Control::menueFeldauswahlNachtrag).checked;
  // Live entry fills in, late entry has it typed, and otherwise the header's setting holds; live
  // wins if both are checked. Time and date both go through it, and each shows either its edit or
  // its label.
  const auto byMode = [&](bool setting) { return live ? true : lateEntry ? false : setting; };
  contact_.zeitauto = byMode(k.ZeitAuto);
  c(Control::eZeitD).visible = !contact_.zeitauto;
  c(Control::lZeit).visible = contact_.zeitauto;
  const bool dateAuto = byMode(k.DatumAuto);
  c(Control::eDatumD).visible = !dateAuto;
  c(Control::lDatum).visible = dateAuto;
}

// Later assignments overrule earlier ones here, so the order counts: defaults first, then the
// listener log, then the contest's exchange, and last the case of a listener log with fixed
// reports.
void ContestLogModel::reportFields() {
  const TContestRec& rec = contestRec();
  const bool swl = rec.SWLMode;
  const bool sentEditable = RSTsEditierbar();
  c(Control::eRSTs1).visible = sentEditable;
  c(Control::lRSTs1).visible = !sentEditable;
  c(Control::eRSTs2).visible = false;
  c(Control::lRSTs2_).visible = true;
  c(Control::eRSTs3).visible = c(Control::eRSTs4).visible = false;
  for (const Control name : {Control::lRSTr1, Control::lRSTr2_, Control::lrstr3, Control::lrstr4})
    c(name).visible = false;
  // The second call (the station the heard one worked) is typed in a
  // listener log only.
  c(Control::eCall2).visible = c(Control::leCall2).visible = swl;
  if (swl) {
    c(Control::eRSTs1).visible = c(Control::eRSTs2).visible = true;
    c(Control::lRSTs1).visible = c(Control::lRSTs2_).visible = false;
    c(Control::eRSTs3).visible = rec.DrittRSTs != 0;
    c(Control::eRSTs4).visible = rec.ViertRSTs != 0;
    c(Control::lerstr).text = u"RSTs2"_s;
    c(Control::lersts).text = u"RSTs"_s;
  }
  // A listener log shows its sent fields whatever the menu says. In any other log live entry hides
  // fields 2 to 4, and the label lRSTsName with the summary from reportCaptions stands in for
  // them.
  const bool showSent = swl || RSTsStdZeigen();
  c(Control::eRSTs2).visible = rec.ZweitRSTs != 0 && showSent;
  c(Control::eRSTs3).visible = rec.DrittRSTs != 0 && showSent;
  c(Control::eRSTs4).visible = rec.ViertRSTs != 0 && showSent;
  c(Control::lRSTs2_).visible = c(Control::lRSTsName).visible = !c(Control::eRSTs2).visible;
  c(Control::lRSTs2Name_).visible = c(Control::eRSTs2).visible;
  c(Control::lrsts3Name_).visible = c(Control::eRSTs3).visible;
  c(Control::lRSTs4Name_).visible = c(Control::eRSTs4).visible;

  // The second received field also appears when its kind is 0 but the contest has a text in
  // sZweitRSTs.
  c(Control::eRSTr2).visible = rec.ZweitRSTr != 0 || !shortText(rec.sZweitRSTs).isEmpty();
  c(Control::eRSTr3).visible = rec.DrittRSTr != 0;
  c(Control::eRSTr4).visible = rec.ViertRSTr != 0;
  c(Control::lRSTr2_).visible = !c(Control::eRSTr2).visible;
  c(Control::lrstr3).visible = !c(Control::eRSTr3).visible;
  c(Control::lrstr4).visible = !c(Control::eRSTr4).visible;

  const bool receivedEditable = RSTrEditierbar();
  c(Control::eRSTr1).visible = receivedEditable;
  c(Control::lRSTr1).visible = !receivedEditable;
  // In a listener log the two first reports go together: if the sent one cannot be typed, the
  // received one becomes a label too, even where RSTrEditierbar has just allowed it.
  if (!sentEditable && swl) {
    c(Control::eRSTs1).visible = c(Control::eRSTr1).visible = false;
    c(Control::lRSTs1).visible = c(Control::lRSTr1).visible = true;
  }
}

void ContestLogModel::tagsAndTabOrder() {
  struct Place {
    Control name;
    int normal;  // Tag; the tab place is one less
    int swl;     // 0: unchanged
  };
  // Normally the received fields (tags 2 to 5) come before the sent ones (9 to 12); a listener log
  // goes through the sent fields, the second call and then the received fields. Tag 1, and with it
  // tab place 0, is given to no control here.
  static constexpr Place places[] = {
      {Control::eRSTs1, 9, 2},   {Control::eRSTs2, 10, 3}, {Control::eRSTs3, 11, 4}, {Control::eRSTs4, 12, 5},
      {Control::eCall2, 0, 6},   {Control::eRSTr1, 2, 7},  {Control::eRSTr2, 3, 8},  {Control::eRSTr3, 4, 9},
      {Control::eRSTr4, 5, 10},  {Control::eFreq, 6, 0},   {Control::eName, 7, 0},   {Control::eQTH, 8, 0},
      {Control::eDatumD, 13, 0}, {Control::eZeitD, 14, 0}, {Control::emode, 15, 0},
  };
  const bool swl = contestRec().SWLMode;
  for (const Place& p : places) {
    const int tag = swl ? p.swl : p.normal;
    // In a listener log 0 leaves tag and tab place as they were. In a normal log 0 is a real tag,
    // which eCall2 gets without a tab place; eRSTr1 with tag 2 gets place 1.
    if (swl && tag == 0) continue;
    c(p.name).tag = tag;
    if (tag > 0) SetTabOrder(p.name, tag - 1);
  }
}

// Captions exchange item 2, 3 or 4 on the received and the sent side with the same text. Nothing
// is written when the received field is hidden, so the caller must clear old texts first. The sent
// label's visibility stays as reportFields set it.
void ContestLogModel::SetzeRSTCaption(int n, bool Bedingung, const QString& text) {
  constexpr std::array edits{Control::eRSTr2, Control::eRSTr3, Control::eRSTr4};
  constexpr std::array receivedLabels{Control::lRSTr2Name, Control::lRSTr3Name, Control::lRSTr4Name};
  constexpr std::array sentLabels{Control::lRSTs2Name_, Control::lrsts3Name_, Control::lRSTs4Name_};
  if (n < 2 || n > 4 || !Bedingung || !c(edits[n - 2]).visible) return;
  c(receivedLabels[n - 2]).text = text + u' ';
  c(receivedLabels[n - 2]).visible = true;
  c(sentLabels[n - 2]).text = text + u' ';
}

QString ContestLogModel::partCaption(int n) const {
  const TContestRec& rec = contestRec();
  const int kinds[] = {rec.ZweitRSTr, rec.DrittRSTr, rec.ViertRSTr};
  const QString ownCaptions[] = {rec.RST2caption, rec.RST3caption, rec.RST4caption};
  if (n < 2 || n > 4) return {};
  // A caption defined by the contest goes before the one derived from the kind. A kind that none
  // of the tests below knows, 0 included, ends with an empty text.
  if (!ownCaptions[n - 2].isEmpty()) return ownCaptions[n - 2];
  const int k = kinds[n - 2];
  if (isOneOf(k, {mt::serialOverLog, mt::serialPerMode, mt::serialPerBand})) return u"lfd.Nr."_s;
  if (k == mt::dok) return u"DOK"_s;
  if (k == mt::area) return u"Area"_s;
  if (isOneOf(k, {mt::prefix, mt::germanPrefix})) return u"Präfix"_s;
  if (k == mt::ldk) return u"LDK"_s;
  if (isOneOf(k, {mt::locator4, mt::locator6})) return u"LOC"_s;
  if (k == mt::usState) return u"US-Staat"_s;
  if (k == mt::postcodeOrAge) return u"PLZ"_s;
  if (k == mt::name) return u"Name"_s;
  if (k == mt::qth) return u"QTH"_s;
  if (k == mt::memberOrZone || k == mt::clubNumber) return typeCaption(k, GetTyp());
  return {};
}

void ContestLogModel::reportCaptions() {
  const TContestRec& rec = contestRec();
  constexpr std::array receivedLabels{Control::lRSTr2Name, Control::lRSTr3Name, Control::lRSTr4Name};
  // SetzeRSTCaption leaves labels alone for hidden or uncaptioned items, so without this clearing
  // the texts of an earlier build would remain.
  for (const Control name : receivedLabels) c(name).text.clear();
  for (const Control name : {Control::lRSTsName, Control::lRSTs2Name_, Control::lrsts3Name_, Control::lRSTs4Name_})
    c(name).text.clear();
  const int kinds[] = {rec.ZweitRSTr, rec.DrittRSTr, rec.ViertRSTr};
  for (int n = 2; n <= 4; ++n) {
    // A member or club number of a type without its caption shows a
    // blank label.
    const QString caption = partCaption(n);
    SetzeRSTCaption(n, !caption.isEmpty() || isOneOf(kinds[n - 2], {mt::memberOrZone, mt::clubNumber}), caption);
  }
  for (int n = 2; n <= 4; ++n) {
    QString& text = c(receivedLabels[n - 2]).text;
    // Numbers the received captions from 1, so item 2 with a serial number reads "&1 : lfd.Nr. ".
    // Blank labels get no number. The sent labels are not changed, which keeps the ampersand out
    // of the summary below.
    if (!text.trimmed().isEmpty()) text = u"&"_s + QString::number(n - 1) + u" : "_s + text;
  }
  // Joins the sent labels into one line, for example "lfd.Nr. / DOK " for a serial number and a
  // DOK. The slashes go by the received kinds because the sent labels took their texts from the
  // received items.
  QString sentSummary = c(Control::lRSTs2Name_).text.trimmed();
  if (rec.DrittRSTr != 0) sentSummary += u" / "_s + c(Control::lrsts3Name_).text.trimmed();
  if (rec.ViertRSTr != 0) sentSummary += u" / "_s + c(Control::lRSTs4Name_).text.trimmed();
  c(Control::lRSTsName).text = sentSummary + u' ';
}

void ContestLogModel::multiplierDisplay() {
  const TContestRec& rec = contestRec();
  const bool none = rec.MultiSet.empty();
  // With MultiPro 1 or 3 the multiplier panels stay, but the two labels and lMultiMulti are
  // hidden, as they are for a contest without multipliers.
  const bool once = !none && (rec.MultiPro == 1 || rec.MultiPro == 3);
  c(Control::Label24).visible = c(Control::Label11).visible = !(none || once);
  c(Control::lMultiMulti).visible = c(Control::Label24).visible;
  if (none) {
    for (int i = 1; i <= 7; ++i) {
      c(rowControl(Control::lMulti1_, i)).visible = false;
      c(rowControl(Control::leMulti1_, i)).visible = false;
    }
    c(Control::panelrechtsmulties).visible = false;
    c(Control::peinmulti).visible = false;
  }
}

// The captions of the entry area's score lines for the current band.
void ContestLogModel::scoreLineCaptions() {
  const QChar typ = GetTyp();
  const QString bandName = oBaender->Code2BandName(bandMode_.aktBand, false);
  c(Control::leqso_).text = u"QSO "_s + bandName;
  QString multi = typ == u'5' || typ == u'P' ? u"Präfixe "_s : u"Multi "_s;
  const std::uint8_t multiPer = contestRec().MultiPro;
  // Only multipliers counted per band (0) or per band and mode (2) name the band; otherwise the
  // caption stays "Multi " or "Präfixe ". QSO and points lines carry the band in any case.
  if (multiPer == 0 || multiPer == 2) multi += bandName;
  c(Control::lemulti_).text = multi;
  c(Control::lePunkte_).text = TextDeutschEnglisch(u"Punkte "_s, u"Score "_s) + bandName;
}

// Only stores the text and starts the timer; whatever follows from it is left to the timer's
// handler.
void ContestLogModel::MerkeLetztenMulti(const QString& text) {
  multipliers_.lastmulti = text;
  c(Control::TimerMultiInScrollboxsichtbar).enabled = true;
}

}  // namespace qy
